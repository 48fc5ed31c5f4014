// Files whose contents fit every check against their size but not the memory left: each reader
// refuses them as it refuses a damaged file, and the program goes on.
#include "library/bitmap_surface.h"
#include "library/blob_archive.h"
#include "library/bmp_image.h"
#include "library/item_set.h"
#include "library/pixel_format.h"
#include "library/profile_ini.h"
#include "library/skill_set.h"
#include "library/sprite.h"
#include "library/wave_format.h"
#include "library/testing/blob_fixture.h"
#include "library/testing/bmp_fixture.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/huge_file_refusal.h"
#include "library/testing/sprite_fixture.h"
#include "platform/testing_core/memory_limit.h"
#include "platform/testing_core/test_dir.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace library;

namespace {

// 1 GiB, or 1073741824, fits a signed 32-bit size field, so the sizes written into the heads below
// stay positive.
constexpr uint64_t kFileBytes = uint64_t{1} << 30;

} // namespace

// Prepares all four files first, then reads them in a child process held to 256 MiB, a quarter of
// one file, so that no reader can hold the contents in memory at once.
TEST(MemoryRefusal, ReadersRefuseFilesTheMemoryCannotHold)
{
    if (!platform::testing_support::CanLimitMemory())
        GTEST_SKIP() << "sanitizer builds cannot limit their address space";
    platform::testing_support::TempDir dir;
    // Each file is 1 GiB, nearly all of it one sound block of data (a hole on the disk).
    SpriteFixture sprite;
    // Without frames or pixels the first Build gives the bare head, whose length is needed to size
    // the pixel block. The second Build writes that head again with the size in it.
    sprite.frames.clear();
    sprite.pixels.clear();
    const std::string spriteStart = AsText(sprite.Build());
    sprite.pixelDataSize = static_cast<int32_t>(kFileBytes - spriteStart.size());
    const auto spritePath = WriteSparseFile(dir.path() / "big.cfs", AsText(sprite.Build()), kFileBytes);

    std::string wave = "RIFF";
    PutI32(wave, static_cast<int32_t>(kFileBytes - 8));
    wave += "WAVEdata";
    // The 20 bytes before the samples are RIFF with its size (8), WAVEdata (8) and this size field
    // (4). The RIFF size above leaves out only the first 8.
    PutI32(wave, static_cast<int32_t>(kFileBytes - 20));
    const auto wavePath = WriteSparseFile(dir.path() / "big.wav", wave, kFileBytes);

    std::string archive;
    PutI32(archive, 2);
    PutI32(archive, 1);
    // The name is padded to 7 + 25 = 32 bytes. Two leading integers (8), the name (32), the offset
    // (4) and the size (4) make 48, which is where the member's data starts.
    archive += std::string("big.cfs").append(25, '\0');
    PutI32(archive, 48);
    PutI32(archive, static_cast<int32_t>(kFileBytes - 48));
    const auto archivePath = WriteSparseFile(dir.path() / "big.blo", archive, kFileBytes);

    BmpFixture bmp;
    bmp.width = 1 << 14;
    bmp.height = 1;
    std::vector<uint8_t> bmpStart = bmp.Build();
    // A row takes 3 * 16384 = 49152 bytes, a multiple of four, so it needs no padding. After 54
    // bytes of headers, 21845 whole rows fit in the file.
    const int rows = static_cast<int>((kFileBytes - 54) / (3 << 14));
    // Build ran with a height of 1; the real height is patched into its little-endian field at
    // offset 22, so the pixels for all those rows are never built in memory.
    for (int i = 0; i < 4; ++i)
        bmpStart[22 + i] = static_cast<uint8_t>(static_cast<uint32_t>(rows) >> (8 * i));
    const auto bmpPath = WriteSparseFile(dir.path() / "big.bmp", AsText(bmpStart), kFileBytes);

    ScopedShadeTables tables{kPixelFormat565};
    // The limit holds for a whole process, so it is set in the child that EXPECT_EXIT starts. Each
    // refusal adds 1 to `refused`: four give exit code 0, fewer give 10 to 13, so the code tells
    // how many readers refused. std::exit runs no destructors of local objects, so the child does
    // not destroy its `dir`.
    EXPECT_EXIT(
        {
            platform::testing_support::LimitAddressSpace(256u << 20);
            int refused = 0;
            Sprite fromFile(spritePath.string(), nullptr, 0, false);
            refused += fromFile.FrameCount() == 0 && fromFile.PixelData().empty();
            refused += !LoadWaveImage(nullptr, 0, wavePath.string()).has_value();
            BlobArchive blob(archivePath.string(), false);
            std::vector<uint8_t> member;
            refused += blob.Entries().size() == 1 && !blob.LoadMember("big.cfs", member) && member.empty();
            PixelBuffer displayMemory(8, 8, kPixelFormat565);
            Surface display(&displayMemory);
            BitmapSurface picture(&display, nullptr, 0, bmpPath.string(), -1, -1, nullptr, false);
            refused += picture.Width() == 1 && picture.Height() == 1;
            std::exit(refused == 4 ? 0 : 10 + refused);
        },
        ::testing::ExitedWithCode(0), "");
}

