#include "platform/core/byte_reader.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/regular_file.h"

namespace platform {

namespace {

template <class Buffer>
bool ReadBounded(const std::filesystem::path& path, Buffer& out, uint64_t limit, std::string* refusal)
{
    out.clear();
    const int fd = OpenRegularFile(path, refusal);
    if (fd < 0)
        return false;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size < 0)
        return false;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    if (size > limit) {
        if (refusal)
            *refusal = "the file is larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    try {
        out.resize(static_cast<size_t>(size));
    } catch (const std::exception&) {
        // No memory for a file this large (bad_alloc or length_error): a refusal, never an abort.
        return false;
    }
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // An error, or a file cut while it was read.
            out.clear();
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal);
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out, uint64_t limit, std::string* refusal)
{
    return ReadBounded(path, out, limit, refusal);
}

} // namespace platform
