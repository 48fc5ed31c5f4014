/*
 * Compiles maps to a level file and a radar picture and checks them three ways: byte for byte
 * against golden files, through the level reader, and at raw file offsets. The small map is shared
 * by several tests, so a change to it alters the golden files and the numbers expected here. The
 * fixture's Compile writes m.lvl and m.bmp into the test's own folder and overwrites them on each
 * call, so a test reads a result before it compiles again. The parameterised tests run once per
 * 16-bit format; the last test compiles without a display and must match the 5-6-5 files.
 */
#include "editor/model/level_compiler.h"
#include "editor/model/map_renderer.h"
#include "editor/model/radar_palette.h"
#include "editor/model/tests/displayed_map_fixture.h"
#include "levels/level_map.h"
#include "library/bmp_image.h"
#include "platform/core/c_locale.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

using platform::testing_support::ReadAll;

// Reads a little-endian 16-bit number. The casts to uint8_t keep a byte of 0x80 or more from
// spreading its sign over the high byte: BC 02 gives 0x02BC = 700. Nothing checks the range, so
// the caller makes sure that at + 1 lies inside the string.
int16_t I16At(const std::string& bytes, size_t at)
{
    return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// The right and bottom ends are exclusive: 10, 20, 14, 23 sets 4 x 3 tiles.
void Fill(MapData& m, int left, int top, int right, int bottom, uint16_t floor)
{
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column)
            m.Tile(column, row).SetFloor(floor);
}

// Floors at columns 10-13, rows 20-22 (one of them grass, one "nr", one empty), flags, two
// terrain types, changed heights and lights, and three objects of two sprites that widen the
// level to columns 10-28 and rows 20-37.
void BuildSmallMap(MapData& m)
{
    // The fill comes first because the lines after it replace single tiles of the block.
    Fill(m, 10, 20, 14, 23, 1);
    m.Tile(11, 21).SetFloor(2);
    m.Tile(12, 21).SetFloor(3);
    m.Tile(13, 22).SetFloor(0);
    m.Tile(10, 20).SetPhysics(5);
    m.Tile(10, 20).SetVision(1);
    m.Tile(13, 22).SetPhysics(27);
    m.Tile(12, 20).SetSpare(9);
    m.Terrain()[1] = -2;
    m.Terrain()[2] = 7;
    m.Header().lowHeight[3] = 5;
    m.Header().highHeight[3] = 700;
    m.Header().lights[2] = LightColor{10, 20, 30, 0};
    LevelObjectRecord rock = Object(200, 340, 1, 1, 2);
    rock.SetAnimationTime(50);
    rock.SetTintKey(0x010203);
    m.Objects().Insert(rock);
    m.Objects().Insert(Object(176, 330, 1, 0, 1));
    LevelObjectRecord seven = Object(168, 324, 2, 0, 3);
    seven.SetHeightFlag(true);
    seven.SetHeightOrPause(40);
    seven.SetPaletteOffset(3);
    m.Objects().Insert(seven);
}

// Golden files lie in the test data folder and are shared between runs, unlike the files that
// File() names in the test's temporary folder.
std::string Golden(const std::string& name)
{
    return std::string(KES_TEST_DATA) + "/" + name;
}

// Maps compiled through a display of either 16-bit format.
class LevelCompileTest : public DisplayedMapTest {
protected:
    // The radar colours depend on the pixel format, so the level and the picture have a golden
    // file for each.
    std::string Suffix() const { return format == kPixelFormat555 ? "_555" : "_565"; }
    std::filesystem::path File(const char* name) const { return folder.Path() / name; }

    // Compiles to m.lvl, which the compiler names after the map path; no m.map has to exist. With
    // radar false the picture path is empty, which must leave the picture unwritten without
    // failing the level. Returns the bytes of the level.
    std::string Compile(MapData& m, MapRenderer& r, std::string* report = nullptr, bool radar = true)
    {
        const LevelCompileResult result = LevelCompiler(m, r).Compile((folder.Path() / "m.map").string(),
                                                                      radar ? File("m.bmp").string() : "", report);
        // EXPECT rather than ASSERT: googletest's fatal checks need a function that returns void,
        // and this one returns the bytes.
        EXPECT_TRUE(result.levelWritten) << result.error;
        EXPECT_EQ(result.radarWritten, radar);
        return ReadAll(File("m.lvl"));
    }
};

