#include "platform/core/safe_save.h"
#include "test_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;
using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

TEST(SafeSave, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    TempDir dir;
    auto target = dir.Write("doc.itm", "old");
    ASSERT_TRUE(SafeSave(target, std::string_view("new contents")));
    EXPECT_EQ(ReadAll(target), "new contents");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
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
