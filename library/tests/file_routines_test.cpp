/*
 * Checks two file helpers on real files in temporary folders: FileTimeChanged, which compares a
 * file's write time with a stored stamp and updates that stamp, and CopyFileBlocks, which copies a
 * whole file.
 */
#include "library/file_routines.h"

#include "platform/testing_core/test_dir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

using namespace library;

using platform::testing_support::ReadAll;
using platform::testing_support::TempDir;

namespace {

TEST(FileTimeChanged, MissingFileCountsAsChangedOnce)
{
    TempDir dir;
    uint32_t stored = 0;
    // The first call moves the stamp from 0 to 0xFFFFFFFF, the value for a missing file, so the
    // later calls find no change.
    EXPECT_TRUE(FileTimeChanged(dir.path() / "missing.map", stored));
    EXPECT_EQ(stored, 0xFFFFFFFFu);
    EXPECT_FALSE(FileTimeChanged(dir.path() / "missing.map", stored));
    EXPECT_FALSE(FileTimeChanged(dir.path() / "missing.map", stored));
}

TEST(FileTimeChanged, FollowsTheWriteTime)
{
    TempDir dir;
    auto path = dir.Write("level.map", "data");
    uint32_t stored = 0xFFFFFFFFu;
    EXPECT_TRUE(FileTimeChanged(path, stored));
    EXPECT_FALSE(FileTimeChanged(path, stored));

    auto t = std::filesystem::last_write_time(path);
    // Three seconds is enough to show even in a stamp that counts in steps of two seconds.
    std::filesystem::last_write_time(path, t + std::chrono::seconds(3));
    EXPECT_TRUE(FileTimeChanged(path, stored));
    EXPECT_FALSE(FileTimeChanged(path, stored));

    std::filesystem::remove(path);
    EXPECT_TRUE(FileTimeChanged(path, stored));
    EXPECT_FALSE(FileTimeChanged(path, stored));
}

TEST(CopyFileBlocks, CopiesEverySizeAroundTheBlock)
{
    TempDir dir;
    // An empty file, both sides of one 2048-byte block, two exact blocks, and a part block at the
    // end (10000 = 4 * 2048 + 1808).
    for (size_t size : {0, 1, 2047, 2048, 2049, 4096, 10000}) {
        std::string bytes;
        for (size_t i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(i * 7 + size));
        auto source = dir.Write("source.bin", bytes);
        auto destination = dir.path() / "copy.bin";
        ASSERT_TRUE(CopyFileBlocks(source, destination)) << size;
        EXPECT_EQ(ReadAll(destination), bytes) << size;
    }
}

TEST(CopyFileBlocks, FailureLeavesTheDestinationAsItWas)
{
    TempDir dir;
    auto destination = dir.Write("keep.bin", "old contents");
    EXPECT_FALSE(CopyFileBlocks(dir.path() / "missing.bin", destination));
    EXPECT_EQ(ReadAll(destination), "old contents");

    auto source = dir.Write("source.bin", "new");
    EXPECT_FALSE(CopyFileBlocks(source, dir.path() / "no" / "such" / "folder.bin"));
    EXPECT_FALSE(CopyFileBlocks(source, dir.path()));
    // A folder is refused as a source too, before the existing destination loses its text.
    EXPECT_FALSE(CopyFileBlocks(dir.path(), destination));
    EXPECT_EQ(ReadAll(destination), "old contents");
}

} // namespace