TEST_P(LevelCompileTest, ASmallMapCompilesToItsGoldenFiles)
{
    BuildSmallMap(map);
    std::string report;
    const std::string level = Compile(map, renderer, &report);
    ExpectGolden(Golden("small" + Suffix() + ".lvl"), level);
    ExpectGolden(Golden("small" + Suffix() + ".bmp"), ReadAll(File("m.bmp")));
    // The report holds no colours, so both formats share one golden text.
    ExpectGolden(Golden("small_report.txt"), report);
}

TEST_P(LevelCompileTest, TheGoldenLevelReadsBackWithEverythingTheMapGaveIt)
{
    BuildSmallMap(map);
    // No compile runs in this test, so the radar that the tile colours are compared with has to be
    // built here.
    renderer.BuildRadarImage();
    const std::string path = Golden("small" + Suffix() + ".lvl");
    LevelMap level(path);
    ASSERT_TRUE(level.Loaded());
    const LevelHeader& h = level.Header();
    EXPECT_EQ(h.version, 6);
    // Columns 10-28 make 28 - 10 + 1 = 19 and rows 20-37 make 18. The objects set this size; the
    // floors alone would give 4 x 3.
    EXPECT_EQ(h.width, 19);
    EXPECT_EQ(h.height, 18);
    EXPECT_EQ(h.left, 10);
    EXPECT_EQ(h.top, 20);
    EXPECT_EQ(h.objectCount, 3);

    // Floors 0-3 are used inside the rectangle; the sprites by index order.
    const std::vector<LevelSpriteName> floors = {{"f_default.blo", "default.cfs"},
                                                 {"f_ground.blo", "flr00003.cfs"},
                                                 {"f_ground.blo", "grass.cfs"},
                                                 {"f_ground.blo", "stone.cfs"}};
    // The objects use the map's sprites 1 and 2. Sprite 0 is unused and gets no name, so the level
    // numbers them 0 and 1.
    const std::vector<LevelSpriteName> objects = {{"o_rocks.blo", "a.cfs"}, {"o_rocks.blo", "obj00007.cfs"}};
    EXPECT_EQ(level.FloorSpriteNames(), floors);
    EXPECT_EQ(level.ObjectSpriteNames(), objects);
    EXPECT_EQ(h.floorSpriteCount, 4);
    EXPECT_EQ(h.objectSpriteCount, 2);
    EXPECT_EQ(h.terrain[1], -2);
    EXPECT_EQ(h.terrain[2], 7);
    EXPECT_EQ(h.terrain[4], 0);
    EXPECT_EQ(h.lowHeight, map.Header().lowHeight);
    EXPECT_EQ(h.highHeight, map.Header().highHeight);
    // The light's bytes 10, 20, 30, 0 read as one little-endian number: 0x0A, 0x14 and 0x1E from
    // the lowest byte up.
    EXPECT_EQ(h.lights[2], 0x1E140Au);

    // Every tile: its floor, its flags and a radar colour that is its radar pixel.
    const PixelBuffer& radar = *renderer.RadarImage()->Buffer();
    // A tile takes three bytes. The first two form a little-endian word with the floor in the low
    // 7 bits and the radar palette index in the upper 9; the third holds the flags. Floor 2 with
    // colour 3 would be 3 << 7 | 2 = 386.
    const std::span<const uint8_t> tiles = level.Tiles();
    ASSERT_EQ(tiles.size(), 19u * 18u * 3u);
    for (int row = 0; row < 18; ++row)
        for (int column = 0; column < 19; ++column) {
            const size_t at = static_cast<size_t>(row * 19 + column) * 3;
            const uint32_t word = tiles[at] | tiles[at + 1] << 8;
            // Level tile (0, 0) is map tile (10, 20). Floors 0-3 are all in use, so the level's
            // floor numbers equal the map's here and can be compared directly.
            const MapTile tile = map.Tile(10 + column, 20 + row);
            ASSERT_EQ(word & 0x7F, tile.Floor()) << column << ", " << row;
            ASSERT_EQ(tiles[at + 2], tile.Flags()) << column << ", " << row;
            ASSERT_EQ(h.radarPalette[word >> 7],
                      PixelToRgb(format, static_cast<uint16_t>(radar.ReadPixel(10 + column, 20 + row))))
                << column << ", " << row;
        }

    // Objects in index order, moved to the level's corner, with their sprites renumbered.
    const std::span<const LevelObjectRecord> mapObjects = map.Objects().GetRecords();
    ASSERT_EQ(level.Objects().size(), mapObjects.size());
    // The level's corner lies at pixel (10 * 16, 20 * 16) = (160, 320), so the rock at (200, 340)
    // moves to (40, 20). Its sprite 1 becomes 0. The other fields must come through unchanged, as
    // whole records are compared.
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        LevelObjectRecord expected = mapObjects[i];
        expected.SetX(static_cast<int16_t>(expected.X() - 160));
        expected.SetY(static_cast<int16_t>(expected.Y() - 320));
        expected.SetSpriteIndex(expected.SpriteIndex() - 1);
        EXPECT_EQ(level.Objects()[i], expected) << i;
    }
}

