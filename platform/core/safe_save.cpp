#include "platform/core/safe_save.h"

#include "platform/core/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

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
static bool IsReadOnly(const fs::path& path, const struct stat& st)
{
    return st.st_uid == ::geteuid() ? (st.st_mode & S_IWUSR) == 0 : ::access(path.c_str(), W_OK) != 0;
}

namespace {

// Writes the whole of `bytes` at `fd`'s offset; false with errno set on a failure.
bool WriteAll(int fd, std::string_view bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The temporary file's name: short, so that it fits beside a target whose own name is as long as
// a name may be; the target's first characters say whose it is.
std::string TemporaryName(const std::string& target)
{
    constexpr size_t kKept = 16;
    size_t keep = std::min(target.size(), kKept);
    // Never cut a UTF-8 sequence in two.
    while (keep > 0 && keep < target.size() && (static_cast<unsigned char>(target[keep]) & 0xC0) == 0x80)
        --keep;
    std::string name(".");
    name.append(target, 0, keep);
    name.append(".XXXXXX");
    return name;
}

// Makes the file `name` ends in ".XXXXXX" for, the six letters chosen at random as mkstemp
// does, with `mode` as the open applies it; its descriptor, or -1 with errno set.
int MakeTemporary(std::string& name, mode_t mode)
{
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr size_t kRandom = 6;
    const size_t at = name.size() - kRandom;
    for (int tries = 0; tries < 100; ++tries) {
        unsigned char random[kRandom] = {};
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
            return -1;
        for (size_t i = 0; i < kRandom; ++i)
            name[at + i] = kLetters[random[i] % (sizeof kLetters - 1)];
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The names of a file's extended attributes (an ACL is one), each ending in a NUL; nothing when
// they cannot be listed.
std::optional<std::string> AttributeNames(const std::function<ssize_t(char*, size_t)>& list)
{
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional<std::string>(std::string()) : std::nullopt;
        std::string names(static_cast<size_t>(size), '\0');
        const ssize_t got = list(names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<size_t>(got));
            return names;
        }
        if (errno != ERANGE) // ERANGE: an attribute came meanwhile
            return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> SplitNames(const std::string& names)
{
    std::vector<std::string> out;
    for (size_t at = 0; at < names.size();) {
        const size_t end = names.find('\0', at);
        out.emplace_back(names, at, end - at);
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return out;
}

// Gives the replacing file `fd` exactly the extended attributes of `target`: its ACL and the
// others are copied, and what the folder gave the new file (a default ACL) goes. False where
// that cannot be done: the file is then written in place, so that no right is widened and no
// attribute lost.
bool MatchAttributes(const fs::path& target, int fd)
{
    const std::optional<std::string> wanted =
        AttributeNames([&](char* list, size_t size) { return ::listxattr(target.c_str(), list, size); });
    const std::optional<std::string> made =
        AttributeNames([&](char* list, size_t size) { return ::flistxattr(fd, list, size); });
    if (!wanted || !made)
        return false;
    const std::vector<std::string> keep = SplitNames(*wanted);
    for (const std::string& name : SplitNames(*made))
        if (std::find(keep.begin(), keep.end(), name) == keep.end() && ::fremovexattr(fd, name.c_str()) != 0)
            return false;
    for (const std::string& name : keep) {
        const ssize_t size = ::getxattr(target.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        std::string value(static_cast<size_t>(size), '\0');
        const ssize_t got = ::getxattr(target.c_str(), name.c_str(), value.data(), value.size());
        if (got != size || ::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// Writes the target itself: for a file whose owner, group, mode or attributes a replacing file
// could not keep, for a file with other names, or in a folder that takes no new file. The room the
// new contents need is taken first, so that a full disc refuses the save before a byte of the
// file changes; then the contents, the new length, and a sync. What is written is what was opened,
// a regular file: anything else put in its place meanwhile is neither waited on nor written.
bool WriteInPlace(const fs::path& path, std::string_view bytes, int* savedErrno, std::string* refusal)
{
    const int fd = OpenRegularFileToWrite(path, refusal);
    if (fd < 0) {
        *savedErrno = errno;
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    const off_t size = static_cast<off_t>(bytes.size());
    int roomError = 0;
    if (ok && size > st.st_size) {
        roomError = ::posix_fallocate(fd, st.st_size, size - st.st_size);
        if (roomError == EOPNOTSUPP || roomError == EINVAL)
            roomError = 0; // a file system that reserves nothing: the writes say whether it fits
    }
    if (roomError != 0) {
        // What a failed reservation added to the length goes again; the contents are as they were.
        [[maybe_unused]] const bool restored = ::ftruncate(fd, st.st_size) == 0;
        ok = false;
        errno = roomError;
    }
    ok = ok && WriteAll(fd, bytes) && ::ftruncate(fd, size) == 0 && ::fsync(fd) == 0;
    *savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        *savedErrno = errno;
    }
    return ok;
}

// What a save writes, worked out once: the file (the end of a chain of links when they are
// followed) and what stands there now.
struct SaveTarget {
    fs::path path;
    bool exists = false; // false for a link that is replaced: what it names has no say
    struct stat st {};
};

// The target of a save to `requested`, or nothing, with `error` filled, when the save is refused
// before anything is written.
std::optional<SaveTarget> FindSaveTarget(const fs::path& requested, std::string* error, LinkTarget links)
{
    SaveTarget target;
    target.path = links == LinkTarget::kFollow ? LinkedFile(requested) : requested;
    if (target.path.empty()) {
        SetError(error, requested.string() + ": " + std::strerror(ELOOP));
        return std::nullopt;
    }
    std::error_code ec;
    if (fs::is_directory(target.path, ec)) {
        SetError(error, target.path.string() + " is a folder, not a file");
        return std::nullopt;
    }
    const bool replacesLink = links == LinkTarget::kReplace && fs::is_symlink(target.path, ec);
    target.exists = !replacesLink && ::stat(target.path.c_str(), &target.st) == 0;
    // A device, a pipe or a socket is never replaced by a file, nor written.
    if (target.exists && !S_ISREG(target.st.st_mode)) {
        SetError(error, target.path.string() + ": " + kNotARegularFile);
        return std::nullopt;
    }
    if (target.exists && IsReadOnly(target.path, target.st)) {
        SetError(error, target.path.string() + " is read-only");
        return std::nullopt;
    }
    // The mode does not say all: an immutable file, or one an access list closes, is tried,
    // opened for writing through the regular-file guard and neither emptied nor changed.
    if (target.exists) {
        std::string refusal;
        const int fd = OpenRegularFileToWrite(target.path, &refusal);
        if (fd < 0) {
            const int tried = errno;
            if (!refusal.empty())
                SetError(error, target.path.string() + ": " + refusal);
            else
                SetError(error,
                         tried == EACCES || tried == EPERM || tried == EROFS
                             ? target.path.string() + " is read-only"
                             : target.path.string() + ": " + std::strerror(tried));
            return std::nullopt;
        }
        ::close(fd);
    }
    return target;
}

} // namespace

bool CheckSaveTarget(const fs::path& requested, std::string* error, LinkTarget links)
{
    return FindSaveTarget(requested, error, links).has_value();
}

std::string SaveRefusedText(std::string_view path, std::string_view error)
{
    std::string text = "The file " + std::string(path) + " could not be saved.\n";
    if (!error.empty()) {
        text += error;
        if (!error.ends_with('.'))
            text += '.';
        text += '\n';
    }
    // A new name in a folder that takes no file, or a folder in the file's place: there is no file
    // on disk to speak of.
    std::error_code ec;
    const bool fileThere = fs::is_regular_file(fs::path(path), ec);
    return text + (fileThere ? "The file on disk was left as it was." : "Nothing was written.");
}

bool SafeSave(const fs::path& requested, std::string_view bytes, std::string* error, LinkTarget links)
{
    IgnoreFileSizeSignal();
    const std::optional<SaveTarget> found = FindSaveTarget(requested, error, links);
    if (!found)
        return false;
    const fs::path& path = found->path;
    const bool exists = found->exists;
    const struct stat& target = found->st;
    fs::path folder = path.parent_path();
    if (folder.empty())
        folder = ".";
    auto fail = [&](int savedErrno) {
        SetError(error, path.string() + ": " + std::strerror(savedErrno));
        return false;
    };
    auto inPlace = [&] {
        int savedErrno = 0;
        std::string refusal;
        if (WriteInPlace(path, bytes, &savedErrno, &refusal))
            return true;
        if (refusal.empty())
            return fail(savedErrno);
        SetError(error, path.string() + ": " + refusal);
        return false;
    };
    // Every name of a file with more than one sees the new contents.
    if (exists && target.st_nlink > 1)
        return inPlace();

    std::string tmpl = (folder / TemporaryName(path.filename().string())).string();
    // A new file is made as any new file is (0666 less the umask, or as the folder's default ACL
    // says), so that it gets no narrower rights; a replacing one takes the target's below.
    const int fd = MakeTemporary(tmpl, exists ? 0600 : 0666);
    if (fd < 0) {
        const int savedErrno = errno;
        // A folder that takes no new file still lets a file the user may write be written.
        if (exists && (savedErrno == EACCES || savedErrno == EPERM || savedErrno == EROFS))
            return inPlace();
        return fail(savedErrno);
    }
    auto dropTemporary = [&] {
        ::close(fd);
        ::unlink(tmpl.c_str());
    };
    // The replacing file takes the target's owner, group, attributes (its ACL) and mode; where it
    // cannot (another user's file), the target is written in place, so that it stays as it was.
    if (exists) {
        const mode_t mode = target.st_mode & 07777;
        struct stat made {};
        bool kept = ::fstat(fd, &made) == 0;
        if (kept && (made.st_uid != target.st_uid || made.st_gid != target.st_gid))
            kept = ::fchown(fd, target.st_uid, target.st_gid) == 0;
        if (!kept || !MatchAttributes(path, fd) || ::fchmod(fd, mode) != 0) {
            dropTemporary();
            return inPlace();
        }
    }
    bool ok = WriteAll(fd, bytes);
    int savedErrno = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && std::rename(tmpl.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(tmpl.c_str());
        // A sticky folder keeps another's file from being replaced, though it may be written.
        if (exists && (savedErrno == EPERM || savedErrno == EACCES))
            return inPlace();
        return fail(savedErrno);
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        return fail(savedErrno);
    }
    return true;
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
