#include "library/file_routines.h"

#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"

#include <cstdio>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace library {

bool FileTimeChanged(const std::filesystem::path& path, uint32_t& stored)
{
    uint32_t value = 0xFFFFFFFFu;
    // Only a regular file has a time: a named pipe is never opened, so never waited on.
    const int fd = platform::OpenRegularFile(path);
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
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(platform::OpenRegularFileStream(source), &std::fclose);
    if (!in)
        return false;
    return platform::SafeSave(destination, [&in](std::string& out) {
        char block[2048];
        while (const size_t got = std::fread(block, 1, sizeof block, in.get()))
            out.append(block, got);
        return !std::ferror(in.get());
    });
}

} // namespace library