TEST_P(LevelCompileTest, TheGoldenFilesHoldTheirFieldsWhereTheGameLooks)
{
    BuildSmallMap(map);
    renderer.BuildRadarImage();
    const std::string level = ReadAll(Golden("small" + Suffix() + ".lvl"));
    // The names end at 5152 + 6 * 64 = 5536: two object sprites and four floors. Stopping here on
    // a short file keeps substr from throwing below.
    ASSERT_GT(level.size(), 5152u + 6 * 64);
    // Pairs of offset and value. Version, size and the three counts fill the first 24 bytes; the
    // palette of 512 four-byte colours follows and ends at 24 + 2048 = 2072, where left and top
    // stand. The terrain types start at 2080, four bytes each, so type 2 is at 2080 + 8.
    const int32_t expected[][2] = {{0, 6},     {4, 19},    {8, 18},        {12, 3},       {16, 4},       {20, 2},
                                   {2072, 10}, {2076, 20}, {2080 + 4, -2}, {2080 + 8, 7}, {2080 + 16, 0}};
    for (const auto& [at, value] : expected)
        EXPECT_EQ(I32At(level, static_cast<size_t>(at)), value) << at;
    // The low heights start at 2592 and the high ones at 2656, two bytes each, so flag 3 is 6
    // bytes in. Flag 1 keeps its default high height of 1024, which the map does not change.
    EXPECT_EQ(I16At(level, 2592 + 6), 5);
    EXPECT_EQ(I16At(level, 2656 + 6), 700);
    EXPECT_EQ(I16At(level, 2656 + 2), 1024);
    // Light 2 is 2 * 4 = 8 bytes in. The length is given because a string built from a literal
    // alone would stop at the zero byte.
    EXPECT_EQ(level.substr(2720 + 8, 4), std::string("\x0A\x14\x1E\0", 4));
    EXPECT_EQ(level.substr(2736, 2416), std::string(2416, '\0'));
    // Object sprite names, then floor sprite names: archive and member in 32 bytes each.
    EXPECT_EQ(level.substr(5152, 32), std::string("o_rocks.blo") + std::string(21, '\0'));
    EXPECT_EQ(level.substr(5152 + 32, 32), std::string("a.cfs") + std::string(27, '\0'));
    // The two object names take the first 128 bytes, so floor 0 is the third entry and floor 1 the
    // fourth; a member name starts 32 bytes into its entry.
    EXPECT_EQ(level.substr(5152 + 2 * 64, 14), std::string("f_default.blo\0", 14));
    EXPECT_EQ(level.substr(5152 + 3 * 64 + 32, 13), std::string("flr00003.cfs\0", 13));
    // The first palette entry is the most frequent radar colour: the default floor's, which
    // tiles without a floor show.
    const uint32_t floorColour =
        PixelToRgb(format, static_cast<uint16_t>(renderer.RadarImage()->Buffer()->ReadPixel(20, 30)));
    EXPECT_EQ(static_cast<uint32_t>(I32At(level, 24)), floorColour);

    // The radar picture: the rectangle, bottom-up, rows of 57 bytes padded to 60.
    const std::string bmp = ReadAll(Golden("small" + Suffix() + ".bmp"));
    // A row of 19 pixels takes 19 * 3 = 57 bytes, padded to a multiple of four, after 54 bytes of
    // headers: 54 + 60 * 18 = 1134.
    ASSERT_EQ(bmp.size(), 54u + 60u * 18u);
    EXPECT_EQ(I32At(bmp, 2), 54 + 60 * 18);
    EXPECT_EQ(I32At(bmp, 34), 60 * 18);
    EXPECT_EQ(I32At(bmp, 38), 300);
    // The three padding bytes after the first stored row must be zero, or the file would differ
    // from run to run.
    EXPECT_EQ(bmp.substr(54 + 57, 3), std::string(3, '\0'));
    const std::vector<uint8_t> bmpBytes(bmp.begin(), bmp.end());
    const std::optional<BmpImage> image = BmpImage::Read(bmpBytes, true);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Width(), 19);
    ASSERT_EQ(image->Height(), 18);
    EXPECT_EQ(image->BitCount(), 24);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 19; ++x)
            ASSERT_EQ(
                image->Color(x, y),
                PixelToRgb(format, static_cast<uint16_t>(renderer.RadarImage()->Buffer()->ReadPixel(10 + x, 20 + y))));
}

