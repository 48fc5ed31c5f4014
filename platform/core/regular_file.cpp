#include "platform/core/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenRegularFile(const std::filesystem::path& path, std::string* refusal)
{
    // Non-blocking, so that a pipe without a writer cannot hold the open; fstat then decides.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO && refusal) // a socket or a device with nothing behind it
            *refusal = kNotARegularFile;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (refusal)
            *refusal = kNotARegularFile;
        return -1;
    }
    // Reads of a regular file block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::string OpenFailure(int error)
{
    switch (error) {
    case ENOENT: return "it does not exist";
    case EACCES:
    case EPERM: return "permission denied";
    default: return std::strerror(error);
    }
}

std::FILE* OpenRegularFileStream(const std::filesystem::path& path, std::string* refusal)
{
    const int fd = OpenRegularFile(path, refusal);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file)
        ::close(fd);
    return file;
}

} // namespace platform
