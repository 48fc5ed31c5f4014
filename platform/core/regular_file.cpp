#include "platform/core/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens `path` with `access` when it is a regular file; what was opened decides, not the name.
int OpenRegular(const std::filesystem::path& path, int access, std::string* refusal)
{
    // Non-blocking, so that a pipe with nothing at its other end cannot hold the open; fstat then
    // decides.
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A socket, a device with nothing behind it, a pipe to be written that nothing reads, a
        // folder to be written.
        if ((errno == ENXIO || errno == EISDIR) && refusal)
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
    // Reads and writes of a regular file block as usual.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

int OpenRegularFile(const std::filesystem::path& path, std::string* refusal)
{
    return OpenRegular(path, O_RDONLY, refusal);
}

int OpenRegularFileToWrite(const std::filesystem::path& path, std::string* refusal)
{
    return OpenRegular(path, O_WRONLY, refusal);
}

namespace {

bool IsOwn(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// `fd` (open without following a link, never blocking) when it is the own file, in blocking mode;
// else closed, and -1.
int KeepIfOwn(int fd)
{
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !IsOwn(st)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

OwnFile ProbeOwnFile(const std::filesystem::path& path)
{
    // O_PATH opens neither a pipe nor a device; with O_NOFOLLOW it names a link itself.
    const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? OwnFile::kMissing : OwnFile::kOther;
    struct stat st {};
    const bool own = ::fstat(fd, &st) == 0 && IsOwn(st);
    ::close(fd);
    return own ? OwnFile::kOwn : OwnFile::kOther;
}

// The probe first, so that what is no own file is not even opened; the open then checks again what
// it opened.
int OpenOwnFile(const std::filesystem::path& path)
{
    if (ProbeOwnFile(path) == OwnFile::kOther) {
        errno = EINVAL;
        return -1;
    }
    return KeepIfOwn(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

int CreateOwnFile(const std::filesystem::path& path)
{
    if (ProbeOwnFile(path) == OwnFile::kOther) {
        errno = EINVAL;
        return -1;
    }
    // Emptied only once it is known to be the own file: O_TRUNC would empty it through a second
    // hard link first. 0666: the kernel applies the umask, or the folder's default ACL.
    const int fd = KeepIfOwn(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd >= 0 && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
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
