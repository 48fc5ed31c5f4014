#include "library/pixel_format.h"
#include "library/sprite.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/sprite_fixture.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>

using namespace library;

namespace {

class SpriteFrames : public ::testing::Test {
protected:
    ScopedShadeTables tables{kPixelFormat565};
};

// The cell of a frame decoded over a background of 0xEE.
std::vector<uint8_t> Decoded(const Sprite& s, int frame)
{
    std::vector<uint8_t> cell(static_cast<size_t>(s.Header().frameWidth) * s.Header().frameHeight, 0xEE);
    EXPECT_TRUE(s.DecodeFrame(cell, frame)) << frame;
    return cell;
}

// A box placed in a cell of 0xEE, transparent pixels left alone, the rest cut at the cell.
std::vector<uint8_t> Placed(const std::vector<uint8_t>& box, int x, int y, int w, int h, int fw, int fh)
{
    std::vector<uint8_t> cell(static_cast<size_t>(fw * fh), 0xEE);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (box[j * w + i] && x + i >= 0 && x + i < fw && y + j >= 0 && y + j < fh)
                cell[(y + j) * fw + x + i] = box[j * w + i];
    return cell;
}

// A sprite of `rows` x `columns` run-length frames; frame i is a box of i + 1 opaque pixels in
// a row, so that its code grows with its index.
SpriteFixture Grid(int rows, int columns, int frames)
{
    SpriteFixture f;
    f.rows = static_cast<int16_t>(rows);
    f.columns = static_cast<int16_t>(columns);
    f.frameWidth = 40;
    f.frameHeight = 2;
    for (int i = 0; i < frames; ++i) {
        std::vector<uint8_t> box(static_cast<size_t>(i + 1), static_cast<uint8_t>(i + 1));
        f.frames.push_back(
            AddRleFrame(f.pixels, static_cast<int16_t>(i % 3), static_cast<int16_t>(i % 2), box, i + 1, 1));
    }
    return f;
}

} // namespace

TEST_F(SpriteFrames, DecodesTheCodesAsTheCompilerWritesThem)
{
    SpriteFixture f;
    f.frameWidth = 24;
    f.frameHeight = 5;
    f.rows = f.columns = 1;
    // Row 0: 20 transparent pixels and 3 opaque; row 1: 17 opaque; row 2: empty; row 3: 2 skipped
    // and 30 literals, of which those past the 24-pixel box are dropped.
    std::vector<uint8_t> code = {5, 19, 0, 32, 0xF0, 0x53, 7, 8, 9, 0x0F};
    for (int v = 1; v <= 15; ++v)
        code.push_back(static_cast<uint8_t>(v));
    code.insert(code.end(), {0x02, 16, 17, 0x2F});
    for (int v = 1; v <= 15; ++v)
        code.push_back(static_cast<uint8_t>(v));
    code.push_back(0x0F);
    for (int v = 16; v <= 30; ++v)
        code.push_back(static_cast<uint8_t>(v));
    f.pixels = code;
    f.frames = {SpriteFrame{0, 1, 24, 4, 0}};
    Sprite s(f.Build(), false);
    ASSERT_EQ(s.FrameCount(), 1);

    std::vector<uint8_t> expected(24 * 5, 0xEE);
    expected[1 * 24 + 20] = 7;
    expected[1 * 24 + 21] = 8;
    expected[1 * 24 + 22] = 9;
    for (int x = 0; x < 17; ++x)
        expected[2 * 24 + x] = static_cast<uint8_t>(x + 1);
    for (int x = 2; x < 24; ++x)
        expected[4 * 24 + x] = static_cast<uint8_t>(x - 1);
    EXPECT_EQ(Decoded(s, 0), expected);

    // The fixtures' coder writes those rows the same way.
    std::vector<uint8_t> gap(24, 0), run(24, 0);
    gap[20] = 7;
    gap[21] = 8;
    gap[22] = 9;
    for (int x = 0; x < 17; ++x)
        run[x] = static_cast<uint8_t>(x + 1);
    EXPECT_EQ(EncodeRle(gap, 24, 1), (std::vector<uint8_t>{5, 0xF0, 0x53, 7, 8, 9}));
    std::vector<uint8_t> runCode = {19, 0x0F};
    for (int v = 1; v <= 15; ++v)
        runCode.push_back(static_cast<uint8_t>(v));
    runCode.insert(runCode.end(), {0x02, 16, 17});
    EXPECT_EQ(EncodeRle(run, 24, 1), runCode);
}

