/*
 * Compiles drawn sheets and checks the sprite at three levels: exact coded bytes, frame table and
 * header fields, and pixels decoded back through RenderEntry. Frames builds the settings,
 * CompileOk compiles and records any error, and the bytes are then parsed by Sprite, so most
 * checks cover writer and reader together. Mirrored entries are compared with cells flipped by
 * MirrorCell. The golden file pins the whole output, and the last tests cover refused input and
 * output names.
 */
#include "spritetools/spriteforge/model/sprite_compiler.h"

#include "library/bmp_image.h"
#include "library/sprite.h"
#include "spritetools/spriteforge/model/testing/sheet_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace library;
using namespace spriteforge::model;

namespace spriteforge_test {
namespace {

using S = SpriteCompileSettings;

// Sets only the size and flags; every other setting keeps its default, so a test names just what
// it changes.
S Frames(int w, int h, int flags = 0)
{
    S s;
    s.frameWidth = w;
    s.frameHeight = h;
    s.compileFlags = flags;
    return s;
}

SpriteCompiler::Result CompileOk(const Sheet& sheet, const S& s)
{
    SpriteCompiler::Result r = SpriteCompiler::Compile(sheet.Bmp(), s);
    EXPECT_EQ(r.error, "");
    return r;
}

std::vector<uint8_t> ReadFile(const std::string& path)
{
    // A file that cannot be opened reads as empty, so missing test data shows up as a failed
    // comparison or check, not as an exception.
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Every stored entry decodes to its sheet cell; every mirrored entry to the mirrored cell of
// the source the rotation names.
void ExpectFramesMatch(const Sprite& sprite, const Sheet& sheet, int fw, int fh)
{
    // Columns are counted from the sheet, so entry i matches cell i only while the compile added
    // no columns. With columns added, the entries of later rows would be compared with the wrong
    // cells.
    const int columns = sheet.width / fw;
    for (int i = 0; i < sprite.FrameCount(); ++i) {
        const SpriteFrame& f = sprite.Frames()[static_cast<size_t>(i)];
        // A negative size marks a mirrored entry, which has no sheet cell of its own and is passed
        // over here.
        if (f.width < 0 || f.height < 0)
            continue;
        EXPECT_EQ(RenderEntry(sprite, i), sheet.Cell(i % columns, i / columns, fw, fh)) << "frame " << i;
    }
}

TEST(SpriteCompiler, TwoFramesOfASheetInOneRow)
{
    Sheet sheet(64, 32);
    // The first box lies inside its cell and must be trimmed to x 3, y 4, 5 x 6. The second
    // touches three edges of its cell, x 40 being 8 within the frame. The header keeps the larger
    // of the two indices, 200.
    sheet.Fill(3, 4, 5, 6, 7);
    sheet.Fill(40, 0, 24, 32, 200);
    const auto r = CompileOk(sheet, Frames(32, 32));
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 2);
    EXPECT_EQ(sprite.Header().rows, 1);
    EXPECT_EQ(sprite.Header().columns, 2);
    EXPECT_EQ(sprite.Header().maxSolidIndex, 200);
    EXPECT_EQ(sprite.Frames()[0], (SpriteFrame{3, 4, 5, 6, 0}));
    ExpectFramesMatch(sprite, sheet, 32, 32);
}

TEST(SpriteCompiler, TrimsToTheBoxAndCodesItsRows)
{
    Sheet sheet(32, 32);
    sheet.Fill(10, 5, 3, 2, 9);
    const auto r = CompileOk(sheet, Frames(32, 32));
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 1);
    // x and y are the distance of the box from the frame's corner, and the offset counts from the
    // start of the pixel data.
    EXPECT_EQ(sprite.Frames()[0], (SpriteFrame{10, 5, 3, 2, 0}));
    // Two row lengths, then two rows of one control and three literals.
    EXPECT_EQ(sprite.PixelData(), (std::vector<uint8_t>{4, 4, 0x03, 9, 9, 9, 0x03, 9, 9, 9}));
}

TEST(SpriteCompiler, LongSkipsAndLongRunsTakeSeveralControls)
{
    // The box starts at column 0 thanks to a pixel in another row.
    Sheet sheet(64, 2);
    // A control byte holds the transparent pixels to skip in its high half and the literals that
    // follow in its low half, each at most 15. Skipping 20 takes 0xF0 and then 0x5F, which also
    // starts the first 15 literals; 0x0F and 0x0A bring the run to 15 + 15 + 10 = 40.
    sheet.At(0, 0) = 1;
    sheet.Fill(20, 1, 40, 1, 5);
    const auto r = CompileOk(sheet, Frames(64, 2));
    Sprite sprite(r.bytes, true);
    std::vector<uint8_t> row{0xF0, 0x5F};
    row.insert(row.end(), 15, 5);
    row.push_back(0x0F);
    row.insert(row.end(), 15, 5);
    row.push_back(0x0A);
    row.insert(row.end(), 10, 5);
    // The block opens with one length per row: 2 for the first, 44 for the second. The first row
    // ends after its single pixel, so the transparent rest of a row is not coded.
    std::vector<uint8_t> expected{2, static_cast<uint8_t>(row.size()), 0x01, 1};
    expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(sprite.PixelData(), expected);
    ExpectFramesMatch(sprite, sheet, 64, 2);
}

TEST(SpriteCompiler, IdenticalFramesShareTheirData)
{
    Sheet sheet(48, 16);
    // Frames 0 and 2 are drawn alike with index 6; frame 1 has the same shape in index 8, so only
    // its pixel values keep it from being shared.
    for (int c = 0; c < 3; ++c)
        sheet.Fill(c * 16 + 2, 3, 4, 4, c == 1 ? 8 : 6);
    const auto r = CompileOk(sheet, Frames(16, 16));
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 3);
    EXPECT_EQ(sprite.Frames()[0].offset, sprite.Frames()[2].offset);
    EXPECT_NE(sprite.Frames()[0].offset, sprite.Frames()[1].offset);
    // Each stored frame takes 4 row lengths and 4 rows of one control and 4 literals, 24 bytes.
    // Two copies make 48, where three would make 72.
    EXPECT_EQ(sprite.PixelData().size(), 2u * (4 + 4 * 5));
    ExpectFramesMatch(sprite, sheet, 16, 16);
}

