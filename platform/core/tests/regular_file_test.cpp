#include "platform/core/regular_file.h"
#include "platform/testing_core/test_dir.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace platform;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace fs = std::filesystem;

// Whatever stands at a program's fixed name, only its own regular file is opened: the rest is
// neither waited on, nor read, nor written through, and stays as it was.
TEST(OwnFile, OnlyARegularFileOfItsOwnIsOpenedAndTheRestIsLeftAsItWas)
{
    // A row that only root can make is left out for another user.
    constexpr int kOnlyAsRoot = -2;
    struct Case {
        const char* name;
        OwnFile kind;
        // Makes what stands at `at`; `elsewhere` is a file outside that a link may name.
        std::function<int(const fs::path& at, const fs::path& elsewhere)> make;
    } cases[] = {
        {"nothing", OwnFile::kMissing, [](const fs::path&, const fs::path&) { return 0; }},
        {"a file of its own", OwnFile::kOwn,
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at, std::ios::binary) << "kept";
             return 0;
         }},
        {"a link to a file", OwnFile::kOther,
         [](const fs::path& at, const fs::path& elsewhere) { return ::symlink(elsewhere.c_str(), at.c_str()); }},
        {"a link to nothing", OwnFile::kOther,
         [](const fs::path& at, const fs::path& elsewhere) {
             return ::symlink((elsewhere.string() + ".gone").c_str(), at.c_str());
         }},
        {"a second hard link", OwnFile::kOther,
         [](const fs::path& at, const fs::path& elsewhere) { return ::link(elsewhere.c_str(), at.c_str()); }},
        {"a named pipe", OwnFile::kOther,
         [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0666); }},
        {"a device", OwnFile::kOther,
         [](const fs::path& at, const fs::path&) {
             // The null device's number, on a node of the test's own.
             return ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
         }},
        {"a folder", OwnFile::kOther, [](const fs::path& at, const fs::path&) { return ::mkdir(at.c_str(), 0777); }},
        {"another user's file", OwnFile::kOther,
         [](const fs::path& at, const fs::path&) {
             std::ofstream(at, std::ios::binary) << "theirs";
             // Given to a user id of no one's; only root may give a file away.
             return ::chown(at.c_str(), ::geteuid() + 4321, ::getegid()) == 0 ? 0 : kOnlyAsRoot;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path elsewhere = dir.Write("outside/scratch", "outside");
        const fs::path at = dir.path() / "Editor Error Log.txt";
        const int made = c.make(at, elsewhere);
        if (made == kOnlyAsRoot)
            continue;
        if (made != 0) {
            ADD_FAILURE() << "could not make it: " << std::strerror(errno);
            continue;
        }
        struct stat before {};
        const bool there = ::lstat(at.c_str(), &before) == 0;
        EXPECT_EQ(ProbeOwnFile(at), c.kind);

        const int read = OpenOwnFile(at);
        EXPECT_EQ(read >= 0, c.kind == OwnFile::kOwn);
        if (read >= 0)
            ::close(read);
        const int write = CreateOwnFile(at);
        EXPECT_EQ(write >= 0, c.kind != OwnFile::kOther);
        if (write >= 0) {
            EXPECT_EQ(::write(write, "log", 3), 3);
            ::close(write);
            EXPECT_EQ(ReadAll(at), "log"); // emptied first
        }

        EXPECT_EQ(ReadAll(elsewhere), "outside");
        EXPECT_FALSE(fs::exists(elsewhere.string() + ".gone"));
        struct stat after {};
        if (there && c.kind == OwnFile::kOther) {
            ASSERT_EQ(::lstat(at.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_size, before.st_size);
        }
    }
}