TEST_P(LevelCompileTest, TheRememberedPaletteSearchAnswersAsThePlainOne)
{
    // A radar of far more colours than the palette holds, so that most tiles take a near one.
    Fill(map, 0, 0, 120, 90, 2);
    // Built after the fill and before the pixels are replaced, so that the compile finds an
    // up-to-date radar and does not paint over the test colours.
    renderer.BuildRadarImage();
    PixelBuffer& radar = *renderer.RadarImage()->Buffer();
    for (int row = 0; row < 90; ++row)
        for (int column = 0; column < 120; ++column)
            radar.WritePixel(column, row, static_cast<uint32_t>((column * 2654435761u + row * 40503u) >> 7) & 0xFFFF);
    // Nothing is marked changed: the compile keeps the radar as it is.
    Compile(map, renderer, nullptr, false);

    RadarPalette palette(*renderer.RadarImage(), Rect{0, 0, 120, 90});
    // A full palette, as many colours as the 9 bits of a tile word can number.
    ASSERT_EQ(palette.Colours().size(), 512u);
    LevelMap level(File("m.lvl"));
    ASSERT_TRUE(level.Loaded());
    // The order has to match too, since the indices stored in the level are compared with this
    // palette's below.
    ASSERT_TRUE(std::equal(palette.Colours().begin(), palette.Colours().end(), level.Header().radarPalette.begin()));
    const std::span<const uint8_t> tiles = level.Tiles();
    int near = 0;
    for (int row = 0; row < 90; ++row)
        for (int column = 0; column < 120; ++column) {
            const auto pixel = static_cast<uint16_t>(radar.ReadPixel(column, row));
            const size_t at = static_cast<size_t>(row * 120 + column) * 3;
            // The plain search is the reference for both the index that the compiler stored and
            // the remembered search called here.
            const int plain = palette.NearestIndex(pixel);
            ASSERT_EQ((tiles[at] | tiles[at + 1] << 8) >> 7, plain) << column << ", " << row;
            ASSERT_EQ(palette.NearestIndexMemo(pixel), plain);
            // Counts the tiles whose own colour is not in the palette. More than 5000 of the 10800
            // must be such tiles, or the test would mostly compare exact hits.
            near += palette.Colours()[static_cast<size_t>(plain)] != PixelToRgb(format, pixel);
        }
    EXPECT_GT(near, 5000);
}

