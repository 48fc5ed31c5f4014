#include "platform/core/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

static void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

bool SafeSave(const fs::path& path, std::string_view bytes, std::string* error)
{
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        SetError(error, path.string() + ": is a folder");
        return false;
    }
    std::string tmpl = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        SetError(error, path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    int savedErrno = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    // Keep the permissions the target had; a new file gets the usual ones.
    struct stat st {};
    mode_t mode = 0644;
    if (::stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(tmpl.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        SetError(error, path.string() + ": " + std::strerror(savedErrno));
    }
    return ok;
}

bool SafeSave(const fs::path& path, const std::function<bool(std::string&)>& produce, std::string* error)
{
    std::string bytes;
    if (!produce(bytes)) {
        SetError(error, path.string() + ": the file could not be written");
        return false;
    }
    return SafeSave(path, bytes, error);
}

} // namespace platform
