#include "platform/core/safe_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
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

void IgnoreFileSizeSignal()
{
    // A handler the program set stays; only the default, which ends the process, is replaced.
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// The file a chain of symbolic links ends at (the path itself when it is no link), so that the
// link stays and the file it names is replaced in its own folder. Empty for a loop of links.
static fs::path LinkedFile(const fs::path& path)
{
    fs::path at = path;
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!fs::is_symlink(at, ec))
            return at;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec)
            return at;
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return {};
}

// The user's own file without its owner's write bit, or another's the user may not write.
static bool IsReadOnly(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return st.st_uid == ::geteuid() ? (st.st_mode & S_IWUSR) == 0 : ::access(path.c_str(), W_OK) != 0;
}

bool SafeSave(const fs::path& requested, std::string_view bytes, std::string* error, LinkTarget links)
{
    IgnoreFileSizeSignal();
    const fs::path path = links == LinkTarget::kFollow ? LinkedFile(requested) : requested;
    if (path.empty()) {
        SetError(error, requested.string() + ": " + std::strerror(ELOOP));
        return false;
    }
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        SetError(error, path.string() + ": is a folder");
        return false;
    }
    // A link to be replaced is no file of the target's: what it names has no say.
    const bool replacesLink = links == LinkTarget::kReplace && fs::is_symlink(path, ec);
    if (!replacesLink && IsReadOnly(path)) {
        SetError(error, path.string() + " is read-only");
        return false;
    }
    std::string name(1, '.');
    name += path.filename().string();
    name += ".XXXXXX";
    std::string tmpl = (folder / name).string();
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
    if (!replacesLink && ::stat(path.c_str(), &st) == 0)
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

bool SafeSave(const fs::path& path, const std::function<bool(std::string&)>& produce, std::string* error,
              LinkTarget links)
{
    std::string bytes;
    if (!produce(bytes)) {
        SetError(error, path.string() + ": the file could not be written");
        return false;
    }
    return SafeSave(path, bytes, error, links);
}

} // namespace platform