TEST_P(LevelCompileTest, FloorsPastTheHundredAndTwentyEighthShowFloorZero)
{
    // 130 floor patterns in the rectangle: 0 (where row 1 has none) to 129.
    for (int column = 0; column < 130; ++column)
        map.Tile(column, 0).SetFloor(static_cast<uint16_t>(column));
    // Floor 0 counts as no floor, so tile (0, 0) does not reach into the rectangle. This tile
    // does: it brings in column 0 and a second row whose other tiles are empty.
    map.Tile(0, 1).SetFloor(1);
    // The level has room for 128 terrain types, so number 127 is the last one that is kept.
    map.Terrain()[127] = 5;
    map.Terrain()[128] = 6;
    Compile(map, renderer);
    LevelMap level(File("m.lvl"));
    ASSERT_TRUE(level.Loaded());
    const LevelHeader& h = level.Header();
    EXPECT_EQ(h.left, 0);
    EXPECT_EQ(h.width, 130);
    EXPECT_EQ(h.floorSpriteCount, 128);
    EXPECT_EQ(h.terrain[127], 5);
    EXPECT_EQ(level.FloorSpriteNames()[1].member, "flr00003.cfs");
    // A used floor without a sprite in the catalogue still takes its place in the list, with an
    // empty name.
    EXPECT_EQ(level.FloorSpriteNames()[127].member, "");
    const std::span<const uint8_t> tiles = level.Tiles();
    // The first byte of each tile is enough, as the floor fits its low 7 bits. These reach 127, so
    // floors 128 and 129 cannot be stored and become 0.
    for (int column = 0; column < 130; ++column)
        EXPECT_EQ(tiles[static_cast<size_t>(column) * 3] & 0x7F, column < 128 ? column : 0) << column;
}

TEST_P(LevelCompileTest, ObjectsAreMovedToTheLevelCornerAndTheLevelStaysInTheMap)
{
    map.Tile(10, 20).SetFloor(1);
    map.Objects().Insert(Object(1000, 500, 1));
    Compile(map, renderer, nullptr, false);
    LevelMap level(File("m.lvl"));
    ASSERT_TRUE(level.Loaded());
    // The corner is tile (10, 20), pixel (160, 320): 1000 - 160 = 840 and 500 - 320 = 180.
    EXPECT_EQ(level.Objects()[0].X(), 840);
    EXPECT_EQ(level.Objects()[0].Y(), 180);

    // Objects past the edges widen the radar rectangle beyond the map; the level keeps to it.
    MapData edges{"", &catalogue};
    MapRenderer edgesRenderer{edges, &display, folder.Path()};
    Fill(edges, 2040, 2040, 2048, 2048, 1);
    edges.Objects().Insert(Object(32700, 32700, 1));
    edges.Objects().Insert(Object(-30, 32650, 1));
    Compile(edges, edgesRenderer);
    // The radar reaches from column -1 to 2060, but the level is cut to columns 0-2047 and rows
    // 2040-2047, which gives the 2048 x 8 tiles below.
    EXPECT_EQ(edgesRenderer.RadarRect(), (TileRect{-1, 2040, 2060, 2060}));
    LevelMap wide(File("m.lvl"));
    ASSERT_TRUE(wide.Loaded());
    EXPECT_EQ(wide.Header().left, 0);
    EXPECT_EQ(wide.Header().width, 2048);
    EXPECT_EQ(wide.Header().height, 8);
    // In cell order: the object left of the map comes first.
    EXPECT_EQ(wide.Objects()[0].X(), -30);
    // Objects are moved by the corner of the cut level, not of the radar rectangle: X stays -30
    // because left is 0, and Y becomes 32700 - 32640 = 60.
    EXPECT_EQ(wide.Objects()[1].Y(), 32700 - 2040 * 16);
    const std::string bmp = ReadAll(File("m.bmp"));
    const std::optional<BmpImage> image = BmpImage::Read(std::vector<uint8_t>(bmp.begin(), bmp.end()), true);
    ASSERT_TRUE(image);
    // The picture is cut to the map in the same way as the level.
    EXPECT_EQ(image->Width(), 2048);
    EXPECT_EQ(image->Height(), 8);

    // An empty map lies outside the map altogether: a level of no tiles.
    MapData empty{"", &catalogue};
    MapRenderer emptyRenderer{empty, &display, folder.Path()};
    std::string report;
    Compile(empty, emptyRenderer, &report);
    LevelMap none(File("m.lvl"));
    ASSERT_TRUE(none.Loaded());
    EXPECT_EQ(none.Header().width, 0);
    EXPECT_EQ(none.Header().height, 0);
    // With no sprites in use no archive is listed, and the text ends without a line break.
    EXPECT_EQ(report, "BlobSpaceUsed=0  BlobTotal=0\nObjectSpace=0  TileSpace=0");
}