TEST_F(SpriteFrames, LongRowsTakeTheThreeByteLength)
{
    // 238 opaque pixels code in 254 bytes, 239 in 255: the first length is one byte, the second
    // is written 255 followed by the 16-bit length.
    std::vector<uint8_t> box(240 * 2, 0);
    for (int x = 0; x < 238; ++x)
        box[x] = static_cast<uint8_t>(1 + x % 200);
    for (int x = 0; x < 239; ++x)
        box[240 + x] = static_cast<uint8_t>(2 + x % 200);
    const std::vector<uint8_t> code = EncodeRle(box, 240, 2);
    EXPECT_EQ(std::vector<uint8_t>(code.begin(), code.begin() + 4), (std::vector<uint8_t>{254, 255, 255, 0}));

    SpriteFixture f;
    f.frameWidth = 240;
    f.frameHeight = 2;
    f.rows = f.columns = 1;
    f.frames.push_back(AddRleFrame(f.pixels, 0, 0, box, 240, 2));
    Sprite s(f.Build(), false);
    EXPECT_EQ(Decoded(s, 0), Placed(box, 0, 0, 240, 2, 240, 2));
}

TEST_F(SpriteFrames, DecodingStaysInsideTheCellAndTheBuffer)
{
    SpriteFixture f = TwoByTwoFixture();
    std::vector<uint8_t> box(10 * 9);
    for (size_t i = 0; i < box.size(); ++i)
        box[i] = static_cast<uint8_t>(i % 5 ? 1 + i : 0);
    f.frames.push_back(AddRleFrame(f.pixels, -2, -1, box, 10, 9)); // past every edge of the 8 x 6 cell
    Sprite s(f.Build(), false);
    ASSERT_EQ(s.FrameCount(), 5);
    EXPECT_EQ(Decoded(s, 4), Placed(box, -2, -1, 10, 9, 8, 6));
    // A mirrored entry decodes unmirrored, like the entry whose data it shares.
    EXPECT_EQ(Decoded(s, 3), Decoded(s, 0));

    std::vector<uint8_t> small(10, 0xEE);
    EXPECT_TRUE(s.DecodeFrame(small, 4));
    std::vector<uint8_t> full = Placed(box, -2, -1, 10, 9, 8, 6);
    EXPECT_EQ(small, std::vector<uint8_t>(full.begin(), full.begin() + 10));
    EXPECT_FALSE(s.DecodeFrame(small, 5));
    EXPECT_FALSE(s.DecodeFrame(small, -1));
}

TEST_F(SpriteFrames, EveryBoxDecodesToItsPixels)
{
    // Boxes of mixed runs, inside the cell and across each of its edges.
    struct Case {
        int16_t x, y;
        int w, h;
    };
    const Case cases[] = {{0, 0, 40, 3}, {3, 1, 20, 4}, {-5, 0, 37, 2}, {10, -2, 35, 5}, {0, 4, 40, 3}, {39, 0, 16, 1}};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245 + 12345;
        return seed >> 16;
    };
    for (const Case& c : cases) {
        SpriteFixture f;
        f.frameWidth = 40;
        f.frameHeight = 5;
        f.rows = f.columns = 1;
        std::vector<uint8_t> box(static_cast<size_t>(c.w * c.h));
        for (size_t i = 0; i < box.size();) {
            // Runs of 1 to 40 pixels, opaque or transparent.
            const size_t run = 1 + next() % 40;
            const bool opaque = next() % 3 != 0;
            for (size_t k = 0; k < run && i < box.size(); ++k, ++i)
                box[i] = opaque ? static_cast<uint8_t>(1 + next() % 255) : 0;
        }
        f.frames.push_back(AddRleFrame(f.pixels, c.x, c.y, box, c.w, c.h));
        Sprite s(f.Build(), false);
        ASSERT_EQ(s.FrameCount(), 1);
        EXPECT_EQ(Decoded(s, 0), Placed(box, c.x, c.y, c.w, c.h, 40, 5)) << c.x << "," << c.y << " " << c.w;
    }
}

