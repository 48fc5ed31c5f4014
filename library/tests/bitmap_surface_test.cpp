/*
 * Checks how BitmapSurface settles its size, format, memory and pixels, and how TileSurface cuts
 * an image into numbered cells. Images are built in memory from Picture, written to the test's own
 * folder by Write, and loaded against a display surface that supplies the pixel format. The pixels
 * are then compared with ImageColour put through RgbToPixel. Because a pixel's colour follows from
 * its coordinates, a load that is shifted or flipped shows up as a mismatch.
 */
#include "library/bitmap_surface.h"
#include "library/pixel_format.h"
#include "library/resource_module.h"
#include "library/tile_surface.h"
#include "library/testing/bmp_fixture.h"
#include "library/testing/surface_fixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <gtest/gtest.h>
#include <string>

using namespace library;

namespace {

class BitmapSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the path, so tests of this fixture do not share a
        // folder.
        dir_ = std::filesystem::temp_directory_path() /
            ("bitmap_surface_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left behind.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const auto path = dir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a loader.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    std::filesystem::path dir_;
    TestSurface display_{64, 48, kPixelFormat565};
};

// A 24-bit image whose pixel (x, y) is this colour.
uint32_t ImageColour(int x, int y)
{
    // Packs 0xRRGGBB: (2, 1) gives red 40, green 30 and blue 186, or 0x281EBA. Coordinates up to
    // (9, 6), the largest used here, keep the parts at or below 180, 180 and 200, so none spills
    // into its neighbour.
    return static_cast<uint32_t>((x * 20) << 16 | (y * 30) << 8 | (200 - x * 7));
}

BmpFixture Picture(int w, int h)
{
    BmpFixture b;
    b.width = w;
    b.height = h;
    b.pixel = ImageColour;
    return b;
}

} // namespace

TEST_F(BitmapSurfaceTest, BlankSurfacesTakeTheDisplaysFormatAndMemory)
{
    struct Case {
        int width, height;
        bool systemMemory;
        int format;
        int expectedWidth, expectedHeight;
        // Can be true although systemMemory is false: 65 wide or 49 high exceeds the 64 by 48
        // display, while exactly 64 by 48 does not.
        bool inSystemMemory;
    };
    const Case cases[] = {
        {20, 10, false, kPixelFormat565, 20, 10, false},
        {20, 10, true, kPixelFormat555, 20, 10, true},
        {65, 10, false, kPixelFormat565, 65, 10, true}, // wider than the display
        {10, 49, false, kPixelFormat565, 10, 49, true}, // taller
        {64, 48, false, kPixelFormat32, 64, 48, false},
        {0, -3, false, kPixelFormat565, 1, 1, false}, // at least one pixel each way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TestSurface display(64, 48, c.format);
        BitmapSurface s(&display.surface, c.width, c.height, c.systemMemory);
        EXPECT_EQ(s.Width(), c.expectedWidth);
        EXPECT_EQ(s.Height(), c.expectedHeight);
        EXPECT_EQ(s.PixelFormat(), c.format);
        EXPECT_EQ(s.InSystemMemory(), c.inSystemMemory);
        EXPECT_EQ(s.GetClipRect(), (Rect{0, 0, c.expectedWidth, c.expectedHeight}));
        EXPECT_FALSE(s.Restore()); // memory is never lost
    }
}

TEST_F(BitmapSurfaceTest, LoadsTheFileOrElseTheResource)
{
    const std::vector<uint8_t> file = Picture(6, 4).Build();
    BmpFixture resource = Picture(3, 5);
    // A bitmap resource starts at the info header, without the file header that a .bmp file has.
    resource.fileHeader = false;
    // Runs the colours backwards, so (0, 0) is ImageColour(5, 4), and pixels from the file cannot
    // pass for those of the resource.
    resource.pixel = [](int x, int y) { return ImageColour(5 - x, 4 - y); };
    const std::vector<uint8_t> resourceBytes = resource.Build();
    ResourceModule module;
    // 0x10007, 7 and 0x30007 share the low 16 bits 0x0007, so both of those lookups find this
    // entry and 8 does not.
    module.Add("BITMAP", 0x10007, resourceBytes);
    const std::string path = Write("Picture.bmp", file);
    // One byte short. The case that uses it also offers resource 7 and still expects 1 by 1: a
    // file that exists but cannot be loaded does not fall back to the resource.
    const std::string damaged = Write("damaged.bmp", std::vector<uint8_t>(file.begin(), file.end() - 1));

    struct Case {
        const char* name;
        std::string path;
        const ResourceModule* module;
        int id;
        int width, height;
        bool fromFile;
    };
    const Case cases[] = {
        {"the file", path, &module, 7, 6, 4, true},
        {"the file, named in other letter case", (dir_ / "PICTURE.BMP").string(), nullptr, 0, 6, 4, true},
        {"a missing file: the resource", (dir_ / "missing.bmp").string(), &module, 7, 3, 5, false},
        {"no path: the resource by its id's low 16 bits", "", &module, 0x30007, 3, 5, false},
        {"neither", (dir_ / "missing.bmp").string(), nullptr, 7, 1, 1, false},
        {"a resource that is not there", "", &module, 8, 1, 1, false},
        {"a damaged file", damaged, &module, 7, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position -1, -1 picks no key pixel, which is why ColorKeyLow is expected to stay -1.
        BitmapSurface s(&display_.surface, c.module, c.id, c.path, -1, -1, nullptr, false);
        // A wrong size ends the test here, before the loop reads coordinates the surface may not
        // have.
        ASSERT_EQ(s.Width(), c.width);
        ASSERT_EQ(s.Height(), c.height);
        EXPECT_EQ(s.ColorKeyLow(), -1);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                uint32_t expected = 0;
                // A width of 1 marks the cases where nothing was loaded; their single pixel is 0.
                if (c.width > 1)
                    expected = RgbToPixel(kPixelFormat565, c.fromFile ? ImageColour(x, y) : ImageColour(5 - x, 4 - y));
                EXPECT_EQ(s.GetPixel(x, y), expected) << x << ", " << y;
            }
    }
}

