#include "editor/model/map_renderer.h"
#include "editor/model/tests/displayed_map_fixture.h"

#include <random>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

using platform::testing_support::ReadAll;

class MapRenderTest : public DisplayedMapTest {
protected:
    uint32_t Shown(int x, int y) const { return presenter.Picture()->ReadPixel(x, y); }
    uint32_t Pixel(uint32_t rgb) const { return RgbToPixel(format, rgb); }
    // The grass pattern's pixel at world pixel (x, y).
    uint32_t Grass(int x, int y) const { return Pixel(PatternColour(PatternIndex(x % 64, y % 48))); }
    void Fill(int left, int top, int right, int bottom, uint16_t floor)
    {
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                map.Tile(column, row).SetFloor(floor);
    }
    std::string Name(const char* what) const
    {
        return std::string(KES_TEST_DATA) + "/" + what + (format == kPixelFormat555 ? "_555.bin" : "_565.bin");
    }
    // The pixels of a rectangle of a buffer, row by row, little-endian.
    static std::string Dump(const PixelBuffer& buffer, int left, int top, int right, int bottom)
    {
        std::string out;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const uint32_t p = buffer.ReadPixel(x, y);
                out += static_cast<char>(p & 0xFF);
                out += static_cast<char>(p >> 8);
            }
        return out;
    }
    // The radar pixel of a grass tile: the mean of its 256 pixels' unpacked channels.
    uint32_t GrassAverage(int column, int row) const
    {
        int sums[3] = {};
        for (int y = row * 16; y < row * 16 + 16; ++y)
            for (int x = column * 16; x < column * 16 + 16; ++x) {
                int r, g, b;
                UnpackRgb(format, static_cast<uint16_t>(Grass(x, y)), r, g, b);
                sums[0] += r;
                sums[1] += g;
                sums[2] += b;
            }
        return PackRgb(format, sums[0] / 256, sums[1] / 256, sums[2] / 256);
    }
};

TEST_P(MapRenderTest, FloorPatternIsAlignedToTheWorldWhereverTheViewIs)
{
    Fill(0, 0, 40, 40, 2);
    for (auto [column, row] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{7, 5}, std::pair{3, 0}}) {
        renderer.Draw(column, row, false, false, false, false);
        for (int y = 0; y < kViewHeight; ++y)
            for (int x = 0; x < kViewWidth; ++x)
                ASSERT_EQ(Shown(x, y), Grass(column * 16 + x, row * 16 + y))
                    << "view at " << column << ", " << row << ", pixel " << x << ", " << y;
    }
}

TEST_P(MapRenderTest, TilesBeyondTheMapAreBlackAndFloorlessTilesKeepTheirSprite)
{
    Fill(2040, 2040, 2048, 2048, 1);
    map.Tile(2047, 2047).SetFloor(3000); // no such floor: nothing is drawn there
    renderer.Draw(2044, 2045, false, false, false, false);
    const uint32_t floor = Pixel(FixtureColour(5));
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) {
            const int column = 2044 + x / 16, row = 2045 + y / 16;
            if (column >= 2048 || row >= 2048) {
                ASSERT_EQ(Shown(x, y), 0u) << x << ", " << y;
            } else if (column != 2047 || row != 2047) {
                ASSERT_EQ(Shown(x, y), floor) << x << ", " << y;
            }
        }
}

TEST_P(MapRenderTest, OnlyWhatAScrollUncoversIsDrawnAgainUnlessASwitchChanges)
{
    Fill(0, 0, 40, 40, 1);
    renderer.Draw(0, 0, false, false, false, false);
    // Changed without a redraw mark: only newly uncovered tiles show the change.
    Fill(0, 0, 40, 40, 0);
    renderer.Draw(1, 0, false, false, false, false);
    const uint32_t before = Pixel(FixtureColour(5)), after = Pixel(FixtureColour(4));
    for (int x = 0; x < kViewWidth; ++x)
        ASSERT_EQ(Shown(x, 10), x < kViewWidth - 16 ? before : after) << x;
    // A switch change draws everything again.
    renderer.Draw(1, 0, false, false, false, true);
    EXPECT_EQ(Shown(40, 10), after);
    // So does a redraw mark.
    Fill(2, 2, 3, 3, 1);
    map.MarkTilesChanged(2, 2, 1, 1);
    renderer.Draw(1, 0, false, false, false, true);
    EXPECT_EQ(Shown(20, 40), before);
}