TEST_F(SpriteFrames, RawFramesAreCopiedWholeAndAveraged)
{
    SpriteFixture f;
    f.compileFlags = 0x80;
    f.frameWidth = 2;
    f.frameHeight = 2;
    f.rows = 1;
    f.columns = 2;
    // Colours in steps of 8 survive 5-6-5 exactly: (8, 16, 24), (40, 0, 8), (0, 0, 0).
    f.palette[4 * 1 + 0] = 24;
    f.palette[4 * 1 + 1] = 16;
    f.palette[4 * 1 + 2] = 8;
    f.palette[4 * 2 + 0] = 8;
    f.palette[4 * 2 + 2] = 40;
    f.pixels = {1, 2, 0, 1, 2, 2, 2, 2};
    f.frames = {SpriteFrame{0, 0, 2, 2, 0}, SpriteFrame{0, 0, 2, 2, 4}};
    Sprite s(f.Build(), false);
    ASSERT_EQ(s.FrameCount(), 2);
    EXPECT_EQ(Decoded(s, 0), (std::vector<uint8_t>{1, 2, 0, 1}));
    // Value 0 counts as a pixel: ((8 + 40 + 0 + 8) / 4, (16 + 0 + 0 + 16) / 4, (24 + 8 + 0 + 24) / 4).
    EXPECT_EQ(s.AverageColor(0), static_cast<uint32_t>(14 << 16 | 8 << 8 | 14));
    EXPECT_EQ(s.AverageColor(1), static_cast<uint32_t>(40 << 16 | 0 << 8 | 8));
    EXPECT_EQ(s.AverageColor(2), 0u);
    EXPECT_EQ(s.LargestFrameInRow(0), 0);

    Sprite coded(TwoByTwoFixture().Build(), false);
    EXPECT_EQ(coded.AverageColor(0), 0u);
}

TEST_F(SpriteFrames, EmptyRawFramesDecodeToNothing)
{
    // Frames without pixels to copy: a cell of width 0, and frames whose data was let go.
    SpriteFixture zero;
    zero.compileFlags = 0x80;
    zero.frameWidth = 0;
    zero.frameHeight = 2;
    zero.rows = zero.columns = 1;
    zero.frames = {SpriteFrame{0, 0, 0, 2, 0}};
    Sprite narrow(zero.Build(), false);
    ASSERT_EQ(narrow.FrameCount(), 1);
    std::vector<uint8_t> none;
    EXPECT_TRUE(narrow.DecodeFrame(none, 0));

    SpriteFixture raw;
    raw.compileFlags = 0x80;
    raw.frameWidth = raw.frameHeight = 2;
    raw.rows = 1;
    raw.columns = 2;
    raw.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    raw.frames = {SpriteFrame{0, 0, 2, 2, 0}, SpriteFrame{0, 0, 2, 2, 4}};
    Sprite s(raw.Build(), false);
    const uint8_t keepNone[] = {0x00};
    s.KeepFrameMask(keepNone);
    ASSERT_TRUE(s.PixelData().empty());
    std::vector<uint8_t> cell(4, 0xEE);
    EXPECT_TRUE(s.DecodeFrame(cell, 1));
    EXPECT_EQ(cell, std::vector<uint8_t>(4, 0xEE));
}