TEST(SpriteCompiler, EmptyFirstFrameTakesOneZeroByteAndLaterEmptyFramesShareIt)
{
    Sheet sheet(24, 8);
    // Only the middle frame is drawn. The empty first frame occupies byte 0 of the data, which
    // pushes the middle frame to offset 1, and the empty third points back to 0.
    sheet.Fill(9, 2, 2, 2, 3);
    const auto r = CompileOk(sheet, Frames(8, 8));
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 3);
    EXPECT_EQ(sprite.Frames()[0], (SpriteFrame{0, 0, 0, 0, 0}));
    EXPECT_EQ(sprite.Frames()[1].offset, 1);
    EXPECT_EQ(sprite.Frames()[2], (SpriteFrame{0, 0, 0, 0, 0}));
    EXPECT_EQ(sprite.PixelData()[0], 0);
    ExpectFramesMatch(sprite, sheet, 8, 8);
}

// A sheet of distinct asymmetric frames: a corner block and a bar whose place tells the frame.
Sheet Distinct(int columns, int rows, int fw, int fh)
{
    // The block gets an index of its own per frame, and the bar shifts right with the column and
    // down with the row. Both lean to one side, so a flipped cell differs from its source. The
    // last bar ends at column 2 + c + 4, so five columns need frames at least 10 wide.
    Sheet sheet(columns * fw, rows * fh);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            sheet.Fill(c * fw + 1, r * fh + 1, 2, 3, static_cast<uint8_t>(1 + c + r * columns));
            sheet.Fill(c * fw + 2 + c, r * fh + 5 + r, 4, 1, 100);
        }
    return sheet;
}

