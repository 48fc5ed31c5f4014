// The tile tool and the fill tool without a window: band, lift, move, stamp and drop as
// sequences, with the map, the undo depth and what the host was asked checked as they go.
#include "editor/tools/fill_tool.h"
#include "editor/tools/quick_edit_tool.h"
#include "editor/tools/tests/fake_host.h"
#include "editor/tools/tile_tool.h"

#include <gtest/gtest.h>

using namespace library;
using namespace editor::model;
using namespace editor::tools;

namespace {

TEST_F(ToolTest, TheTileToolSelectsLiftsMovesStampsAndDrops)
{
    TileTool tool;
    for (int c = 2; c < 4; ++c)
        Tile(c, 2).SetFloor(5);
    // A band from tile (2, 2) to the corner of tile (4, 3) selects two tiles.
    Drag(tool, At(40, 40), 64, 48);
    EXPECT_FALSE(tool.Dragging());
    EXPECT_FALSE(host.captured);
    ASSERT_TRUE(Session().HasTileSelection());
    // Pixels 40 and 64 fall in columns 2 and 4, pixels 40 and 48 in rows 2 and 3. The tile under
    // the end corner is not taken, which leaves columns 2 and 3 of row 2.
    EXPECT_EQ(Deflated(Session().Selection()), (Rect{32, 32, 64, 48}));
    EXPECT_EQ(host.bands.size() % 2, 0u) << "every band drawn is taken off again";
    EXPECT_EQ(tool.Cursor(host, 40, 40), kSelectionCursor);
    EXPECT_EQ(tool.Cursor(host, 100, 100), 0);

    struct Step {
        const char* name;
        ToolMouse press;
        int toX, toY;
        bool floating;
        int source; // MapSession::kNoFloat when nothing floats
        uint16_t at22, at62, at64;
        size_t undo;
    };
    // Each row goes on from the state the last one left, so their order matters. The cut empties
    // tile (2, 2) at once, but the float is not on the map yet and at62 is still 0. The stamp
    // writes 5 to column 6 (104 / 16) and the float moves on to row 4 (72 / 16), where the drop
    // writes it. Each of the three adds one undo step. The drop ends the float but leaves its
    // source at kFloatCut.
    const Step steps[] = {
        {"Shift lifts a cut and drags it four tiles right", At(40, 40, ToolMouse::kLeft, true), 104, 40, true,
         MapSession::kFloatCut, 0, 0, 0, 1},
        {"Control stamps it and drags on two tiles down", At(104, 40, ToolMouse::kLeft, false, true), 104, 72, true,
         MapSession::kFloatCut, 0, 5, 0, 2},
        {"a press beside drops it", At(300, 300), 300, 300, false, MapSession::kFloatCut, 0, 5, 5, 3},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Drag(tool, s.press, s.toX, s.toY);
        EXPECT_EQ(Session().IsFloating(), s.floating);
        EXPECT_EQ(Session().FloatSource(), s.source);
        EXPECT_EQ(Tile(2, 2).Floor(), s.at22);
        EXPECT_EQ(Tile(6, 2).Floor(), s.at62);
        EXPECT_EQ(Tile(6, 4).Floor(), s.at64);
        EXPECT_EQ(Session().History().UndoCount(), s.undo);
        EXPECT_FALSE(host.palettesHidden) << "the palettes come back after every drag";
    }
    EXPECT_TRUE(host.modified);
    EXPECT_TRUE(host.said.empty());
}

TEST_F(ToolTest, TheTileToolsKeysDoubleClickAndAutoscrollMoveTheFloat)
{
    TileTool tool;
    Tile(5, 5).SetFloor(9);
    // Tile (5, 5) covers pixels 80 to 96, so this band selects just that tile.
    Drag(tool, At(88, 88), 96, 96);
    EXPECT_FALSE(tool.Key(host, 1, 0)) << "nothing floats yet";
    tool.Press(host, At(88, 88));
    EXPECT_TRUE(tool.CarriesContent(host));
    // The mouse stands still while the view scrolls: the float goes along by 2 x 16 and 1 x 16
    // pixels, from (80, 80) to (112, 96).
    tool.Scrolled(host, 2, 1, false);
    EXPECT_EQ(Deflated(Session().Selection()), (Rect{112, 96, 128, 112}));
    tool.Release(host, Up(At(88, 88)));
    ASSERT_TRUE(tool.Key(host, -1, 0));
    EXPECT_EQ(Deflated(Session().Selection()), (Rect{96, 96, 112, 112}));
    // The map's edge stops a key move.
    Session().MoveFloat(Inflated({0, 0, 16, 16}));
    EXPECT_FALSE(tool.Key(host, -1, 0));

    // Asked at tile (5, 5), not where the float now lies; the 9 set there at the start has to
    // reach the host as well as the session.
    tool.DoubleClick(host, At(88, 88));
    EXPECT_EQ(host.picked, 9);
    EXPECT_EQ(Session().CurrentFloor(), 9);
}

TEST_F(ToolTest, FillAsksPastTwoHundredTilesAndTheOtherButtonsPaintAndErase)
{
    FillTool fill;
    EXPECT_EQ(fill.Cursor(host, 0, 0), kFillCursor);
    Session().SetCurrentFloor(3);
    // The empty map is one open area of more than 200 tiles, so the refused question must leave
    // tile (0, 0) at 0.
    host.answer = false;
    fill.Press(host, At(8, 8));
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0], "This fill operation will fill over 200 tiles are you sure you want to do this?");
    EXPECT_EQ(Tile(0, 0).Floor(), 0);
    // A closed area of four tiles fills without asking.
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 3; ++r)
            Tile(c, r).SetFloor(c == 0 || c == 5 || r == 0 || r == 2 ? 1 : 0);
    // (40, 24) is tile (2, 1) inside the ring of 1s, whose open area is columns 1 to 4 of row 1.
    fill.Press(host, At(40, 24));
    EXPECT_EQ(host.said.size(), 1u);
    EXPECT_EQ(Tile(2, 1).Floor(), 3);
    // One step only: the refused fill stored none.
    EXPECT_EQ(Session().History().UndoCount(), 1u);

    QuickEditTool quick;
    Session().SetCurrentFloor(7);
    quick.Press(host, At(200, 200, ToolMouse::kRight));
    EXPECT_EQ(Tile(12, 12).Floor(), 7);
    EXPECT_EQ(Session().History().UndoCount(), 1u) << "a stroke is stored when the button comes up";
    quick.Release(host, Up(At(200, 200, ToolMouse::kRight)));
    EXPECT_EQ(Session().History().UndoCount(), 2u);
    // The current floor is still 7, yet the middle button paints 0.
    quick.Press(host, At(200, 200, ToolMouse::kMiddle));
    quick.Release(host, Up(At(200, 200, ToolMouse::kMiddle)));
    EXPECT_EQ(Tile(12, 12).Floor(), 0);
    // Beside a tile selection, the clicked tile becomes the selection and is filled.
    Session().EndBand({0, 0, 32, 32});
    quick.Press(host, At(200, 200, ToolMouse::kRight));
    // The selection in the map's corner is replaced by the clicked tile, which starts at 12 x 16 =
    // 192.
    EXPECT_EQ(Deflated(Session().Selection()), (Rect{192, 192, 208, 208}));
    EXPECT_EQ(Tile(12, 12).Floor(), 7);
}

} // namespace