TEST_F(BitmapSurfaceTest, SurfacesLargerThanABufferMayHoldAreBlank)
{
    // A 1-bit image 1,100,000,000 pixels wide and one row high: 137.5 MB of pixels, a sparse file.
    constexpr int kWide = 1'100'000'000;
    BmpFixture header = Picture(8, 1);
    header.bitCount = 1;
    header.table = {0x000000, 0xFFFFFF};
    std::vector<uint8_t> bytes = header.Build();
    // Eight pixels at 1 bit fill one byte, and BMP rows are padded to 4 bytes, so the pixels begin
    // 4 bytes before the end.
    const size_t pixelsAt = bytes.size() - 4;
    // Overwrites the little-endian width field, which follows the 14-byte file header and the
    // 4-byte size of the info header.
    for (int i = 0; i < 4; ++i)
        bytes[18 + i] = static_cast<uint8_t>(static_cast<uint32_t>(kWide) >> (8 * i));
    bytes.resize(pixelsAt);
    const std::string wide = Write("wide.bmp", bytes);
    // Rows are whole 32-bit words: (1,100,000,000 + 31) / 32 * 4 = 137,500,000 bytes. The file is
    // as long as its header promises, so a refusal cannot come from missing pixels.
    std::filesystem::resize_file(wide, pixelsAt + (kWide + 31) / 32 * 4);
    const std::string small = Write("small.bmp", Picture(2, 2).Build());
    const Rect hugePart{0, 0, kWide, 1};

    struct Case {
        const char* name;
        int format;
        std::string path;
        const Rect* source;
        int width, height; // asked for a blank surface
    };
    // The last case is 16384 * 4 = 65,536 bytes a row, and 16385 rows make 1 GiB plus one row.
    const Case cases[] = {
        {"the wide image", kPixelFormat565, wide, nullptr, 0, 0},
        {"a source rectangle that wide", kPixelFormat565, small, &hugePart, 0, 0},
        {"a blank surface that wide", kPixelFormat32, "", nullptr, kWide, 1},
        {"a blank surface past 1 GiB", kPixelFormat32, "", nullptr, 16384, 16385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface display(64, 48, c.format);
        std::unique_ptr<BitmapSurface> s;
        if (c.path.empty())
            s = std::make_unique<BitmapSurface>(&display.surface, c.width, c.height, false);
        else
            s = std::make_unique<BitmapSurface>(&display.surface, nullptr, 0, c.path, 0, 0, c.source, false);
        EXPECT_EQ(s->Width(), 1);
        EXPECT_EQ(s->Height(), 1);
        ASSERT_NE(s->Buffer(), nullptr);
        EXPECT_EQ(s->Buffer()->Width(), 1);
        EXPECT_EQ(s->GetPixel(0, 0), 0u);
        // The flag goes by the 1 by 1 size that is left, not by the size asked for, which is
        // larger than the display.
        EXPECT_FALSE(s->InSystemMemory());
    }
}

TEST_F(BitmapSurfaceTest, SourceRectanglesAndColourKeys)
{
    const std::string path = Write("p.bmp", Picture(6, 4).Build());
    // Part of the image from (2, 1); what lies past its edge stays blank.
    const Rect part{2, 1, 7, 3};
    // The rectangle is left, top, right, bottom, so the surface is 7 - 2 = 5 by 3 - 1 = 2. Columns
    // 0 to 3 show image columns 2 to 5; column 4 would need column 6, which a 6-pixel-wide image
    // lacks.
    BitmapSurface s(&display_.surface, nullptr, 0, path, 1, 0, &part, false);
    ASSERT_EQ(s.Width(), 5);
    ASSERT_EQ(s.Height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(s.GetPixel(x, y), x + 2 < 6 ? RgbToPixel(kPixelFormat565, ImageColour(x + 2, y + 1)) : 0u)
                << x << ", " << y;
    // The key is the pixel at (1, 0) of the surface.
    const int32_t key = static_cast<int32_t>(RgbToPixel(kPixelFormat565, ImageColour(3, 1)));
    EXPECT_EQ(s.ColorKeyLow(), key);
    EXPECT_EQ(s.ColorKeyHigh(), key);
    TestSurface target(5, 2, kPixelFormat565);
    target.Fill(0x1234);
    // The pixel at (1, 0) matches the key and is skipped, leaving the fill value, while (0, 0) is
    // drawn over it.
    target.surface.Draw(0, 0, s, nullptr, 1, nullptr);
    EXPECT_EQ(target.At(1, 0), 0x1234u);
    EXPECT_EQ(target.At(0, 0), s.GetPixel(0, 0));

    // An 8-bit surface keeps an 8-bit image's indices and takes its colours.
    BmpFixture indexed = Picture(4, 2);
    indexed.bitCount = 8;
    indexed.table.resize(256);
    for (uint32_t i = 0; i < 256; ++i)
        indexed.table[i] = i % 3 == 0 ? 0x102030 : i << 8; // colours repeat: indices must not merge
    // The indices are 0, 3, 6 up to 21, all multiples of 3 and so all the same colour 0x102030.
    // Matching by colour would turn them into one index.
    indexed.pixel = [](int x, int y) { return static_cast<uint32_t>(x * 3 + y * 12); };
    const std::string path8 = Write("i.bmp", indexed.Build());
    TestSurface display8(64, 48, kPixelFormat8);
    BitmapSurface table(&display8.surface, nullptr, 0, path8, -1, -1, nullptr, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(table.GetPixel(x, y), static_cast<uint32_t>(x * 3 + y * 12));
    // 5 is not a multiple of 3, so its entry has a colour of its own that shows the image's table
    // was taken over.
    EXPECT_EQ(table.Buffer()->Palette()[5], 5u << 8);
}

TEST_F(BitmapSurfaceTest, TilesDrawCellsByNumber)
{
    BmpFixture b = Picture(10, 7); // 3 columns and 2 rows of 3 x 3 cells, with a ragged edge
    const std::string path = Write("t.bmp", b.Build());
    TileSurface tiles(3, 3, &display_.surface, nullptr, 0, path, -1, -1, nullptr, false);
    // 10 / 3 and 7 / 3 round down; the last pixel column and row belong to no cell.
    EXPECT_EQ(tiles.Columns(), 3);
    EXPECT_EQ(tiles.Rows(), 2);
    EXPECT_EQ(tiles.CellCount(), 6);
    struct Case {
        int n;
        bool centre;
        int column, row; // -1: nothing drawn
        int x, y;        // where the cell lands
    };
    // Cells count along the rows: 5 is column 5 % 3 = 2, row 5 / 3 = 1. Centring moves the corner
    // back by 3 / 2 = 1, from 4 to 3. The last cell is 5, so 6 and -1 draw nothing.
    const Case cases[] = {
        {0, false, 0, 0, 4, 4},   {4, false, 1, 1, 4, 4},    {5, true, 2, 1, 3, 3}, // centred on (4, 4)
        {6, false, -1, -1, 0, 0}, {-1, false, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        TestSurface target(12, 12, kPixelFormat565);
        // No cell pixel can equal this value, since blue is at least 200 - 8 * 7 = 144, far above
        // 1 even in 5 bits. Count therefore tells drawn pixels from untouched ones.
        target.Fill(0x0001);
        tiles.DrawCell(c.n, target.surface, 4, 4, 0, c.centre, nullptr);
        if (c.column < 0) {
            EXPECT_EQ(target.Count(0x0001), 144);
            continue;
        }
        EXPECT_EQ(target.Count(0x0001), 144 - 9);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(target.At(c.x + i, c.y + j),
                          RgbToPixel(kPixelFormat565, ImageColour(c.column * 3 + i, c.row * 3 + j)));
    }
    // A cell size of 0 holds no cells.
    TileSurface none(0, 3, &display_.surface, 30, 30, false);
    EXPECT_EQ(none.CellCount(), 0);
    TestSurface target(4, 4, kPixelFormat565);
    none.DrawCell(0, target.surface, 0, 0, 0, false, nullptr);
    // There is no Fill here: a new buffer holds zeros, and all 4 * 4 of them must remain.
    EXPECT_EQ(target.Count(0), 16);
}
