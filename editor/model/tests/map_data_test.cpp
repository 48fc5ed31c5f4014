/*
 * Exercises the in-memory map model: a new map, a reset, the finding and stripping of bad objects,
 * the overlay sprites, and the refusal of oversized files. The fixture's NewMap gives each test
 * its map, which the test edits through Tile, Objects, Header and Terrain and then reads back
 * through the same calls. The bad-object tests depend on order: insert, ask for the report, strip,
 * then look at what is left. The overlay tests compare the built-in sprites with one placed in the
 * working folder.
 */
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/object_defaults.h"
#include "library/testing/huge_file_refusal.h"
#include "editor/model/overlay_sprites.h"
#include "editor/model/testing/map_fixture.h"
#include "library/sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

using MapDataTest = MapTest;

TEST_F(MapDataTest, NewMapIsEmptyWithDefaults)
{
    auto map = NewMap();
    EXPECT_TRUE(std::all_of(map->Tiles().begin(), map->Tiles().end(), [](MapTile t) { return t.value == 0; }));
    EXPECT_EQ(map->Tiles().size(), 2048u * 2048u);
    EXPECT_TRUE(map->Objects().GetRecords().empty());
    EXPECT_EQ(map->Objects().CellsAcross(), 128);
    EXPECT_EQ(map->Header(), MapHeader::Defaults());
    EXPECT_EQ(map->GridWidth(), 30);
    EXPECT_EQ(map->GridHeight(), 21);
    EXPECT_EQ(map->GridStartColumn(), 0);
    EXPECT_EQ(map->GridStartRow(), 0);
    EXPECT_EQ(map->BadObjectReport(), std::nullopt);
    EXPECT_EQ(map->Path(), "");

    // A file that is not there reads as a new map, without a report.
    ReportCatcher reports;
    auto missing = NewMap((folder.Path() / "none.map").string());
    EXPECT_EQ(missing->Header(), MapHeader::Defaults());
    EXPECT_TRUE(reports.texts.empty());
}

// Reset empties the tiles and the object index and leaves the rest. A value other than the default
// is planted in the header, terrain and grid first, since a default would still match if Reset had
// overwritten it.
TEST_F(MapDataTest, EraseKeepsHeaderTerrainAndGrid)
{
    auto map = NewMap();
    map->Tile(5, 6).value = 0xFFFFFFFF;
    // The last tile of the 2048 by 2048 grid, so a Reset that stopped short of the end would show.
    map->Tile(2047, 2047).SetSpare(1);
    map->Objects().Insert(Object(100, 100, 1));
    map->Header().highHeight[3] = 77;
    map->Header().lights[2] = LightColor{9, 8, 7, 0};
    map->Terrain()[4] = -2;
    map->SetGridOptions(10, 12, 3, 4);

    map->Reset();
    EXPECT_TRUE(std::all_of(map->Tiles().begin(), map->Tiles().end(), [](MapTile t) { return t.value == 0; }));
    EXPECT_TRUE(map->Objects().GetRecords().empty());
    EXPECT_EQ(map->Header().highHeight[3], 77);
    EXPECT_EQ(map->Header().lights[2], (LightColor{9, 8, 7, 0}));
    EXPECT_EQ(map->Terrain()[4], -2);
    EXPECT_EQ(map->GridWidth(), 10);
    EXPECT_EQ(map->GridStartRow(), 4);
    // The new index still knows the catalogue's sprites.
    map->Objects().Insert(Object(100, 100, 1));
    int32_t count = 0;
    map->Objects().FindInRect(LevelRect{0, 0, 500, 500}, ObjectTest::kMeets, count, 0, 7);
    EXPECT_EQ(count, 1);
}

TEST_F(MapDataTest, BadRowsAreReportedAndStrippedWithMissingSprites)
{
    auto map = NewMap();
    // Sprite 1 ("rock") has 3 rows; index 3 has no sprite.
    for (uint32_t row : {0u, 1u, 2u, 5u})
        map->Objects().Insert(Object(static_cast<int16_t>(10 + 300 * row), 10, 1, row));
    map->Objects().Insert(Object(50, 50, 0, 1));
    // This object adds no line to the report below, yet stripping removes it.
    map->Objects().Insert(Object(60, 60, 3));

    // Rows count from 0, so a sprite of 3 rows accepts 0 to 2 and row 5 is bad. That rock stands
    // at x = 10 + 300 * 5 = 1510, while the bad default sprite stands at 50 and so is reported
    // first, although it was inserted later.
    const auto report = map->BadObjectReport();
    // In the index's order: cell 0 before cell 5.
    EXPECT_EQ(report,
              "Bad row referenced CFS:default ROW:1 (max:1)\r\n"
              "Bad row referenced CFS:rock ROW:5 (max:3)\r\n");
    // The lines stay in the report.
    EXPECT_EQ(map->Report(), *report);

    map->StripBadObjects();
    std::vector<std::pair<int, int>> left;
    for (const LevelObjectRecord& r : map->Objects().GetRecords())
        left.emplace_back(r.X(), static_cast<int>(r.AnimationRow()));
    // Sorted by x, so the check does not depend on the order in which the index returns its
    // records.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{10, 0}, {310, 1}, {610, 2}}));
}