TEST_P(LevelCompileTest, TheReportListsEachArchiveWithItsUsedMembersAndTotals)
{
    BuildSmallMap(map);
    // A member gone from its archive since the catalogue was made: its size is -1 and adds
    // nothing to the totals.
    BlobImage rocks;
    // The archive is saved anew without obj00007.cfs, while the catalogue made earlier still lists
    // it. The unused b.wav adds 4 bytes to the archive's total but none to the bytes used.
    rocks.Add("a.cfs", FixtureSprite(32, 24, 3, 2, "rock", "boulder", 2, 4));
    rocks.Add("b.wav", {'R', 'I', 'F', 'F'});
    rocks.Save(folder.Path() / "o_rocks.blo");
    std::string report = "before";
    Compile(map, renderer, &report);

    // The sizes come from the same sprite builders as the archives' members, so the arguments here
    // have to agree with those of the catalogue folder.
    const int d = static_cast<int>(FixtureSprite(16, 16, 1, 1, "floor", "", 4).size());
    const int t = static_cast<int>(FixtureSprite(16, 16, 1, 1, "three", "", 5).size());
    const int g = static_cast<int>(PatternSprite(64, 48, "grass").size());
    const int s = static_cast<int>(FixtureSprite(16, 16, 1, 1, "stone", "nr", 7).size());
    const int a = static_cast<int>(FixtureSprite(32, 24, 3, 2, "rock", "boulder", 2, 4).size());
    // COUNT gives the objects that use a sprite and is 0 for floors, however many tiles show them.
    // TileSpace is 19 * 18 tiles of 3 bytes = 1026, and ObjectSpace is 51 for three objects, 17
    // each. The whole text is compared, so the old content "before" must be replaced, not added
    // to.
    const std::string expected = platform::CFormat("f_default.blo\n"
                                                   "\tdefault.cfs  COUNT=0  Bytes=%d\n"
                                                   "\tTOTAL BYTES USED: %d of %d\n"
                                                   "f_ground.blo\n"
                                                   "\tflr00003.cfs  COUNT=0  Bytes=%d\n"
                                                   "\tgrass.cfs  COUNT=0  Bytes=%d\n"
                                                   "\tstone.cfs  COUNT=0  Bytes=%d\n"
                                                   "\tTOTAL BYTES USED: %d of %d\n"
                                                   "o_rocks.blo\n"
                                                   "\ta.cfs  COUNT=2  Bytes=%d\n"
                                                   "\tobj00007.cfs  COUNT=1  Bytes=-1\n"
                                                   "\tTOTAL BYTES USED: %d of %d\n"
                                                   "BlobSpaceUsed=%d  BlobTotal=%d\n"
                                                   "ObjectSpace=51  TileSpace=1026",
                                                   d, d, d, t, g, s, t + g + s, t + g + s, a, a, a + 4,
                                                   d + t + g + s + a, d + t + g + s + a + 4);
    EXPECT_EQ(report, expected);
}