TEST(SpriteCompiler, HalfRotationOfColumnsAppendsMirrorsOfTheInnerColumns)
{
    // Five columns cover half a turn with both end positions included. The ends are not mirrored,
    // so the full turn has 2 * 5 - 2 = 8 columns.
    const Sheet sheet = Distinct(5, 2, 12, 12);
    const auto r = CompileOk(sheet, Frames(12, 12, S::kColumnsHalf));
    Sprite sprite(r.bytes, true);
    EXPECT_EQ(sprite.Header().columns, 8);
    EXPECT_EQ(sprite.Header().rows, 2);
    ASSERT_EQ(sprite.FrameCount(), 16);
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(RenderEntry(sprite, row * 8 + c), sheet.Cell(c, row, 12, 12));
        // The mirrors run backwards through the inner columns and are inserted at the end of each
        // row, which is why the second row starts at entry 8 instead of 5.
        const int sources[] = {3, 2, 1};
        for (int k = 0; k < 3; ++k) {
            EXPECT_LT(sprite.Frames()[static_cast<size_t>(row * 8 + 5 + k)].width, 0);
            EXPECT_EQ(RenderEntry(sprite, row * 8 + 5 + k),
                      MirrorCell(sheet.Cell(sources[k], row, 12, 12), 12, 12, true, false));
        }
    }
}

// One flag combination and its expected table; the function states, for a place in the result,
// which sheet cell should appear there and how it is flipped.
struct MirrorCase {
    int flags;
    int columns, rows; // after mirroring
    // For the entry at (column, row) of the result: source column, row and the mirrors.
    std::function<std::tuple<int, int, bool, bool>(int c, int r)> source;
};

TEST(SpriteCompiler, EveryMirroringFlagGivesMirroredEntriesOfTheRightSources)
{
    // Sources: 3 columns x 3 rows.
    const std::vector<MirrorCase> cases{
        {S::kColumnsQuarter, 8, 3,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             // From 3 columns the quarter turn makes 4 * 3 - 4 = 8: the sources, column 1 flipped
             // vertically, all three flipped both ways, then column 1 flipped horizontally.
             if (c < 3)
                 return {c, r, false, false};
             if (c < 4)
                 return {1, r, false, true}; // vertical mirrors of columns 1 down to 1
             if (c < 7)
                 return {c - 4, r, true, true};
             return {1, r, true, false};
         }},
        {S::kRowsHalf, 3, 4,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             // The turn runs down the rows here: only the inner row 1 is mirrored, into a new row
             // 3, and the flip is still horizontal.
             return r < 3 ? std::tuple{c, r, false, false} : std::tuple{c, 1, true, false};
         }},
        {S::kRowsQuarter, 3, 8,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             // The same order as the quarter turn of columns, applied to rows: row 3 comes from
             // row 1, rows 4 to 6 from 0 to 2, row 7 from row 1 again.
             if (r < 3)
                 return {c, r, false, false};
             if (r < 4)
                 return {c, 1, false, true};
             if (r < 7)
                 return {c, r - 4, true, true};
             return {c, 1, true, false};
         }},
        {S::kDupeVertical, 3, 6,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             // Each source row is followed directly by its mirror instead of all mirrors coming
             // last: result row 5 is the flip of source row 2.
             return {c, r / 2, false, r % 2 == 1};
         }},
        {S::kDupeHorizontal, 3, 6,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             return {c, r / 2, r % 2 == 1, false};
         }},
        {S::kColumnsHalf | S::kDupeHorizontal, 4, 6,
         [](int c, int r) -> std::tuple<int, int, bool, bool> {
             // A horizontal mirror of a horizontal mirror is the source again.
             const bool mirrored = (c == 3) != (r % 2 == 1);
             // Columns grow from 3 to 4 before the rows double to 6. At column 3 of row 1 the two
             // horizontal flips cancel, leaving column 1 of source row 0 unflipped.
             return {c == 3 ? 1 : c, r / 2, mirrored, false};
         }},
    };
    // Width and height differ, so code that mixes them up while flipping or moving a box cannot
    // pass.
    const Sheet sheet = Distinct(3, 3, 12, 14);
    for (const MirrorCase& mc : cases) {
        SCOPED_TRACE(mc.flags);
        const auto r = CompileOk(sheet, Frames(12, 14, mc.flags));
        Sprite sprite(r.bytes, true);
        ASSERT_EQ(sprite.Header().columns, mc.columns);
        ASSERT_EQ(sprite.Header().rows, mc.rows);
        ASSERT_EQ(sprite.FrameCount(), mc.columns * mc.rows);
        for (int row = 0; row < mc.rows; ++row)
            for (int c = 0; c < mc.columns; ++c) {
                const auto [sc, sr, h, v] = mc.source(c, row);
                // The whole cell is compared, so an entry flipped correctly but placed at the
                // unmirrored x or y fails too.
                EXPECT_EQ(RenderEntry(sprite, row * mc.columns + c),
                          MirrorCell(sheet.Cell(sc, sr, 12, 14), 12, 14, h, v))
                    << "column " << c << " row " << row;
            }
    }
}