// Each predicate looks for the state a reader is in when it took nothing from the file: an empty
// set, the default 3 instead of the 7 written in the profile, or a picture of 1 by 1.
TEST(MemoryRefusal, ReadersRefuseFilesLargerThanTheirFormatHoldsUnread)
{
    platform::testing_support::TempDir dir;
    ScopedShadeTables tables{kPixelFormat565};
    BmpFixture bmp;
    const struct Case {
        const char* name;
        std::string start;
        const char* damaged; // the start of the report, or null for a reader that reports none
        std::function<bool(const std::filesystem::path&)> refused;
    } cases[] = {
        {"items.itm", "1,2,\"x\"\r\n", "The item file ", [](const auto& path) { return ItemSet(path).Count() == 0; }},
        {"skills.rpg", "1,\"x\"\r\n", "The skill file ", [](const auto& path) { return SkillSet(path).Count() == 0; }},
        {"profile.ini", "[a]\r\nb=7\r\n", nullptr,
         [](const auto& path) {
             // Unread, and never replaced by a file of the default.
             return ReadProfileInt(path, "a", "b", 3) == 3 &&
                 std::filesystem::file_size(path) == platform::testing_support::kHugeFileBytes;
         }},
        {"picture.bmp", AsText(bmp.Build()), nullptr,
         [](const auto& path) {
             PixelBuffer displayMemory(8, 8, kPixelFormat565);
             Surface display(&displayMemory);
             BitmapSurface picture(&display, nullptr, 0, path.string(), -1, -1, nullptr, false);
             return picture.Width() == 1 && picture.Height() == 1;
         }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(RefusesHugeFile(dir.path() / c.name, c.start, c.damaged, c.refused)) << c.name;
}

TEST(MemoryRefusal, ReadersRefuseAFileShorterThanItsHeadPromisesFromTheHead)
{
    platform::testing_support::TempDir dir;
    ScopedShadeTables tables{kPixelFormat565};
    // 3 GiB of rows in a gigabyte.
    BmpFixture bmp;
    bmp.width = 1 << 14;
    std::string picture = AsText(bmp.Build()).substr(0, BmpImage::kHeadBytes);
    // 65536 rows of 49152 bytes are 3221225472 bytes. Of the four height bytes only the third, at
    // offset 24, becomes 1; the others are 0.
    for (int i = 0; i < 4; ++i)
        picture[22 + static_cast<size_t>(i)] = static_cast<char>(1 << 16 >> (8 * i));
    // A format, then 2 GiB of samples.
    std::string wave = "RIFF";
    PutI32(wave, 0x7FFFFFFF);
    wave += "WAVEfmt ";
    PutI32(wave, 16);
    // Sixteen bytes of 1 fill the format block, so none of its fields is zero.
    wave += std::string(16, '\1');
    wave += "data";
    PutI32(wave, 0x7FFFFFF0);
    const struct Case {
        const char* name;
        std::string start;
        std::function<bool(const std::filesystem::path&)> refused;
    } cases[] = {
        {"picture.bmp", picture,
         [](const auto& path) {
             PixelBuffer displayMemory(8, 8, kPixelFormat565);
             Surface display(&displayMemory);
             BitmapSurface surface(&display, nullptr, 0, path.string(), -1, -1, nullptr, false);
             return surface.Width() == 1 && surface.Height() == 1;
         }},
        {"sound.wav", wave, [](const auto& path) { return !LoadWaveImage(nullptr, 0, path.string()).has_value(); }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(RefusesFileShorterThanItsHead(dir.path() / c.name, c.start, nullptr, c.refused)) << c.name;
}
