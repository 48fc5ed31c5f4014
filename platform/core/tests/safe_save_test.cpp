/*
 * Checks that a failed save leaves the old contents in place and that a successful one keeps what
 * the target had beside its contents. The usual pattern is to build a target in a fresh temporary
 * folder, save short contents, read the result back and count the folder's entries, since an extra
 * one would be a forgotten temporary file. Cases that need another user or a process limit run in
 * a child, so the test process keeps its own identity and limits. Rows the machine cannot set up
 * are passed over while the others still run.
 */
#include "platform/core/safe_save.h"
#include "platform/testing_core/immutable_file.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

using namespace platform;
using platform::testing_support::ReadAll;
using platform::testing_support::SetImmutable;
using platform::testing_support::TempDir;

namespace {

// Counts the direct entries of the folder, links and subfolders included, without going into them.
// Callers compare the result with the number they created, so a leftover temporary file shows as
// one too many whatever its name is.
int FileCount(const std::filesystem::path& folder)
{
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        (void)e;
        ++files;
    }
    return files;
}

} // namespace

TEST(SafeSave, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    TempDir dir;
    auto target = dir.Write("doc.itm", "old");
    ASSERT_TRUE(SafeSave(target, std::string_view("new contents")));
    EXPECT_EQ(ReadAll(target), "new contents");
    EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(SafeSave, FailureLeavesTheOldFileAndSaysWhy)
{
    TempDir dir;
    auto target = dir.Write("doc.itm", "old");
    std::string error;
    // This overload hands a callback the string to fill. Returning false cancels the save, so the
    // "half" already put there must not reach the file. The system reported no error here, so the
    // reason is the general text checked below.
    EXPECT_FALSE(SafeSave(
        target,
        [](std::string& out) {
            out = "half";
            return false;
        },
        &error));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(error, target.string() + ": the file could not be written");
    // The user is told of the file that is there; where none is, that nothing was written.
    EXPECT_EQ(SaveRefusedText(target.string(), error),
              "The file " + target.string() + " could not be saved.\n" + error +
                  ".\nThe file on disk was left as it was.");

    // A folder that cannot be written: the save fails instead of reporting success.
    auto missing = dir.path() / "no-such-folder" / "doc.itm";
    // A save does not create missing folders. The error string still holds the previous message,
    // so the comparison below also shows that it is overwritten.
    EXPECT_FALSE(SafeSave(missing, std::string_view("x"), &error));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(SaveRefusedText(missing.string(), error),
              "The file " + missing.string() + " could not be saved.\n" + missing.string() +
                  ": No such file or directory.\nNothing was written.");

    // The target is a folder.
    const auto sub = dir.path() / "sub";
    std::filesystem::create_directories(sub);
    EXPECT_FALSE(SafeSave(sub, std::string_view("x"), &error));
    EXPECT_EQ(SaveRefusedText(sub.string(), error),
              "The file " + sub.string() + " could not be saved.\n" + sub.string() +
                  " is a folder, not a file.\nNothing was written.");
}

TEST(SafeSave, KeepsTheTargetsPermissions)
{
    TempDir dir;
    auto target = dir.Write("doc.itm", "old");
    ::chmod(target.c_str(), 0600);
    ASSERT_TRUE(SafeSave(target, std::string_view("new")));
    struct stat st {};
    ::stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(SafeSave, WritesTheFileALinkNamesAndKeepsTheLink)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::string linkTo; // relative to the link's folder, or absolute when it starts with '/'
        const char* file;   // the file written, relative to the test folder
    } cases[] = {
        {"beside it", "sheet.bmp", "sheet.bmp"},
        {"in another folder", "art/sheet.bmp", "art/sheet.bmp"},
        {"by an absolute path", "/art/sheet.bmp", "art/sheet.bmp"},
        {"through a second link", "second.lnk", "sheet.bmp"},
        {"to no file yet", "art/new.bmp", "art/new.bmp"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.Write("sheet.bmp", "old");
        dir.Write("art/sheet.bmp", "old");
        fs::create_symlink("sheet.bmp", dir.path() / "second.lnk");
        // A leading '/' marks the row for an absolute link: "/art/sheet.bmp" becomes the test
        // folder's own art/sheet.bmp. Other rows keep their text as it is, to be resolved from the
        // link's folder.
        const fs::path linkTo = c.linkTo[0] == '/' ? dir.path() / c.linkTo.substr(1) : fs::path(c.linkTo);
        const fs::path link = dir.path() / "doc.lnk";
        fs::create_symlink(linkTo, link);
        std::string error;
        ASSERT_TRUE(SafeSave(link, std::string_view("new"), &error)) << c.name << ": " << error;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_EQ(fs::read_symlink(link), linkTo) << c.name;
        EXPECT_EQ(ReadAll(dir.path() / c.file), "new") << c.name;
        // No temporary file is left in either folder.
        EXPECT_EQ(FileCount(dir.path()), 4) << c.name;
        EXPECT_EQ(FileCount(dir.path() / "art"), std::string(c.file) == "art/new.bmp" ? 2 : 1) << c.name;
    }

    // A loop of links names no file: refused, nothing written.
    TempDir dir;
    fs::create_symlink("b.lnk", dir.path() / "a.lnk");
    fs::create_symlink("a.lnk", dir.path() / "b.lnk");
    std::string error;
    EXPECT_FALSE(SafeSave(dir.path() / "a.lnk", std::string_view("new"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileCount(dir.path()), 2);
}

TEST(SafeSave, ALinkToReplaceIsReplacedAndWhatItNamesKept)
{
    namespace fs = std::filesystem;
    TempDir dir;
    const auto outside = dir.Write("outside.cfs", "outside");
    ::chmod(outside.c_str(), 0444); // what the link names has no say
    fs::create_directory(dir.path() / "out");
    fs::create_symlink(outside, dir.path() / "out" / "a.cfs");
    // kReplace treats the link itself as the target. The default would follow it to outside.cfs,
    // whose mode 0444 refuses a save.
    ASSERT_TRUE(SafeSave(dir.path() / "out" / "a.cfs", std::string_view("new"), nullptr, LinkTarget::kReplace));
    EXPECT_FALSE(fs::is_symlink(dir.path() / "out" / "a.cfs"));
    EXPECT_EQ(ReadAll(dir.path() / "out" / "a.cfs"), "new");
    EXPECT_EQ(ReadAll(outside), "outside");
}

TEST(SafeSave, ARefusedTargetStaysAsItWas)
{
    struct Case {
        const char* name;
        // In 0466 the group and others may write but the owner may not. The test's user owns the
        // file, so the owner's bits are the ones that decide.
        mode_t mode;
        bool saved;
    } cases[] = {
        {"read-only for all", 0444, false},
        {"read-only for its owner", 0466, false},
        {"writable by its owner only", 0600, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto target = dir.Write("doc.map", "old");
        ::chmod(target.c_str(), c.mode);
        std::string error;
        EXPECT_EQ(SafeSave(target, std::string_view("new"), &error), c.saved) << c.name;
        struct stat st {};
        ::stat(target.c_str(), &st);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << c.name;
        EXPECT_EQ(ReadAll(target), c.saved ? "new" : "old") << c.name;
        if (!c.saved) {
            EXPECT_EQ(error, target.string() + " is read-only");
        }
        EXPECT_EQ(FileCount(dir.path()), 1) << c.name;
    }

    // A file whose mode says writable but which cannot be written is tried, and refused before a
    // save begins.
    TempDir dir;
    const auto target = dir.Write("doc.map", "old");
    if (!SetImmutable(target, true))
        return; // a file system or a user that cannot make one
    std::string error;
    EXPECT_FALSE(CheckSaveTarget(target, &error));
    EXPECT_EQ(error, target.string() + " is read-only");
    EXPECT_FALSE(SafeSave(target, std::string_view("new"), &error));
    // The mark has to come off before the temporary folder is removed at the end of the test,
    // because an immutable file cannot be deleted.
    EXPECT_TRUE(SetImmutable(target, false));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(FileCount(dir.path()), 1);
}

TEST(SafeSave, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn)
{
    // The limit holds for the child only; the default action of SIGXFSZ there would end it.
    TempDir dir;
    const auto target = dir.Write("doc.pal", "old");
    // The child's exit code 0 stands for three things at once: the save returned false, the error
    // names EFBIG, and the old file is alone and intact. If SIGXFSZ took its default action during
    // the write of 100000 bytes, the child would die by the signal and no exit code would match.
    // std::exit does not destroy local objects, so the child does not remove the folder.
    EXPECT_EXIT(
        {
            ::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = 4096;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::string error;
            const bool saved = SafeSave(target, std::string(100000, 'x'), &error);
            const bool reported = error == target.string() + ": " + std::strerror(EFBIG);
            const bool kept = ReadAll(target) == "old" && FileCount(dir.path()) == 1;
            std::exit(!saved && reported && kept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SafeSave, ANameAsLongAsANameMayBeSaves)
{
    // The lengths go up to 255 bytes, the longest name common Linux file systems take. A temporary
    // name made by adding to the target's own would not fit at the upper end, so a save must not
    // depend on that.
    for (size_t length : {size_t{1}, size_t{200}, size_t{247}, size_t{248}, size_t{254}, size_t{255}}) {
        TempDir dir;
        const std::string name(length, 'n');
        const auto target = dir.Write(name, "old");
        ASSERT_TRUE(std::filesystem::exists(target)) << length;
        std::string error;
        EXPECT_TRUE(SafeSave(target, std::string_view("new"), &error)) << length << ": " << error;
        EXPECT_EQ(ReadAll(target), "new") << length;
        EXPECT_EQ(FileCount(dir.path()), 1) << length;
    }
    // A name longer than a name may be says so.
    TempDir dir;
    std::string error;
    EXPECT_FALSE(SafeSave(dir.path() / std::string(256, 'n'), std::string_view("new"), &error));
    EXPECT_NE(error.find(std::strerror(ENAMETOOLONG)), std::string::npos) << error;
    EXPECT_EQ(FileCount(dir.path()), 0);
}

namespace {

// Runs `save` in a child process as the user and group `id` (with no other groups); answers
// whether it returned true there.
bool SavedAs(uid_t id, const std::function<bool()>& save)
{
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither runs the test program's exit handlers nor
    // flushes a copy of the parent's buffered output. A limit or user id changed in the child ends
    // with it.
    if (child == 0) {
        // An id that is already the process's own needs no change. Otherwise the groups are
        // dropped first and the user last, because a process that has given up root may no longer
        // change its groups.
        const bool become =
            id == ::geteuid() || (::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0);
        ::_exit(become && save() ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a death by signal and a failed change of user answer false, just as a refused
    // save does.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(SafeSave, AnotherUsersFileKeepsItsOwnerGroupAndMode)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another user and saving it as a third needs root";
    // Unused ids: the file's owner, and the user who saves (65534 is 'nobody').
    constexpr uid_t kOwner = 65533;
    constexpr uid_t kSaver = 65534;
    struct Case {
        const char* name;
        // The folder's mode and owner decide whether a new file can take the old one's place. In
        // 0755 the unprivileged saver cannot create a file there at all; in 0777 it can, but the
        // new file would belong to the saver; in the sticky 01777 it can create one but not move
        // it over another user's file.
        mode_t folderMode;
        uid_t folderOwner;
        mode_t fileMode;
        uid_t saver;
        bool saved;
    } cases[] = {
        {"a folder the saver may not write", 0755, kOwner, 0666, kSaver, true},
        {"a folder open to all", 0777, kOwner, 0666, kSaver, true},
        {"a sticky folder open to all", 01777, 0, 0666, kSaver, true},
        {"a file the saver may not write", 0777, kOwner, 0644, kSaver, false},
        {"a saver who may give the replacing file away", 0755, kOwner, 0640, 0, true},
    };
    for (const auto& c : cases) {
        // "doc.itm" is 7 bytes long; resize fills it up with 'm' to 255, so each row also runs
        // with a name that leaves no room for additions.
        for (size_t length : {size_t{7}, size_t{255}}) {
            // The top folder is opened to 0755 so that the unprivileged saver can pass through it
            // to the shared one.
            TempDir top;
            ::chmod(top.path().c_str(), 0755);
            const auto folder = top.path() / "shared";
            std::filesystem::create_directory(folder);
            std::string name = "doc.itm";
            name.resize(length, 'm');
            const auto target = folder / name;
            {
                std::ofstream(target, std::ios::binary) << "old contents";
            }
            ASSERT_EQ(::chown(target.c_str(), kOwner, kOwner), 0);
            ASSERT_EQ(::chmod(target.c_str(), c.fileMode), 0);
            ASSERT_EQ(::chown(folder.c_str(), c.folderOwner, c.folderOwner), 0);
            ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);

            const bool saved = SavedAs(c.saver, [&] { return SafeSave(target, std::string_view("new")); });
            const std::string what = std::string(c.name) + ", a name of " + std::to_string(length) + " bytes";
            EXPECT_EQ(saved, c.saved) << what;
            EXPECT_EQ(ReadAll(target), c.saved ? "new" : "old contents") << what;
            struct stat st {};
            ASSERT_EQ(::stat(target.c_str(), &st), 0) << what;
            // A plain replacement made by the saver would carry the saver's uid and gid. Finding
            // the owner's instead shows that the file was written in place or given back.
            EXPECT_EQ(st.st_uid, kOwner) << what;
            EXPECT_EQ(st.st_gid, kOwner) << what;
            EXPECT_EQ(st.st_mode & 07777, c.fileMode) << what;
            EXPECT_EQ(FileCount(folder), 1) << what;
        }
    }
}

TEST(SafeSave, AFileWrittenInPlaceThatWouldNotFitStaysAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file of another user and saving it as a third needs root";
    constexpr uid_t kOwner = 65533;
    constexpr uid_t kSaver = 65534;
    TempDir top;
    ::chmod(top.path().c_str(), 0755);
    const auto folder = top.path() / "shared";
    std::filesystem::create_directory(folder);
    const auto target = folder / "doc.map";
    {
        std::ofstream(target, std::ios::binary) << "old contents";
    }
    ASSERT_EQ(::chown(target.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chown(folder.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    // The folder takes no temporary file, so the file is written in place; the new contents pass
    // the file-size limit, which stands for a full disc.
    const bool refusedWithReason = SavedAs(kSaver, [&] {
        // Set inside the callback, so the limit binds the child alone. The file's mode 0666 lets
        // the saver write, so the failure comes from the size, 100000 bytes against 4096, and not
        // from missing rights.
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        return !SafeSave(target, std::string(100000, 'x'), &error) &&
            error == target.string() + ": " + std::strerror(EFBIG);
    });
    EXPECT_TRUE(refusedWithReason);
    // Writing in place leaves no second file to fall back on, so the old contents must survive the
    // refusal in the file itself.
    EXPECT_EQ(ReadAll(target), "old contents");
    EXPECT_EQ(FileCount(folder), 1);
}

namespace {

namespace fs = std::filesystem;

// A file's extended attributes (its ACL among them), name to value.
std::map<std::string, std::string> Attributes(const fs::path& path)
{
    std::map<std::string, std::string> out;
    std::string names(4096, '\0');
    const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
    // listxattr fills the buffer with names that each end in a zero byte. For "user.a" and
    // "user.b" the size is 14 and at goes 0, 7, 14, where the loop stops. An error gives -1 and a
    // file without attributes 0; both leave the map empty.
    for (size_t at = 0; size > 0 && at < static_cast<size_t>(size); at = names.find('\0', at) + 1) {
        const std::string name(names.c_str() + at);
        std::string value(4096, '\0');
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        value.resize(got < 0 ? 0 : static_cast<size_t>(got));
        out[name] = value;
    }
    return out;
}

// ACL entry tags and the id of an entry that names nobody, in the kernel's form.
enum AclTag : uint16_t {
    kAclOwner = 0x01,
    kAclUser = 0x02,
    kAclGroup = 0x04,
    kAclNamedGroup = 0x08,
    kAclMask = 0x10,
    kAclOthers = 0x20
};
constexpr uint32_t kNoId = 0xFFFFFFFF;

// An entry takes eight bytes in the kernel's form: tag, rights and id, in this order. The rights
// are the usual 4 for read, 2 for write and 1 for execute. The id matters for a named user or
// group; other entries keep kNoId.
struct AclEntry {
    uint16_t tag;
    uint16_t perm;
    uint32_t id = kNoId;
};

// A POSIX ACL as the kernel keeps it in an extended attribute.
std::string Acl(std::initializer_list<AclEntry> entries)
{
    // The attribute starts with a four-byte version, followed by eight bytes an entry: five
    // entries make 4 + 40 = 44 bytes.
    const uint32_t version = 2;
    std::string acl(reinterpret_cast<const char*>(&version), 4);
    // The entries go out in the order given. The kernel wants them by rising tag, which the lists
    // passed in here follow.
    for (const AclEntry& e : entries) {
        char bytes[8];
        std::memcpy(bytes, &e.tag, 2);
        std::memcpy(bytes + 2, &e.perm, 2);
        std::memcpy(bytes + 4, &e.id, 4);
        acl.append(bytes, sizeof bytes);
    }
    return acl;
}

// The owner and group as the mode says, one named user (`user`) granted read and write, so the
// mask is read and write.
std::string AclGranting(uid_t user, bool forFolder)
{
    // For a file the owner gets 6 and the group and others 4; for a folder the execute bit is
    // added, giving 7 and 5. An ACL with a named user must have a mask, which caps that user and
    // the group. The mask also shows as the group digit of the mode, so such a file reads as 0664.
    return Acl({{kAclOwner, uint16_t(forFolder ? 7 : 6)},
                {kAclUser, 6, user},
                {kAclGroup, uint16_t(forFolder ? 5 : 4)},
                {kAclMask, uint16_t(forFolder ? 7 : 6)},
                {kAclOthers, uint16_t(forFolder ? 5 : 4)}});
}

// A snapshot of what a save may disturb, compared field by field. The inode is not compared across
// a save, as a replaced file gets a new one; it serves to tell whether two names still mean one
// file.
struct FileState {
    std::string contents;
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    ino_t inode = 0;
    nlink_t links = 0;
    std::map<std::string, std::string> attributes;
};

FileState StateOf(const fs::path& path)
{
    FileState state;
    struct stat st {};
    // stat follows links, so the state is that of the file a link names. A path that cannot be
    // examined gives the empty state, and the caller's comparison of contents then reports it.
    if (::stat(path.c_str(), &st) != 0)
        return state;
    state.contents = ReadAll(path);
    state.mode = st.st_mode;
    state.uid = st.st_uid;
    state.gid = st.st_gid;
    state.inode = st.st_ino;
    state.links = st.st_nlink;
    state.attributes = Attributes(path);
    return state;
}

} // namespace

TEST(SafeSave, ATargetThatIsNoRegularFileIsNeverReplaced)
{
    struct Case {
        const char* name;
        const char* node; // what stands at the name: "device", "pipe" or "socket"
        bool throughLink;
    } cases[] = {
        {"a named pipe", "pipe", false}, {"a link to a named pipe", "pipe", true}, {"a socket", "socket", false},
        {"a device", "device", false},   {"a link to a device", "device", true},
    };
    // Remembered rather than skipped at once, so the pipe and socket rows count even where the
    // user may not make device nodes.
    bool devicesMade = true;
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path node = dir.path() / "node";
        const std::string kind = c.node;
        int made = -1;
        if (kind == "pipe") {
            made = ::mkfifo(node.c_str(), 0666);
        } else if (kind == "device") {
            // A node of the null device's number, made here: a write into it would go nowhere.
            made = ::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
            if (made != 0) {
                devicesMade = false;
                continue;
            }
        } else {
            // Binding a local socket is what creates its node; the node stays after the descriptor
            // is closed.
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, node.c_str(), sizeof(address.sun_path) - 1);
            made = ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
            ::close(s);
        }
        ASSERT_EQ(made, 0) << c.name;
        const fs::path target = c.throughLink ? dir.path() / "doc.ini" : node;
        if (c.throughLink)
            fs::create_symlink(node, target);
        struct stat before {};
        ASSERT_EQ(::lstat(node.c_str(), &before), 0);

        std::string error;
        EXPECT_FALSE(SafeSave(target, std::string_view("settings"), &error)) << c.name;
        // The message names the node even when the save was asked for through a link, so the link
        // is followed before the kind of file is judged.
        EXPECT_EQ(error, node.string() + ": it is not a regular file") << c.name;
        struct stat after {};
        ASSERT_EQ(::lstat(node.c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(after.st_rdev, before.st_rdev) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
        EXPECT_EQ(fs::is_symlink(target), c.throughLink) << c.name;
        EXPECT_EQ(FileCount(dir.path()), c.throughLink ? 2 : 1) << c.name;
    }
    if (!devicesMade)
        GTEST_SKIP() << "the rows of a device were skipped: making a device node needs root";
}

TEST(SafeSave, WhatTheTargetCarriesBesideItsContentsIsKept)
{
    constexpr uid_t kGranted = 65534;
    struct Case {
        const char* name;
        // Makes what the row needs around `doc`; answers a reason when the machine cannot.
        std::function<std::string(const fs::path& doc)> make;
        const char* otherName; // another name of the file, which sees the save too
    } cases[] = {
        {"a second hard link",
         [](const fs::path& doc) {
             // Two names on one inode: moving a new file over doc.itm would leave other.itm with
             // the old contents and drop the link count from 2 to 1.
             fs::create_hard_link(doc, doc.parent_path() / "other.itm");
             return std::string();
         },
         "other.itm"},
        {"an ACL granting another user write",
         [](const fs::path& doc) {
             const std::string acl = AclGranting(kGranted, false);
             return ::setxattr(doc.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0
                 ? std::string()
                 : std::string("the file system keeps no ACL: ") + std::strerror(errno);
         },
         nullptr},
        {"extended attributes",
         [](const fs::path& doc) {
             // The 7 is the length of "sheet 4". The attribute without a value must come back as a
             // name with an empty value, not vanish.
             const bool set = ::setxattr(doc.c_str(), "user.origin", "sheet 4", 7, 0) == 0 &&
                 ::setxattr(doc.c_str(), "user.empty", "", 0, 0) == 0;
             return set ? std::string()
                        : std::string("the file system keeps no extended attributes: ") + std::strerror(errno);
         },
         nullptr},
        {"a folder whose default ACL the file does not carry",
         [](const fs::path& doc) {
             // The default ACL is set after doc.itm exists, so the file does not carry it, but a
             // temporary file created there now would inherit it. A save that put such a file in
             // place as it is would add an ACL the target never had.
             const std::string acl = AclGranting(kGranted, true);
             return ::setxattr(doc.parent_path().c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) == 0
                 ? std::string()
                 : std::string("the file system keeps no ACL: ") + std::strerror(errno);
         },
         nullptr},
    };
    std::string skipped;
    for (const auto& c : cases) {
        TempDir dir;
        const fs::path doc = dir.Write("doc.itm", "old contents");
        ASSERT_EQ(::chmod(doc.c_str(), 0640), 0);
        if (const std::string cannot = c.make(doc); !cannot.empty()) {
            skipped += std::string(skipped.empty() ? "" : "; ") + c.name + ": " + cannot;
            continue;
        }
        // Taken after the row's preparation, which can itself change the mode: the ACL with a mask
        // of 6 and 4 for others turns 0640 into 0664.
        const FileState before = StateOf(doc);
        const int files = FileCount(dir.path());

        std::string error;
        ASSERT_TRUE(SafeSave(doc, std::string_view("new"), &error)) << c.name << ": " << error;
        const FileState after = StateOf(doc);
        EXPECT_EQ(after.contents, "new") << c.name;
        EXPECT_EQ(after.mode, before.mode) << c.name;
        EXPECT_EQ(after.uid, before.uid) << c.name;
        EXPECT_EQ(after.gid, before.gid) << c.name;
        EXPECT_EQ(after.attributes, before.attributes) << c.name;
        EXPECT_EQ(after.links, before.links) << c.name;
        if (c.otherName) {
            const FileState other = StateOf(dir.path() / c.otherName);
            EXPECT_EQ(other.contents, "new") << c.name;
            EXPECT_EQ(other.inode, after.inode) << c.name;
        }
        EXPECT_EQ(FileCount(dir.path()), files) << c.name;
    }
    if (!skipped.empty())
        GTEST_SKIP() << "rows skipped: " << skipped;
}

// A new file gets what any new file in its folder gets: the umask's rights, or those of the
// folder's default ACL, whose mask a narrower first mode would cut.
TEST(SafeSave, ANewFileGetsTheRightsAnyNewFileThereGets)
{
    constexpr gid_t kGroup = 65534;
    // The folder's default ACL: the owning group may read, a named group read and write.
    const std::string groupWrite =
        Acl({{kAclOwner, 7}, {kAclGroup, 5}, {kAclNamedGroup, 7, kGroup}, {kAclMask, 7}, {kAclOthers, 5}});
    // Under a default ACL the kernel ignores the umask and cuts the ACL by the mode asked for.
    // Here 0666 cuts owner 7, mask 7 and others 5 to 6, 6 and 4, so both ACL rows give 0664, even
    // with a umask of 077. Creating the file as 0600 first would cut the mask to nothing.
    struct Case {
        const char* name;
        mode_t umask;
        bool defaultAcl;
    } cases[] = {
        {"the umask alone", 022, false},
        {"a umask that lets the group write", 002, false},
        {"a default ACL granting a group write", 022, true},
        {"a default ACL and a narrow umask", 077, true},
    };
    std::string skipped;
    for (const auto& c : cases) {
        TempDir dir;
        if (c.defaultAcl) {
            if (::setxattr(dir.path().c_str(), "system.posix_acl_default", groupWrite.data(), groupWrite.size(), 0) !=
                0) {
                skipped += std::string(skipped.empty() ? "" : "; ") + c.name +
                    ": the file system keeps no ACL: " + std::strerror(errno);
                continue;
            }
        }
        // The umask belongs to the whole process. Both files are made under it, and it is put back
        // before the first assertion that could leave the test.
        const mode_t previous = ::umask(c.umask);
        // What `touch` makes there.
        const fs::path touched = dir.path() / "touched.itm";
        // The file to compare with: asking for 0666 leaves all narrowing to the umask or the ACL,
        // and O_EXCL makes sure the file is a new one.
        const int fd = ::open(touched.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        const fs::path saved = dir.path() / "saved.itm";
        std::string error;
        const bool ok = SafeSave(saved, std::string_view("new"), &error);
        ::umask(previous);
        ASSERT_GE(fd, 0) << c.name;
        ::close(fd);
        ASSERT_TRUE(ok) << c.name << ": " << error;

        const FileState want = StateOf(touched);
        const FileState got = StateOf(saved);
        EXPECT_EQ(got.contents, "new") << c.name;
        EXPECT_EQ(got.mode, want.mode) << c.name;
        EXPECT_EQ(got.attributes, want.attributes) << c.name;
        EXPECT_EQ(got.attributes.count("system.posix_acl_access"), c.defaultAcl ? 1u : 0u) << c.name;
        if (c.defaultAcl) { // the mask, the group bits of the mode, lets the named group write
            EXPECT_EQ(got.mode & 070, 060u) << c.name;
        }
    }
    if (!skipped.empty())
        GTEST_SKIP() << "rows skipped: " << skipped;
}
