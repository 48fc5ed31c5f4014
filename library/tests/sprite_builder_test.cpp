#include "library/sprite_builder.h"

#include "library/sprite.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace library;

using Bytes = std::vector<uint8_t>;

TEST(SpriteBuilder, EncodesRowsAsSkipAndSolidRuns)
{
    struct Case {
        const char* name;
        Bytes row;
        Bytes code; // the length byte(s), then the row's code
    } cases[] = {
        {"clear row has no code", Bytes(20, 0), {0}},
        {"trailing clear left out", {0, 0, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0x22, 7, 8}},
        {"gap wider than a control",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0},
         {4, 0xF0, 0x22, 5, 5}},
        {"solid run longer than a control",
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 9},
         {21, 0x0F, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0x02, 3, 3, 0x21, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteBuilder::EncodeCell(c.row, 20, 1), c.code) << c.name;

    // Two rows: both lengths first, then both codes.
    EXPECT_EQ(SpriteBuilder::EncodeCell(Bytes{0, 4, 6, 0}, 2, 2), (Bytes{2, 2, 0x11, 4, 0x01, 6}));
    // A code of 255 bytes or more takes the long length form.
    Bytes dotted(600, 0);
    for (size_t x = 0; x < dotted.size(); x += 2)
        dotted[x] = 1;
    const Bytes code = SpriteBuilder::EncodeCell(dotted, 600, 1);
    ASSERT_GE(code.size(), 3u);
    EXPECT_EQ(code[0], 255);
    EXPECT_EQ(code[1] | code[2] << 8, static_cast<int>(code.size()) - 3);
    const std::array<uint32_t, 2> palette = {0, 0xFFFFFF};
    SpriteBuilder wide("wide", 600, 1, palette);
    wide.AddFrame(dotted);
    Sprite sprite(wide.Build(), false);
    Bytes decoded(600, 0);
    ASSERT_TRUE(sprite.DecodeFrame(decoded, 0));
    EXPECT_EQ(decoded, dotted);
}

TEST(SpriteBuilder, BuildsASpriteTheLibraryReadsBack)
{
    const std::array<uint32_t, 3> palette = {0x000000, 0x102030, 0xFFEEDD};
    constexpr int kWidth = 40, kHeight = 3;
    std::vector<Bytes> cells;
    for (int f = 0; f < 6; ++f) {
        Bytes cell(kWidth * kHeight, 0);
        for (int x = f; x < kWidth; x += 7 + f)
            cell[static_cast<size_t>(x)] = 1;
        cell[static_cast<size_t>(kWidth + 39 - f)] = 2; // after a long gap
        cell.back() = static_cast<uint8_t>(f % 2 + 1);
        cells.push_back(cell);
    }
    SpriteBuilder builder("dots", kWidth, kHeight, palette);
    for (const Bytes& cell : cells)
        builder.AddFrame(cell);
    builder.SetRows(2);
    builder.SetAnimationTime(12);

    const Bytes image = builder.Build();
    Sprite sprite(image, true);
    ASSERT_EQ(sprite.FrameCount(), 6);
    const SpriteHeader& h = sprite.Header();
    EXPECT_EQ(h.Name(), "dots");
    EXPECT_EQ(h.rows, 2);
    EXPECT_EQ(h.columns, 3);
    EXPECT_EQ(h.animationTime, 12);
    EXPECT_EQ(h.maxSolidIndex, 2);
    EXPECT_FALSE(sprite.IsRaw());
    std::array<uint32_t, 256> colours{};
    sprite.ExportPalette(colours);
    EXPECT_EQ(colours[1], 0x102030u);
    EXPECT_EQ(colours[2], 0xFFEEDDu);
    for (int f = 0; f < 6; ++f) {
        Bytes decoded(kWidth * kHeight, 0);
        ASSERT_TRUE(sprite.DecodeFrame(decoded, f));
        EXPECT_EQ(decoded, cells[static_cast<size_t>(f)]) << f;
    }
    // The image is what the library writes of it again.
    EXPECT_EQ(sprite.WriteBytes(), image);
}