TEST_F(MapDataTest, MissingSpritesComeBeforeBadRows)
{
    auto map = NewMap(std::string(KES_TEST_DATA) + "/map_v9.map");
    // Row 9 is past the sprite's 3 rows, but the report below has no line for it: with missing
    // sprites to list, the bad rows are left out. StripBadObjects still removes both kinds.
    map->Objects().Insert(Object(700, 700, 1, 9));
    EXPECT_EQ(map->BadObjectReport(), "Missing:f_gone.blo,x.cfs\nMissing:o_gone.blo,q.cfs\n");
    map->StripBadObjects();
    // Both objects of the missing sprite and the one of the bad row are gone.
    ASSERT_EQ(map->Objects().GetRecords().size(), 1u);
    EXPECT_EQ(map->Objects().GetRecords()[0].X(), 300);
}

TEST_F(MapDataTest, OverlaySpritesBuiltInOrFromTheWorkingFolder)
{
    auto map = NewMap();
    const MapRenderer renderer(*map, nullptr, folder.Path());
    ASSERT_NE(renderer.PhysicsOverlay(), nullptr);
    EXPECT_EQ(renderer.PhysicsOverlay()->FrameCount(), kPhysicsOverlayFrames);
    EXPECT_EQ(renderer.VisionOverlay()->FrameCount(), kVisionOverlayFrames);
    for (Sprite* overlay : {renderer.PhysicsOverlay(), renderer.VisionOverlay()}) {
        EXPECT_EQ(overlay->Header().frameWidth, 16);
        EXPECT_EQ(overlay->Header().frameHeight, 16);
    }

    // Saved after the first renderer was built and before the second, which takes its physics
    // overlay from this file. The vision overlay stays built in, so replacing one does not disturb
    // the other.
    SaveBytes(folder.Path() / "Physics.CFS", FixtureSprite(16, 16, 1, 2, "custom", "", 1));
    auto replaced = NewMap();
    const MapRenderer replacedRenderer(*replaced, nullptr, folder.Path());
    EXPECT_EQ(replacedRenderer.PhysicsOverlay()->Header().Name(), "custom");
    EXPECT_EQ(replacedRenderer.PhysicsOverlay()->FrameCount(), 2);
    EXPECT_EQ(replacedRenderer.VisionOverlay()->Header().Name(), "vision");
}

TEST_F(MapDataTest, OverlayFramesDifferByFlagAndFrameZeroIsEmpty)
{
    Sprite physics(BuildPhysicsOverlaySprite(), false);
    Sprite vision(BuildVisionOverlaySprite(), false);
    auto pixels = [](const Sprite& s, int frame) {
        // One byte for each pixel of a 16 by 16 frame, 256 in all.
        std::vector<uint8_t> cell(256, 0);
        EXPECT_TRUE(s.DecodeFrame(cell, frame));
        return cell;
    };
    const std::vector<uint8_t> empty(256, 0);
    for (int f : {0, 30, 31})
        EXPECT_EQ(pixels(physics, f), empty) << f;
    EXPECT_EQ(pixels(vision, 0), empty);
    for (int a = 1; a < 30; ++a) {
        EXPECT_NE(pixels(physics, a), empty) << a;
        // Starting at a + 1 visits each pair once: 29 * 28 / 2 = 406 pairs for frames 1 to 29.
        for (int b = a + 1; b < 30; ++b)
            EXPECT_NE(pixels(physics, a), pixels(physics, b)) << a << " and " << b;
    }
    for (int a = 1; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            EXPECT_NE(pixels(vision, a), pixels(vision, b)) << a << " and " << b;
}

TEST_F(MapDataTest, MapAndDefaultsFilesLargerThanTheyCanBeAreRefusedUnread)
{
    platform::testing_support::TempDir dir;
    // The callback answers true when loading left nothing behind, here no objects.
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "huge.map", "head", "The map file ", [&](const auto& path) {
        return NewMap(path.string())->Objects().GetRecords().empty();
    }));
    std::filesystem::create_directories(dir.path() / "defaults");
    EXPECT_TRUE(RefusesHugeFile(dir.path() / "defaults" / "o_rocks.dft", "Version 08", "The object defaults file ",
                                [&](const auto& path) {
                                    ObjectDefaults defaults(catalogue);
                                    // Defaults are loaded by folder, so the callback passes on the
                                    // parent of the huge file, which is why that file has a folder
                                    // to itself.
                                    defaults.Load(path.parent_path());
                                    return defaults.Groups().empty();
                                }));
}

} // namespace
