#include "library/file_routines.h"

#include "platform/core/safe_save.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace library {

bool FileTimeChanged(const std::filesystem::path& path, uint32_t& stored)
{
    uint32_t value = 0xFFFFFFFFu;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        if (::fstat(fd, &st) == 0) {
            // In units of 100 ns, the resolution file times have always had.
            uint64_t ticks =
                static_cast<uint64_t>(st.st_mtim.tv_sec) * 10000000u + static_cast<uint64_t>(st.st_mtim.tv_nsec) / 100u;
            value = static_cast<uint32_t>(ticks);
        }
        ::close(fd);
    }
    if (value == stored)
        return false;
    stored = value;
    return true;
}

bool CopyFileBlocks(const std::filesystem::path& source, const std::filesystem::path& destination)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    return platform::SafeSave(destination, [&in](std::string& out) {
        char block[2048];
        while (in.read(block, sizeof block) || in.gcount() > 0)
            out.append(block, static_cast<size_t>(in.gcount()));
        return !in.bad();
    });
}

} // namespace library