TEST_P(MapRenderTest, GridLinesEveryGridCellAndEveryFifthInTheSecondColour)
{
    const uint32_t ordinary = format == kPixelFormat555 ? 0x2204 : 0x4404;
    const uint32_t fifth = format == kPixelFormat555 ? 0x4010 : 0x8010;
    const struct {
        int column, row, width, height, startColumn, startRow;
        int lineX; // a vertical line at this view x, in the colour below
        uint32_t colour;
        int lineY; // a horizontal line at this view y (-1: none in view)
        uint32_t rowColour;
    } cases[] = {
        {28, 1, 30, 21, 0, 0, 32, ordinary, -1, 0},       // column 30
        {148, 20, 30, 21, 0, 0, 32, fifth, 16, ordinary}, // column 150, row 21
        {0, 0, 30, 21, 0, 0, 0, fifth, 0, fifth},         // column 0 and row 0
        {0, 0, 4, 3, 2, 1, 32, ordinary, 32, ordinary},   // start column 2: lines at columns 2 and 6
    };
    for (const auto& c : cases) {
        map.SetGridOptions(c.width, c.height, c.startColumn, c.startRow);
        renderer.Draw(c.column, c.row, false, false, false, true);
        for (int y = 0; y < kViewHeight; ++y) {
            if (y == c.lineY)
                continue;
            for (int x = 0; x < kViewWidth; ++x) {
                const bool vertical = (c.startColumn + c.column + x / 16) % c.width == 0 && x % 16 == 0;
                if (x == c.lineX) {
                    ASSERT_EQ(Shown(x, y), c.colour) << c.column << ": " << x << ", " << y;
                } else if (!vertical) {
                    ASSERT_EQ(Shown(x, y), Pixel(FixtureColour(4))) << c.column << ": " << x << ", " << y;
                }
            }
        }
        if (c.lineY >= 0) {
            EXPECT_EQ(Shown(c.lineX + 5, c.lineY), c.rowColour);
        }
    }
}

TEST_P(MapRenderTest, FlagOverlaysDrawTheirFlagsFrame)
{
    map.Tile(0, 0).SetPhysics(1);
    map.Tile(1, 0).SetPhysics(26);
    map.Tile(2, 0).SetVision(1);
    map.Tile(3, 0).SetPhysics(1);
    map.Tile(3, 0).SetVision(1);
    renderer.Draw(0, 0, true, true, false, false);
    const uint32_t floor = Pixel(FixtureColour(4));
    // Solid: an edge in the first level's red and every other row inside.
    EXPECT_EQ(Shown(0, 0), Pixel(0xFF2020));
    EXPECT_EQ(Shown(0, 5), Pixel(0xFF2020));
    EXPECT_EQ(Shown(5, 4), Pixel(0xFF2020));
    EXPECT_EQ(Shown(5, 5), floor);
    // Move right: an arrow along the middle.
    EXPECT_EQ(Shown(16 + 3, 7), Pixel(0xFF40FF));
    EXPECT_EQ(Shown(16 + 3, 1), floor);
    // Opaque: a blue frame and cross, drawn over the physics flag.
    EXPECT_EQ(Shown(32, 0), Pixel(0x4060FF));
    EXPECT_EQ(Shown(32 + 5, 5), Pixel(0x4060FF));
    EXPECT_EQ(Shown(48, 0), Pixel(0x4060FF));
    // Flag 0 has an empty frame: the floor shows.
    EXPECT_EQ(Shown(64 + 5, 5), floor);
    // Switched off, no overlay.
    renderer.Draw(0, 0, false, false, false, false);
    EXPECT_EQ(Shown(0, 0), floor);
    EXPECT_EQ(Shown(32, 0), floor);
}

