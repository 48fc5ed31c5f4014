#include "platform/core/safe_save.h"
#include "platform/testing_core/test_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

using namespace platform;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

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
    EXPECT_FALSE(SafeSave(
        target,
        [](std::string& out) {
            out = "half";
            return false;
        },
        &error));
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_FALSE(error.empty());

    // A folder that cannot be written: the save fails instead of reporting success.
    auto missing = dir.path() / "no-such-folder" / "doc.itm";
    EXPECT_FALSE(SafeSave(missing, std::string_view("x"), &error));
    EXPECT_FALSE(std::filesystem::exists(missing));

    // The target is a folder.
    std::filesystem::create_directories(dir.path() / "sub");
    EXPECT_FALSE(SafeSave(dir.path() / "sub", std::string_view("x"), &error));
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
    ASSERT_TRUE(SafeSave(dir.path() / "out" / "a.cfs", std::string_view("new"), nullptr, LinkTarget::kReplace));
    EXPECT_FALSE(fs::is_symlink(dir.path() / "out" / "a.cfs"));
    EXPECT_EQ(ReadAll(dir.path() / "out" / "a.cfs"), "new");
    EXPECT_EQ(ReadAll(outside), "outside");
}

TEST(SafeSave, ARefusedTargetStaysAsItWas)
{
    struct Case {
        const char* name;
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
}

TEST(SafeSave, AWritePastTheFileSizeLimitFailsAndTheProgramGoesOn)
{
    // The limit holds for the child only; the default action of SIGXFSZ there would end it.
    TempDir dir;
    const auto target = dir.Write("doc.pal", "old");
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
    if (child == 0) {
        const bool become =
            id == ::geteuid() || (::setgroups(0, nullptr) == 0 && ::setgid(id) == 0 && ::setuid(id) == 0);
        ::_exit(become && save() ? 0 : 1);
    }
    int status = 0;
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
        for (size_t length : {size_t{7}, size_t{255}}) {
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
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        return !SafeSave(target, std::string(100000, 'x'), &error) &&
            error == target.string() + ": " + std::strerror(EFBIG);
    });
    EXPECT_TRUE(refusedWithReason);
    EXPECT_EQ(ReadAll(target), "old contents");
    EXPECT_EQ(FileCount(folder), 1);
}