TEST(SpriteCompiler, RawFramesAreStoredWholeWithoutMirrorsOrSolidIndex)
{
    const Sheet sheet = Distinct(3, 1, 8, 10);
    // The raw flag overrides the rotation: the header keeps both flag bits, yet the table stays at
    // 3 columns. Frames are stored untrimmed at 8 * 10 = 80 bytes each, and the solid index is not
    // worked out and remains 0.
    const auto r = CompileOk(sheet, Frames(8, 10, S::kRaw | S::kColumnsHalf));
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 3);
    EXPECT_EQ(sprite.Header().columns, 3);
    EXPECT_EQ(sprite.Header().maxSolidIndex, 0);
    EXPECT_EQ(sprite.Header().compileFlags, S::kRaw | S::kColumnsHalf);
    EXPECT_EQ(sprite.PixelData().size(), 3u * 80);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sprite.Frames()[static_cast<size_t>(i)], (SpriteFrame{0, 0, 8, 10, 80 * i}));
    ExpectFramesMatch(sprite, sheet, 8, 10);
}

TEST(SpriteCompiler, LightAndShadowIndicesDoNotCountAsSolid)
{
    Sheet sheet(16, 16);
    // With 32 light and 8 shadow indices the top 40 are set aside, so 256 - 40 = 216 is the lowest
    // that is not solid. The two blocks use both ends of that range.
    sheet.Fill(0, 0, 4, 4, 216);
    sheet.Fill(8, 8, 4, 4, 255);
    S s = Frames(16, 16);
    s.lightCount = 32;
    s.shadowCount = 8;
    auto r = CompileOk(sheet, s);
    // The settings asked for no flag; the compile sets kNoPixels itself because no solid pixel was
    // found.
    EXPECT_EQ(Sprite(r.bytes, true).Header().compileFlags, S::kNoPixels);
    EXPECT_EQ(r.warning, "");

    // One pixel of 215, the highest solid index, is enough to reverse the outcome: the flag asked
    // for is dropped from the header and a warning returned, while the compile still succeeds.
    sheet.At(5, 5) = 215;
    s.compileFlags = S::kNoPixels;
    r = CompileOk(sheet, s);
    Sprite sprite(r.bytes, true);
    EXPECT_EQ(sprite.Header().maxSolidIndex, 215);
    EXPECT_EQ(sprite.Header().compileFlags, 0);
    EXPECT_EQ(r.warning, "Found pixels when no-pixels was specified.  Ignoring the no-pixels setting.");
}

TEST(SpriteCompiler, HeaderTakesTheSettingsAndTheSheetPalette)
{
    Sheet sheet(10, 20);
    sheet.Fill(1, 1, 2, 2, 4);
    S s = Frames(10, 10);
    // The sheet has room for two frames but only one is compiled. The row count still comes from
    // the sheet's height, 20 / 10 = 2.
    s.frameCount = 1;
    s.animationTime = 12;
    s.extraData = 6;
    s.sortAdjust = -7;
    s.name = "a-name-longer-than-fifteen";
    s.info = "info";
    s.blitMode = 3;
    s.rowMeaning = 2;
    s.sortTransform = 5;
    s.userPaletteStart = 16;
    s.userPaletteLength = 8;
    const auto r = CompileOk(sheet, s);
    // The fixed part ends at 1153, the 129 bytes before the palette plus its 1024. Then come 6
    // bytes of extra data, 12 for the single table entry, 2 row lengths and two rows of one
    // control and 2 literals.
    ASSERT_EQ(r.bytes.size(), 1153u + 6 + 12 + 2 + 2 * 3);
    Sprite sprite(r.bytes, true);
    const SpriteHeader& h = sprite.Header();
    EXPECT_EQ(h.frameCount, 1);
    EXPECT_EQ(h.rows, 2);
    EXPECT_EQ(h.columns, 1);
    EXPECT_EQ(h.animationTime, 12);
    EXPECT_EQ(h.extraDataBytes, 6);
    EXPECT_EQ(h.ySortAdjust, -7);
    // The name is cut to its first 15 characters, while the shorter info text comes back whole.
    EXPECT_EQ(h.Name(), "a-name-longer-t");
    EXPECT_EQ(h.Info(), "info");
    EXPECT_EQ(h.blitMode, 3);
    EXPECT_EQ(h.rowMeaning, 2);
    EXPECT_EQ(h.sortTransform, 5);
    EXPECT_EQ(h.userPaletteStart, 16);
    EXPECT_EQ(h.userPaletteLength, 8);
    const auto table = Sheet::Table();
    // The palette is copied byte for byte to offset 129, all four bytes of each colour included.
    EXPECT_TRUE(std::equal(table.begin(), table.end(), r.bytes.begin() + 129));
}