// Flags beside the floors and objects lie outside the level: the report counts them, the ones
// inside are compiled and not counted, and a map without such flags has no such line.
TEST_P(LevelCompileTest, FlagsOutsideTheCompiledAreaAreCountedInTheReport)
{
    Fill(map, 10, 20, 14, 23, 1);
    map.Tile(10, 20).SetPhysics(4);
    map.Tile(13, 22).SetVision(2);
    std::string report;
    Compile(map, renderer, &report, false);
    EXPECT_EQ(report.find("LEFT OUT"), std::string::npos) << report;

    // Just beside each edge, far away, and at the map's last tile.
    for (const auto& [column, row] : {std::pair{9, 20}, std::pair{14, 22}, std::pair{10, 19}, std::pair{13, 23},
                                      std::pair{500, 900}, std::pair{2047, 2047}})
        map.Tile(column, row).SetPhysics(3);
    // A vision flag counts like a physics flag: six tiles above and this one make the 7 expected.
    // The two flagged tiles inside stay out of the count.
    map.Tile(600, 5).SetVision(1);
    Compile(map, renderer, &report, false);
    const std::string line = "\nFLAGGED TILES LEFT OUT: 7 (outside the compiled area)";
    // Needed before the subtraction below, which would wrap round to a huge position if the report
    // were shorter than the line.
    ASSERT_GE(report.size(), line.size());
    EXPECT_EQ(report.substr(report.size() - line.size()), line);
    LevelMap level(File("m.lvl"));
    ASSERT_TRUE(level.Loaded());
    // The flags beside the floors do not widen the level: it keeps columns 10-13, and its first
    // tile keeps physics flag 4 in the low five bits of the third byte.
    EXPECT_EQ(level.Header().width, 4);
    EXPECT_EQ(level.Tiles()[2] & 0x1F, 4);
}

TEST_P(LevelCompileTest, AFileThatCannotBeSavedIsReported)
{
    BuildSmallMap(map);
    std::string report = "before";
    const std::string missing = (folder.Path() / "no such folder" / "m.map").string();
    LevelCompileResult result = LevelCompiler(map, renderer).Compile(missing, "", &report);
    EXPECT_FALSE(result.levelWritten);
    EXPECT_NE(result.error.find("m.lvl"), std::string::npos) << result.error;
    // The report is written only when the level was, so a failed compile leaves the caller's text
    // alone.
    EXPECT_EQ(report, "before");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no such folder"));

    // The radar picture failing does not stop the level.
    result = LevelCompiler(map, renderer).Compile(File("m.map").string(), missing, &report);
    EXPECT_TRUE(result.levelWritten);
    EXPECT_FALSE(result.radarWritten);
    EXPECT_NE(result.error.find("radar"), std::string::npos) << result.error;
    EXPECT_NE(report, "before");

    // Without a path there is nothing to compile to.
    result = LevelCompiler(map, renderer).Compile("", "", &report);
    EXPECT_FALSE(result.levelWritten);
    EXPECT_FALSE(result.error.empty());
}

// FormatName ends each test's name in 555 or 565, which shows at once which format failed.
INSTANTIATE_TEST_SUITE_P(Formats, LevelCompileTest, ::testing::Values(kPixelFormat555, kPixelFormat565), FormatName);

// Without a display the radar is 5-6-5: the same level as through a 5-6-5 display.
TEST(LevelCompileHeadlessTest, CompilesAsThroughAFiveSixFiveDisplay)
{
    // The parameterised fixture sets up shade tables for its format; without that fixture the test
    // has to do so itself.
    ScopedShadeTables shades{kPixelFormat565};
    CatalogueFolder folder;
    SpriteCatalogue catalogue{folder.Path()};
    MapData map{"", &catalogue};
    // A null display is allowed here; the renderer then works in 5-6-5.
    MapRenderer renderer{map, nullptr, folder.Path()};
    BuildSmallMap(map);
    const LevelCompileResult result =
        LevelCompiler(map, renderer)
            .Compile((folder.Path() / "m.map").string(), (folder.Path() / "m.bmp").string(), nullptr);
    ASSERT_TRUE(result.levelWritten) << result.error;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files. These checks
    // only read the golden files, so the files must be up to date even in a run that writes them.
    EXPECT_TRUE(ReadAll(folder.Path() / "m.lvl") == ReadAll(Golden("small_565.lvl")));
    EXPECT_TRUE(ReadAll(folder.Path() / "m.bmp") == ReadAll(Golden("small_565.bmp")));
}

} // namespace
