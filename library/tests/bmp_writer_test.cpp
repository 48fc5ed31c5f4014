/*
 * Writes images and sprites to bytes and reads them back, so that writer and reader are checked
 * against each other. BmpWriter::Indexed8 output goes through BmpImage::Read, and a sprite written
 * by WriteBytesV4 goes through the Sprite constructor. Sizes that do not fit the pixels must give
 * an empty result.
 */
#include "library/bmp_image.h"
#include "library/bmp_writer.h"
#include "library/sprite.h"
#include "library/sprite_builder.h"

#include <gtest/gtest.h>

#include <array>

using namespace library;

TEST(BmpWriter, IndexedSheetReadsBackWithItsTableAndPaddedRows)
{
    // 5 wide: every row carries 3 bytes of padding.
    std::vector<uint8_t> pixels(5 * 3);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<uint8_t>(i * 17);
    std::array<uint8_t, 1024> table{};
    // The fourth byte of an entry is filled too: entry 0 is 1, 8, 15, 22. The stored table has to
    // keep that byte, although it is no part of the colour.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>(i * 7 + 1);
    const std::vector<uint8_t> bytes = BmpWriter::Indexed8(5, 3, pixels, table);
    // The pixels start at 14 + 40 + 1024 = 1078, and each of the 3 rows takes 8 bytes, 1102 in
    // all. The size field holds that total, low byte first.
    ASSERT_EQ(bytes.size(), 1078u + 8 * 3);
    EXPECT_EQ(bytes[2] | bytes[3] << 8, 1078 + 24);

    const auto image = BmpImage::Read(bytes, true);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 5);
    EXPECT_EQ(image->Height(), 3);
    EXPECT_EQ(image->Indices(), pixels);
    EXPECT_EQ(image->StoredTable(), std::vector<uint8_t>(table.begin(), table.end()));
}

TEST(BmpWriter, RefusesPixelsThatDoNotMatchTheSize)
{
    std::array<uint8_t, 1024> table{};
    EXPECT_TRUE(BmpWriter::Indexed8(4, 4, std::vector<uint8_t>(15), table).empty());
    EXPECT_TRUE(BmpWriter::Indexed8(-1, 4, {}, table).empty());
}

TEST(BmpImage, StoredTableIsZeroPastAShortTable)
{
    std::array<uint8_t, 1024> table{};
    table.fill(9);
    std::vector<uint8_t> bytes = BmpWriter::Indexed8(1, 1, std::vector<uint8_t>{1}, table);
    bytes[46] = 2; // colours used: the rest of the written table is pixel padding to the reader
    const auto image = BmpImage::Read(bytes, true);
    ASSERT_TRUE(image);
    const std::vector<uint8_t> stored = image->StoredTable();
    // Two entries of 4 bytes end at byte 7, so byte 8 is the first that must be zero.
    EXPECT_EQ(stored[7], 9);
    EXPECT_EQ(stored[8], 0);
}

TEST(SpriteV4, WrittenAtVersionFourReadsBackTheSame)
{
    SpriteBuilder builder("crate-with-a-long-name", 3, 2, std::vector<uint32_t>{0, 0xFF0000, 0x00FF00});
    builder.AddFrame(std::vector<uint8_t>{0, 1, 2, 2, 0, 1});
    builder.AddFrame(std::vector<uint8_t>{1, 1, 1, 0, 0, 0});
    Sprite original(builder.Build(), true);
    ASSERT_EQ(original.FrameCount(), 2);
    const std::vector<uint8_t> v4 = original.WriteBytesV4();
    EXPECT_EQ(v4[0], 4);
    EXPECT_EQ(v4[1], 0);
    Sprite back(v4, true);
    ASSERT_EQ(back.FrameCount(), 2);
    EXPECT_EQ(back.Header().Name(), "crate-with-a-lo"); // 15 characters in version 4
    EXPECT_EQ(back.Frames(), original.Frames());
    EXPECT_EQ(back.PixelData(), original.PixelData());
    // Dereferenced to compare the colours themselves rather than the two pointers.
    EXPECT_EQ(*back.PaletteCopy(), *original.PaletteCopy());
}