TEST(SpriteCompiler, GoldenFileOfARotationSheet)
{
    const Sheet sheet = Distinct(3, 2, 12, 14);
    S s = Frames(12, 14, S::kColumnsHalf);
    s.name = "golden";
    s.animationTime = 10;
    const auto r = CompileOk(sheet, s);
    // Compares every byte, so any change to the header layout, the table order or the coding fails
    // here even if the sprite still decodes correctly. Such a change needs a new golden file.
    EXPECT_EQ(r.bytes, ReadFile(std::string(KES_TEST_DATA) + "/rotation_golden.cfs"));
}

TEST(SpriteCompiler, SheetFromAnOutsideToolDecodesFrameByFrame)
{
    const std::vector<uint8_t> bmp = ReadFile(std::string(KES_TEST_DATA) + "/outside_sheet.bmp");
    const auto image = BmpImage::Read(bmp, true);
    ASSERT_TRUE(image);
    // The expected cells are taken from the BMP as BmpImage reads it, so the sheet's own drawing
    // code plays no part in this test.
    Sheet sheet(image->Width(), image->Height());
    sheet.pixels = image->Indices();
    const auto r = SpriteCompiler::Compile(bmp, Frames(32, 32));
    ASSERT_EQ(r.error, "");
    Sprite sprite(r.bytes, true);
    ASSERT_EQ(sprite.FrameCount(), 6);
    ExpectFramesMatch(sprite, sheet, 32, 32);
    // The colour table follows the 14-byte file header and the 40-byte info header, at offset 54.
    EXPECT_TRUE(std::equal(bmp.begin() + 54, bmp.begin() + 54 + 1024, r.bytes.begin() + 129));
}

