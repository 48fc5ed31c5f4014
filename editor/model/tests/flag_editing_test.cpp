/*
 * Checks the editor's flag work from the palettes to the tiles: which flag a click hits, what text
 * names it, how a physics flag's height pair is stored, and how a flag is written to the tiles
 * with a given floor. The first three work on plain values and a map header, without a map. The
 * floor test goes through the tile editor fixture, which supplies the map, the editor and the undo
 * history.
 */
#include <gtest/gtest.h>

#include "editor/model/flag_heights_editor.h"
#include "editor/model/flag_palette_layout.h"
#include "editor/model/flag_texts.h"
#include "editor/model/map_header.h"
#include "editor/model/tests/tile_editor_fixture.h"

using namespace library;
using namespace editor::model;

namespace {

TEST(FlagPaletteLayoutTest, ClicksFindTheFlagOfTheirCell)
{
    const FlagPaletteLayout physics = FlagPaletteLayout::Physics();
    const FlagPaletteLayout vision = FlagPaletteLayout::Vision();
    struct Case {
        const FlagPaletteLayout* palette;
        int x, y, flag;
    };
    // Cells lie 26 pixels apart, 16 to a physics row: x 415 / 26 = 15 and y 51 / 26 = 1 give flag
    // 1 * 16 + 15 = 31.
    const Case cases[] = {
        {&physics, 25, 0, 0}, // the gap after a cell belongs to it
        {&physics, 26, 0, 1},    {&physics, 0, 26, 16},
        {&physics, 415, 51, 31}, {&physics, 10, 52, -1}, // a third row does not exist
        {&vision, 207, 10, 7},   {&vision, 208, 10, -1}, // past the eighth cell
        {&vision, 10, 26, -1},                           // the vision palette has one row
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.palette->FlagAt(c.x, c.y), c.flag) << c.x << ", " << c.y;
    EXPECT_EQ(physics.CellRect(17), (Rect{28, 28, 52, 52}));
    EXPECT_EQ(physics.FrameRect(17), (Rect{26, 26, 54, 54}));
    EXPECT_EQ(vision.CellRect(7), (Rect{184, 2, 208, 26}));
}

TEST(FlagTextsTest, LinesNameTheFlagAndThePhysicsHeights)
{
    MapHeader header = MapHeader::Defaults();
    header.lowHeight[3] = 12;
    header.highHeight[3] = 700;
    EXPECT_EQ(FlagLine(3, true, &header), "Physics Flag Upper Right, L 12, H 700");
    EXPECT_EQ(FlagLine(3, true, nullptr), "Physics Flag Upper Right");
    EXPECT_EQ(FlagLine(29, true, nullptr), "Physics Flag Move Up");
    EXPECT_EQ(PhysicsFlagText(30), "");
    EXPECT_EQ(FlagLine(4, false, &header), "Vision Flag 4");
    EXPECT_EQ(VisionFlagText(1), "Vision Flag Opaque");
}

TEST(FlagHeightsEditorTest, TheShownPairIsStoredWhenAnotherFlagIsChosenAndOnDone)
{
    MapHeader header = MapHeader::Defaults();
    header.lowHeight[4] = 40;
    FlagHeightsEditor editor(&header);
    // Select takes the next flag and the pair entered for the one on show, which it stores first;
    // the result tells whether that changed the header. The editor starts on flag 0.
    EXPECT_FALSE(editor.Select(3, header.lowHeight[0], header.highHeight[0])) << "flag 0 unchanged";
    EXPECT_TRUE(editor.Select(4, 0, 900));
    EXPECT_EQ(header.highHeight[3], 900);
    EXPECT_EQ(editor.Low(), 40);
    EXPECT_TRUE(editor.Select(3, 41, editor.High()));
    EXPECT_EQ(header.lowHeight[4], 41);
    EXPECT_EQ(editor.High(), 900) << "flag 3 shows what was stored";
    EXPECT_TRUE(editor.Store(5, 900)) << "done stores the flag on show";
    EXPECT_EQ(header.lowHeight[3], 5);

    FlagHeightsEditor none(nullptr);
    EXPECT_FALSE(none.Select(2, 10, 20));
    EXPECT_EQ(none.Low(), 0);
    EXPECT_EQ(none.High(), 0);
}

class FloorPhysicsTest : public TileEditorFixture {};

TEST_F(FloorPhysicsTest, FloorPhysicsFollowsTheFlagAndTheOverride)
{
    struct Case {
        uint8_t flag;
        bool override;
        uint8_t onEmpty, onSolid;
    };
    // Flag 0 clears both tiles even without the override; flag 5 leaves the tile holding 1 alone
    // unless the override is set.
    const Case cases[] = {{0, false, 0, 0}, {0, true, 0, 0}, {5, false, 5, 1}, {5, true, 5, 5}};
    for (const Case& c : cases) {
        // The cases share one map, so the tiles are set afresh for each.
        map->Tile(3, 4).SetFloor(9);
        map->Tile(3, 4).SetPhysics(0);
        map->Tile(4, 4).SetFloor(9);
        map->Tile(4, 4).SetPhysics(1);
        map->Tile(5, 4).SetFloor(8);
        map->Tile(5, 4).SetPhysics(2);
        editor.SetFloorPhysics(c.flag, 9, c.override);
        EXPECT_EQ(map->Tile(3, 4).Physics(), c.onEmpty) << int(c.flag) << c.override;
        EXPECT_EQ(map->Tile(4, 4).Physics(), c.onSolid) << int(c.flag) << c.override;
        EXPECT_EQ(map->Tile(5, 4).Physics(), 2) << "another floor";
    }
    // The last case left both tiles of floor 9 at 5. The earlier calls did change tiles, yet no
    // undo step was stored.
    EXPECT_FALSE(editor.SetFloorPhysics(5, 9, true)) << "nothing left to change";
    EXPECT_EQ(history.UndoCount(), 0u);
}

} // namespace
