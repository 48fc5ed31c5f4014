// Every reader given a named pipe with no writer answers at once that it read nothing: a pipe
// would otherwise hold the program in the open (a map given as one on the command line hung
// the level editor before its window).
#include "library/blob_archive.h"
#include "library/crc32.h"
#include "library/file_routines.h"
#include "library/sprite.h"
#include "library/wave_format.h"
#include "platform/testing_core/test_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace library;

TEST(NamedPipeReaders, ReadNothingAndWaitForNoWriter)
{
    platform::testing_support::TempDir dir;
    const auto pipe = dir.path() / "pipe.cfs";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A reader that waits on the pipe ends the test here instead of hanging it.
    ::alarm(20);
    const struct {
        const char* reader;
        std::function<bool()> readNothing;
    } cases[] = {
        {"sprite", [&] { return Sprite(pipe.string(), nullptr, 0, false).FrameCount() == 0; }},
        {"blob archive", [&] { return BlobArchive(pipe.string(), true).Entries().empty(); }},
        {"wave", [&] { return !LoadWaveImage(nullptr, 0, pipe.string(), 4096); }},
        {"checksum", [&] { return FileCrc32(pipe) == 0; }},
        {"copy",
         [&] { return !CopyFileBlocks(pipe, dir.path() / "copy") && !std::filesystem::exists(dir.path() / "copy"); }},
        {"file time",
         [&] {
             uint32_t stored = 0;
             return FileTimeChanged(pipe, stored) && !FileTimeChanged(pipe, stored);
         }},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.readNothing()) << c.reader;
    ::alarm(0);
}