TEST_F(SpriteFrames, LargestFrameInRowCountsCodeBytes)
{
    // Frames 0-3 have 1-4 opaque pixels; frames 4 and 5 code as long as frame 3 (4 pixels).
    SpriteFixture f = Grid(3, 3, 4);
    std::vector<uint8_t> four(4, 9);
    f.frames.push_back(AddRleFrame(f.pixels, 0, 0, four, 4, 1));
    f.frames.push_back(AddRleFrame(f.pixels, 0, 0, four, 4, 1));
    f.frames.push_back(SpriteFrame{0, 0, 0, 0, 0});
    Sprite s(f.Build(), false);
    struct Case {
        int row, frame;
    };
    const Case cases[] = {{0, 2}, {1, 3}, {2, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(s.LargestFrameInRow(c.row), c.frame) << c.row;

    // A row whose first index is the frame count answers it; one past answers 0.
    Sprite g(Grid(4, 2, 4).Build(), false);
    EXPECT_EQ(g.LargestFrameInRow(2), 4);
    EXPECT_EQ(g.LargestFrameInRow(3), 0);
}

TEST_F(SpriteFrames, RowBoundsFoldTheBoxesOfEachRow)
{
    SpriteFixture f = TwoByTwoFixture();
    f.rows = 3;
    Sprite s(f.Build(), false);
    ASSERT_EQ(s.RowBounds().size(), 3u);
    EXPECT_EQ(s.RowBounds()[0], (SpriteRowBounds{0, 0, 8, 5}));
    EXPECT_EQ(s.RowBounds()[1], (SpriteRowBounds{1, 0, 7, 5})); // the mirrored entry counts |width|
    EXPECT_EQ(s.RowBounds()[2], SpriteRowBounds{});
}

TEST_F(SpriteFrames, KeepRowListCompactsTheData)
{
    // Three rows of two; frame 5 shares frame 0's data.
    SpriteFixture f = Grid(3, 2, 5);
    f.frames.push_back(f.frames[0]);
    Sprite s(f.Build(), false);
    std::vector<std::vector<uint8_t>> before;
    for (int i = 0; i < 6; ++i)
        before.push_back(Decoded(s, i));

    std::vector<int> flags = {1, 0, 1};
    s.KeepRowList(flags);
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(s.Header().rows, 2);
    ASSERT_EQ(s.FrameCount(), 4);
    EXPECT_EQ(s.Header().frameCount, 4);
    const int kept[] = {0, 1, 4, 5};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Decoded(s, k), before[kept[k]]) << k;
    // Frames 0, 1 and 4 keep their data; the shared one is copied once.
    const size_t expectedSize = (1 + 2) + (1 + 3) + (1 + 6);
    EXPECT_EQ(s.PixelData().size(), expectedSize);
    EXPECT_EQ(s.Header().pixelDataSize, static_cast<int32_t>(expectedSize));
    EXPECT_EQ(s.Frames()[3].offset, s.Frames()[0].offset);
    EXPECT_EQ(s.RowBounds().size(), 2u);
    EXPECT_EQ(s.RowBounds()[1], (SpriteRowBounds{0, 0, 6, 1}));

    // What is left is a sound sprite.
    Sprite again(s.WriteBytes(), false);
    EXPECT_EQ(again.Frames(), s.Frames());
    EXPECT_EQ(again.PixelData(), s.PixelData());
}

TEST_F(SpriteFrames, KeepFrameMaskZeroesTheOthers)
{
    SpriteFixture f = TwoByTwoFixture();
    Sprite s(f.Build(), false);
    const std::vector<uint8_t> frame2 = Decoded(s, 2);
    const std::vector<uint8_t> unchanged = s.WriteBytes();
    const uint8_t all[] = {0xF0};
    s.KeepFrameMask(all);
    EXPECT_EQ(s.WriteBytes(), unchanged);

    const uint8_t mask[] = {0xA0}; // frames 0 and 2
    s.KeepFrameMask(mask);
    ASSERT_EQ(s.FrameCount(), 4);
    EXPECT_EQ(s.Frames()[1], SpriteFrame{});
    EXPECT_EQ(s.Frames()[3], SpriteFrame{});
    EXPECT_EQ(Decoded(s, 2), frame2);
    const size_t size0 = static_cast<size_t>(f.frames[1].offset), size2 = f.pixels.size() - f.frames[2].offset;
    EXPECT_EQ(s.PixelData().size(), size0 + size2);
    EXPECT_EQ(s.Frames()[2].offset, static_cast<int32_t>(size0));
    Sprite again(s.WriteBytes(), false);
    EXPECT_EQ(again.FrameCount(), 4);

    // Rows: a mask of rows widened to their frames; the rows stay.
    Sprite r(Grid(3, 2, 6).Build(), false);
    const uint8_t rows[] = {0xA0};
    r.KeepRowMask(rows);
    EXPECT_EQ(r.Header().rows, 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.Frames()[i].width == 0, i == 2 || i == 3) << i;
}

TEST_F(SpriteFrames, KeepFrameListRenumbersAndReduceRowsSteps)
{
    Sprite s(TwoByTwoFixture().Build(), false);
    const std::vector<uint8_t> frame1 = Decoded(s, 1), frame2 = Decoded(s, 2);
    std::vector<int> flags = {0, 1, 7, 0};
    s.KeepFrameList(flags);
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0}));
    ASSERT_EQ(s.FrameCount(), 2);
    EXPECT_EQ(Decoded(s, 0), frame1);
    EXPECT_EQ(Decoded(s, 1), frame2);
    EXPECT_EQ(s.Frames()[0].offset, 0);

    // An entry whose data runs past the next entry's offset keeps all of its data.
    SpriteFixture overlap = TwoByTwoFixture();
    overlap.frames.push_back(SpriteFrame{0, 0, 0, 0, overlap.frames[1].offset + 1});
    Sprite o(overlap.Build(), false);
    const std::vector<uint8_t> whole = Decoded(o, 1);
    std::vector<int> onlyOne = {0, 1, 0, 0, 0};
    o.KeepFrameList(onlyOne);
    ASSERT_EQ(o.FrameCount(), 1);
    EXPECT_EQ(Decoded(o, 0), whole);
    EXPECT_EQ(Sprite(o.WriteBytes(), false).FrameCount(), 1);

    struct Case {
        int n, rowsLeft;
        std::vector<int> firstWidths; // width of the first frame of each row left
    };
    const Case cases[] = {{3, 4, {1, 3, 5, 7}}, {2, 2, {1, 5}}, {5, 8, {}}, {0, 8, {}}, {-1, 8, {}}};
    for (const Case& c : cases) {
        Sprite g(Grid(8, 1, 8).Build(), false);
        g.ReduceRows(c.n);
        EXPECT_EQ(g.Header().rows, c.rowsLeft) << c.n;
        for (size_t r = 0; r < c.firstWidths.size(); ++r)
            EXPECT_EQ(g.Frames()[r].width, c.firstWidths[r]) << c.n;
    }
}