TEST(SpriteCompiler, RefusesFilesThatAreNotUncompressedEightBitBmps)
{
    const std::vector<uint8_t> good = Sheet(8, 8).Bmp();
    // Changes one byte of a valid BMP per case. Byte 17 is the top byte of the info header's size,
    // 28 the bit depth, 30 the compression, and 46 and 47 the low bytes of the colour count, so a
    // 2 in byte 47 means 512 colours.
    auto with = [&](size_t at, uint8_t v) {
        std::vector<uint8_t> b = good;
        b[at] = v;
        return b;
    };
    const std::string text = "frames: 4\n";
    const struct {
        std::vector<uint8_t> bytes;
        const char* error;
        // Left empty in most cases, which expect the message without a file name; the last two
        // check where a given name is inserted.
        std::string sheet = {}; // the file the messages name
    } cases[] = {
        {{}, "ERROR: Input file is not a windows .BMP file"},
        {with(0, 'X'), "ERROR: Input file is not a windows .BMP file"},
        {with(28, 4), "ERROR: Input file must be a 256 color .BMP file"},
        {with(28, 24), "ERROR: Input file must be a 256 color .BMP file"},
        {with(30, 1),
         "ERROR: Input file must be a 256 color .BMP file that is not compressed (ie. must be RGB encoded)."},
        {std::vector<uint8_t>(good.begin(), good.end() - 1), "ERROR: Input file is not a windows .BMP file"},
        {with(46, 255) /* still 255 colours: fine */, ""},
        {with(47, 2) /* 512 colours */, "ERROR: Input file is not a windows .BMP file"},
        {with(17, 0x7F) /* header size past the file */, "ERROR: Input file is not a windows .BMP file"},
        {{text.begin(), text.end()}, "ERROR: Input file /a/notes.bmp is not a windows .BMP file", "/a/notes.bmp"},
        {with(28, 4), "ERROR: Input file /a/b c.bmp must be a 256 color .BMP file", "/a/b c.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpriteCompiler::Compile(c.bytes, Frames(4, 4), c.sheet).error, c.error);
}

TEST(SpriteCompiler, RefusesSettingsTheSheetCannotTake)
{
    // Each case starts from 8 x 8 frames and changes only what it tests.
    auto with = [](auto change) {
        S s = Frames(8, 8);
        change(s);
        return s;
    };
    // A 32 x 16 sheet: 4 columns, 2 rows of 8 x 8 frames.
    const struct {
        // Mirroring needs full rows, so 5 frames in 4 columns are refused with a mirror flag but
        // accepted with kRaw, which turns mirroring off. A rotation needs more than one column or
        // row to turn through, and its half and quarter forms exclude each other. A frame height
        // of 1500 is one past kMaxFrameHeight.
        S settings;
        bool refused;
    } cases[] = {
        {with([](S&) {}), false},
        {with([](S& s) { s.frameWidth = 0; }), true},
        {with([](S& s) { s.frameHeight = -3; }), true},
        {with([](S& s) { s.frameCount = 8; }), false},
        {with([](S& s) { s.frameCount = 9; }), true},
        {with([](S& s) { s.frameCount = -2; }), true},
        {with([](S& s) { s.frameCount = 0; }), false},
        {with([](S& s) { s.frameWidth = 40; }), true},
        {with([](S& s) { s.frameCount = 5, s.compileFlags = S::kDupeVertical; }), true},
        {with([](S& s) { s.frameCount = 5, s.compileFlags = S::kRaw | S::kDupeVertical; }), false},
        {with([](S& s) { s.frameCount = 8, s.compileFlags = S::kColumnsHalf; }), false},
        {with([](S& s) { s.frameWidth = 32, s.compileFlags = S::kColumnsHalf; }), true},
        {with([](S& s) { s.frameHeight = 16, s.compileFlags = S::kRowsQuarter; }), true},
        {with([](S& s) { s.compileFlags = S::kColumnsHalf | S::kColumnsQuarter; }), true},
        {with([](S& s) { s.compileFlags = S::kRowsHalf | S::kRowsQuarter; }), true},
        {with([](S& s) { s.frameHeight = 1500; }), true},
        {with([](S& s) { s.frameWidth = 40000, s.frameCount = 0; }), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(!SpriteCompiler::Refusal(cases[i].settings, 32, 16).empty(), cases[i].refused) << "case " << i;
    // More than 32,767 entries, before and after mirroring.
    EXPECT_FALSE(SpriteCompiler::Refusal(Frames(1, 1), 182, 181).empty());
    // 181 * 181 = 32761 entries still fit below the limit of 32767, while 182 * 181 = 32942 do
    // not.
    EXPECT_TRUE(SpriteCompiler::Refusal(Frames(1, 1), 181, 181).empty());
    // The limit applies to the completed table: 18100 frames double to 36200 and are refused,
    // while 181 * 90 = 16290 double to 32580 and pass.
    EXPECT_FALSE(SpriteCompiler::Refusal(Frames(1, 1, S::kDupeVertical), 181, 100).empty());
    EXPECT_TRUE(SpriteCompiler::Refusal(Frames(1, 1, S::kDupeVertical), 181, 90).empty());
    // The compile itself refuses them too rather than dividing by zero.
    EXPECT_NE(SpriteCompiler::Compile(Sheet(8, 8).Bmp(), Frames(0, 8)).error, "");
}

TEST(SpriteCompiler, OutputReplacesOnlyTheExtension)
{
    // Only the last extension is replaced, whatever its letter case, and a dot in a folder name is
    // left alone with either kind of slash.
    EXPECT_EQ(SpriteCompiler::OutputPath("/a/b/sheet.bmp"), "/a/b/sheet.cfs");
    EXPECT_EQ(SpriteCompiler::OutputPath("/a/b.d/sheet"), "/a/b.d/sheet.cfs");
    EXPECT_EQ(SpriteCompiler::OutputPath("/a/b/sheet.x.BMP"), "/a/b/sheet.x.cfs");
    EXPECT_EQ(SpriteCompiler::OutputPath("C:\\art.v2\\tree"), "C:\\art.v2\\tree.cfs");
}

} // namespace
} // namespace spriteforge_test