TEST_P(MapRenderTest, ObjectsDrawOverFloorsUnderOverlaysLayerByLayerFromTheHighestMiddleDown)
{
    Fill(0, 0, 6, 4, 1);
    map.Tile(3, 1).SetPhysics(1);
    // Given out of drawing order: the layer-1 seven, the default and the rock of layer 0, whose
    // middles (y + half the cell) are 28 and 20.
    map.Objects().Insert(Object(62, 14, 2, 0, 1));
    map.Objects().Insert(Object(56, 20, 0));
    map.Objects().Insert(Object(40, 8, 1));
    // Raised 40 pixels: drawn 28 higher, framed where it stands.
    LevelObjectRecord raised = Object(8, 50, 2);
    raised.SetHeightFlag(true);
    raised.SetHeightOrPause(40);
    map.Objects().Insert(raised);
    renderer.Draw(0, 0, true, false, true, false);

    const uint32_t floor = Pixel(FixtureColour(5)), green = format == kPixelFormat555 ? 0x3E0 : 0x7E0;
    const uint32_t byDefault = Pixel(FixtureColour(1)), rock = Pixel(FixtureColour(2)), seven = Pixel(FixtureColour(3));
    const struct {
        int x, y;
        uint32_t colour;
    } expected[] = {
        {45, 13, rock},      // the rock's box: 44-67 x 12-27 (inset 4 in its 32 x 24 cell)
        {57, 21, byDefault}, // the default (56-71 x 20-35) over the rock
        {63, 15, seven},     // layer 1 (62-69 x 14-21) over both
        {64, 21, seven},
        {43, 15, green},           // the rock's frame, one pixel outside its box
        {66, 28, byDefault},       // the rock's frame is covered by the default drawn after it
        {70, 18, green},           // the seven's frame, drawn last
        {50, 16, Pixel(0xFF2020)}, // the solid flag's edge over the rock
        {50, 17, rock},            // and its open row
        {10, 24, seven},           // the raised seven at 8-15 x 22-29
        {10, 52, floor},           // not where it stands
        {7, 52, green},            // where its frame is
        {30, 40, floor},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Shown(e.x, e.y), e.colour) << e.x << ", " << e.y;

    // Without the frame switch, no frames.
    renderer.Draw(0, 0, true, false, false, false);
    EXPECT_EQ(Shown(43, 15), floor);
    EXPECT_EQ(Shown(7, 52), floor);
    EXPECT_EQ(Shown(45, 13), rock);
}

TEST_P(MapRenderTest, SmallMapViewMatchesItsGoldenPicture)
{
    Fill(0, 0, 6, 4, 2);
    Fill(1, 1, 3, 3, 1);
    map.Tile(4, 2).SetFloor(3);
    map.Tile(0, 3).SetPhysics(12);
    map.Tile(5, 0).SetVision(5);
    map.Tile(2, 2).SetPhysics(27);
    map.SetGridOptions(3, 2, 0, 0);
    map.Objects().Insert(Object(20, 6, 1, 2));
    map.Objects().Insert(Object(30, 14, 0, 0, 1));
    LevelObjectRecord raised = Object(70, 44, 2);
    raised.SetHeightFlag(true);
    raised.SetHeightOrPause(20);
    map.Objects().Insert(raised);
    renderer.Draw(0, 0, true, true, true, true);
    ExpectGolden(Name("view"), Dump(*presenter.Picture(), 0, 0, kViewWidth, kViewHeight));
}