TEST_F(SpriteFrames, OutlineFrameSurroundsTheBox)
{
    Sprite s(TwoByTwoFixture().Build(), false);
    TestSurface t(30, 30, kPixelFormat565);
    s.OutlineFrame(2, t.surface, 10, 10, 0x12345678); // box (2, 2) 3 x 3
    EXPECT_EQ(t.At(11, 11), 0x5678u);
    EXPECT_EQ(t.At(15, 15), 0x5678u);
    EXPECT_EQ(t.At(12, 12), 0u);
    EXPECT_EQ(t.Count(0x5678), 16);
    s.OutlineFrame(4, t.surface, 10, 10, 1);
    EXPECT_EQ(t.Count(1), 0);
}

TEST_F(SpriteFrames, TintAndExportFollowThePixelFormat)
{
    Sprite s(TwoByTwoFixture().Build(), true);
    s.SetTint(1, 0xFF8040);
    EXPECT_EQ(s.TintOn(), 1);
    EXPECT_EQ(s.TintColor(), 0xFC08);
    std::array<uint32_t, 256> exported;
    s.ExportPalette(exported);
    EXPECT_EQ(exported[7], static_cast<uint32_t>((7 ^ 0x5A) << 24 | 21 << 16 | 248 << 8 | 7));

    FreeShadeTables();
    {
        ScopedShadeTables fiveFiveFive(kPixelFormat555);
        s.SetTint(0, 0xFF8040);
        EXPECT_EQ(s.TintColor(), 0x7E08);
    }
    InitShadeTables(kPixelFormat565);
}