TEST_P(MapRenderTest, RadarImageAveragesEachTileAndRedrawsOnlyChangedBlocks)
{
    Fill(100, 50, 110, 60, 1);
    map.Tile(101, 50).SetFloor(3); // "nr": black on the radar
    map.Tile(102, 50).SetFloor(2);
    renderer.BuildRadarImage();
    EXPECT_EQ(renderer.RadarRect(), (TileRect{100, 50, 110, 60}));
    const Surface& radar = *renderer.RadarImage();
    const PixelBuffer& pixels = *radar.Buffer();
    EXPECT_EQ(pixels.ReadPixel(100, 50), Pixel(FixtureColour(5)));
    EXPECT_EQ(pixels.ReadPixel(101, 50), 0u);
    EXPECT_EQ(pixels.ReadPixel(102, 50), GrassAverage(102, 50));
    EXPECT_FALSE(map.TileChanged(105, 55));

    // Only marked tiles are computed again.
    map.Tile(105, 55).SetFloor(2);
    map.Tile(106, 55).SetFloor(3);
    map.MarkTilesChanged(105, 55, 1, 1);
    EXPECT_TRUE(map.TileChanged(105, 55));
    renderer.BuildRadarImage();
    EXPECT_EQ(pixels.ReadPixel(105, 55), GrassAverage(105, 55));
    EXPECT_NE(GrassAverage(105, 55), GrassAverage(102, 50));
    EXPECT_EQ(pixels.ReadPixel(106, 55), Pixel(FixtureColour(5)));
    EXPECT_FALSE(map.TileChanged(105, 55));

    // Objects join their tiles' averages: the default sprite covers tile (100, 50) exactly, the
    // rock's box (24 x 16 at 1,656, 856) parts of four tiles from (103, 53) on.
    map.Objects().Insert(Object(1600, 800, 0));
    map.Objects().Insert(Object(1652, 852, 1));
    map.MarkTilesChanged(100, 50, 1, 1);
    map.MarkTilesChanged(103, 53, 3, 2);
    renderer.BuildRadarImage();
    EXPECT_EQ(renderer.RadarRect(), (TileRect{100, 50, 120, 70}));
    EXPECT_EQ(pixels.ReadPixel(100, 50), Pixel(FixtureColour(1)));
    EXPECT_NE(pixels.ReadPixel(103, 53), Pixel(FixtureColour(5)));
    EXPECT_NE(pixels.ReadPixel(103, 53), Pixel(FixtureColour(2)));
    EXPECT_EQ(pixels.ReadPixel(105, 53), Pixel(FixtureColour(5)));

    ExpectGolden(Name("radar"), Dump(pixels, 100, 50, 110, 60));
}

TEST_P(MapRenderTest, RadarOfAMapReachingPastItsEdgesStaysInTheMap)
{
    // Objects near the edges widen the rectangle past the map; an empty map lies outside it.
    MapData empty{"", &catalogue};
    MapRenderer emptyRenderer{empty, &display, folder.Path()};
    emptyRenderer.BuildRadarImage();
    EXPECT_EQ(emptyRenderer.RadarRect(), (TileRect{2048, 2048, 2049, 2049}));

    Fill(2040, 2040, 2048, 2048, 1);
    map.Objects().Insert(Object(32700, 32700, 1));
    map.Objects().Insert(Object(-30, 32650, 1));
    renderer.BuildRadarImage();
    EXPECT_EQ(renderer.RadarRect(), (TileRect{-1, 2040, 2060, 2060}));
    EXPECT_EQ(renderer.RadarImage()->Buffer()->ReadPixel(0, 2040), Pixel(FixtureColour(4)));
    EXPECT_EQ(renderer.RadarImage()->Buffer()->ReadPixel(2047, 2047), Pixel(FixtureColour(5)));
}

// Tiles that leave the radar rectangle (the map erased, floors cleared at its edge) go black when
// the radar is built again, as a first build shows them.
TEST_P(MapRenderTest, TilesLeavingTheRadarRectangleGoBlack)
{
    Fill(100, 50, 140, 60, 1);
    renderer.BuildRadarImage();
    const PixelBuffer& pixels = *renderer.RadarImage()->Buffer();
    ASSERT_EQ(pixels.ReadPixel(135, 55), Pixel(FixtureColour(5)));

    Fill(120, 50, 140, 60, 0);
    map.MarkTilesChanged(120, 50, 20, 10);
    renderer.BuildRadarImage();
    EXPECT_EQ(renderer.RadarRect(), (TileRect{100, 50, 120, 60}));
    EXPECT_EQ(pixels.ReadPixel(119, 55), Pixel(FixtureColour(5)));
    EXPECT_EQ(pixels.ReadPixel(120, 55), 0u);
    EXPECT_EQ(pixels.ReadPixel(135, 55), 0u);
    EXPECT_FALSE(map.TileChanged(135, 55));

    map.Reset();
    renderer.BuildRadarImage();
    EXPECT_EQ(pixels.ReadPixel(100, 50), 0u);
    EXPECT_EQ(pixels.ReadPixel(119, 59), 0u);
    EXPECT_FALSE(map.TileChanged(100, 50));
}

// The radar keeps the pixels of floor pattern places and draws again only the tiles objects
// cover; the picture must stay what drawing every changed block whole gives: floors, then the
// objects, each tile's channels averaged.
TEST_P(MapRenderTest, RadarTilesMatchTheirBlocksDrawnWhole)
{
    std::mt19937 random(26);
    // Every kind of floor: plain, the 64 x 48 pattern, "nr", none and one without a sprite.
    const uint16_t floors[] = {0, 1, 2, 2, 2, 3, 40};
    auto scatter = [&](int left, int top, int right, int bottom) {
        for (int row = top; row < bottom; ++row)
            for (int column = left; column < right; ++column)
                map.Tile(column, row).SetFloor(floors[random() % std::size(floors)]);
    };
    scatter(30, 40, 90, 90);
    // Objects of every sprite and row, some raised, some straddling blocks and the area's edges.
    for (int i = 0; i < 120; ++i) {
        LevelObjectRecord r =
            Object(static_cast<int16_t>(30 * 16 - 40 + random() % 1000),
                   static_cast<int16_t>(40 * 16 - 40 + random() % 850), random() % 3, random() % 3, random() % 4);
        if (random() % 4 == 0) {
            r.SetHeightFlag(true);
            r.SetHeightOrPause(random() % 80);
        }
        r.SetDrawMode(random() % 6 == 0 ? 1 : 0);
        map.Objects().Insert(r);
    }

    auto expectBlocksDrawnWhole = [&] {
        const PixelBuffer& radar = *renderer.RadarImage()->Buffer();
        PixelBuffer scratchMemory(256, 256, radar.Format());
        Surface scratch(&scratchMemory);
        scratch.SetClip(0, 0, -1, -1);
        const TileRect& rect = renderer.RadarRect();
        const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
        for (int blockTop = top; blockTop < rect.bottom; blockTop += 16)
            for (int blockLeft = left; blockLeft < rect.right; blockLeft += 16) {
                scratch.FillRect(0, nullptr);
                const Rect block{blockLeft * 16, blockTop * 16, blockLeft * 16 + 256, blockTop * 16 + 256};
                renderer.DrawFloors(scratch, block.left, block.top, block, map.Tiles(), kMapSide, kMapSide, 0, 0, true);
                renderer.DrawObjects(scratch, block.left, block.top, block, false);
                for (int row = blockTop; row < std::min(blockTop + 16, rect.bottom); ++row)
                    for (int column = blockLeft; column < std::min(blockLeft + 16, rect.right); ++column) {
                        int sums[3] = {};
                        for (int y = 0; y < 16; ++y)
                            for (int x = 0; x < 16; ++x) {
                                int r, g, b;
                                UnpackRgb(format,
                                          static_cast<uint16_t>(scratchMemory.ReadPixel((column - blockLeft) * 16 + x,
                                                                                        (row - blockTop) * 16 + y)),
                                          r, g, b);
                                sums[0] += r;
                                sums[1] += g;
                                sums[2] += b;
                            }
                        ASSERT_EQ(radar.ReadPixel(column, row),
                                  PackRgb(format, sums[0] / 256, sums[1] / 256, sums[2] / 256))
                            << column << ", " << row;
                    }
            }
    };
    renderer.BuildRadarImage();
    expectBlocksDrawnWhole();

    // New floors in part of the map and an object taken away, the tiles they show on marked.
    scatter(50, 60, 70, 75);
    map.MarkTilesChanged(50, 60, 20, 15);
    const LevelObjectRecord removed = map.Objects().GetRecords()[0];
    ASSERT_TRUE(map.Objects().Remove(removed));
    map.MarkTilesChanged(removed.X() / 16 - 2, removed.Y() / 16 - 2, 6, 6);
    renderer.BuildRadarImage();
    expectBlocksDrawnWhole();
}

INSTANTIATE_TEST_SUITE_P(Formats, MapRenderTest, ::testing::Values(kPixelFormat555, kPixelFormat565), FormatName);

} // namespace
