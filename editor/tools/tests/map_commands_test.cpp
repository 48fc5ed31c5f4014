// The map tools and the object and tile commands without a window: sequences of clicks, drags,
// commands and undo on the fake host, checked on the map and the selection.
#include "editor/model/clipboards.h"
#include "editor/tools/map_tools.h"
#include "editor/tools/object_commands.h"
#include "editor/tools/tests/fake_host.h"
#include "editor/tools/tile_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace editor;
using namespace editor::model;
using namespace editor::tools;

namespace {

// Sprite 1 is the fixture's rock: a 32 x 24 cell whose drawn box is 24 x 16 at (4, 4).
class MapCommandsTest : public ToolTest {
protected:
    void Place(int x, int y, int row = 0) { Session().Map().Objects().Insert(Object(x, y, 1, row)); }
    std::vector<levels::LevelObjectRecord> Placed()
    {
        const auto records = Session().Map().Objects().GetRecords();
        return {records.begin(), records.end()};
    }
    const std::vector<SelectedObject>& Selected() { return Session().Objects().Nodes(); }

    // The mouse through the tools, as the view hands it over.
    void Press(ToolMouse m) { host.tools.Mouse(host, MapTools::Event::kPress, m); }
    void Click(ToolMouse m)
    {
        Press(m);
        host.tools.Mouse(host, MapTools::Event::kRelease, Up(m));
    }
    void DragTo(ToolMouse from, int x, int y)
    {
        Press(from);
        ToolMouse to = from;
        to.x = x;
        to.y = y;
        host.tools.Mouse(host, MapTools::Event::kMove, to);
        host.tools.Mouse(host, MapTools::Event::kRelease, Up(to));
    }
    // A band over tiles, corners inclusive: it ends on the corner of the tile past them.
    void Band(int left, int top, int right, int bottom)
    {
        DragTo(At(left * kTileSize + 2, top * kTileSize + 2), (right + 1) * kTileSize + 2,
               (bottom + 1) * kTileSize + 2);
    }
    void Floors(int left, int top, int right, int bottom, uint16_t floor)
    {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                Tile(column, row).SetFloor(floor);
    }
};

TEST_F(MapCommandsTest, ObjectsPickAlignCopyPasteAndDropKeepEveryObject)
{
    Place(100, 100);
    Place(300, 140);
    Place(500, 300);
    host.tools.Switch(&Session(), kToolObject);
    Click(At(110, 110));
    Click(At(310, 150, ToolMouse::kLeft, true));
    ASSERT_EQ(Selected().size(), 2u);
    EXPECT_EQ(Placed().size(), 1u) << "the selected objects are lifted off the map";

    const int moves = host.objectMoves;
    object_commands::AlignLeftEdges(host);
    EXPECT_EQ(Selected()[0].bounds.left, Selected()[1].bounds.left);
    EXPECT_NE(Selected()[0].bounds.top, Selected()[1].bounds.top);
    EXPECT_GT(host.objectMoves, moves) << "their window follows";

    // Copied, put back and pasted: the copies float over the visible area, the originals lie
    // where the alignment left them.
    ObjectClipboard clipboard;
    object_commands::CopyObjects(host, clipboard, false);
    ASSERT_FALSE(clipboard.IsEmpty());
    object_commands::ClearSelection(host, true);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Placed().size(), 3u);
    host.visible = {20, 10, 60, 40};
    object_commands::PasteObjects(host, clipboard);
    ASSERT_EQ(Selected().size(), 2u);
    for (const SelectedObject& s : Selected()) {
        EXPECT_GE(s.bounds.left, 20 * kTileSize);
        EXPECT_LT(s.bounds.right, 60 * kTileSize);
        EXPECT_GE(s.bounds.top, 10 * kTileSize);
        EXPECT_LT(s.bounds.bottom, 40 * kTileSize);
    }
    EXPECT_TRUE(host.dialog == false) << "two objects: no settings window";

    // The pasted pair dragged by the mouse, then dropped: five objects, the map modified.
    const library::Rect b0 = Selected()[0].bounds;
    DragTo(At(b0.left + 8, b0.top + 8), b0.left + 8 + 64, b0.top + 8);
    ASSERT_EQ(Selected().size(), 2u);
    EXPECT_EQ(Selected()[0].bounds.left, b0.left + 64);
    object_commands::DropSelection(host);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Placed().size(), 5u);
    EXPECT_TRUE(host.modified);

    // Cut takes the object off the map for good; the clipboard keeps it.
    Click(At(510, 310));
    object_commands::CopyObjects(host, clipboard, true);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Placed().size(), 4u);
    EXPECT_EQ(clipboard.Objects().size(), 1u);
}

TEST_F(MapCommandsTest, FindNextWalksTheObjectsOfThePaletteChoiceAndCentresEach)
{
    Place(100, 100, 0);
    Place(1000, 1200, 1);
    Place(3000, 2000, 0);
    host.chosen = ObjectFinder::Choice{1, 0};
    object_commands::FindNextObject(host);
    EXPECT_TRUE(Selected().empty()) << "only with the object tool";

    host.tools.Switch(&Session(), kToolObject);
    std::vector<int> found;
    for (int i = 0; i < 3; ++i) {
        object_commands::FindNextObject(host);
        ASSERT_EQ(Selected().size(), 1u);
        found.push_back(Selected()[0].record.X());
        EXPECT_EQ(Placed().size(), 2u) << "the one found is the selection, the last one went back";
        // The view centres on it.
        const TileRect shown = host.VisibleTiles();
        EXPECT_LE(shown.left, found.back() / kTileSize);
        EXPECT_GT(shown.right, found.back() / kTileSize);
    }
    EXPECT_EQ(found[0] == 100 ? found[1] : found[0], 3000);
    EXPECT_EQ(found[2], found[0]) << "the walk starts over";
    EXPECT_TRUE(host.dialog) << "one object: its settings window shows it";

    object_commands::FindNextOfSprite(host);
    object_commands::FindNextOfSprite(host);
    object_commands::FindNextOfSprite(host);
    EXPECT_EQ(Placed().size(), 2u);
    host.chosen.reset();
    host.said.clear();
    object_commands::FindNextObject(host);
    EXPECT_EQ(host.said, std::vector<std::string>{"No matching objects found on the map!"});
}

TEST_F(MapCommandsTest, TilesBandFloatMoveDropUndoAndPaste)
{
    Floors(2, 2, 4, 3, 3);
    ASSERT_EQ(host.tools.Current(), kToolTile);
    Band(2, 2, 4, 3);
    ASSERT_TRUE(Session().HasTileSelection());

    // Edit > Float Selection lifts a copy; Shift and the arrows move it by tiles.
    tile_commands::FloatSelection(host);
    ASSERT_TRUE(Session().IsFloating());
    MapTool* holder = host.tools.KeyHolder(Session());
    ASSERT_NE(holder, nullptr);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(holder->Key(host, 1, 0));
    tile_commands::DropFloatingTiles(host);
    EXPECT_FALSE(Session().IsFloating());
    for (int column : {2, 4, 12, 14})
        EXPECT_EQ(Tile(column, 3).Floor(), 3) << column;
    EXPECT_EQ(Tile(11, 3).Floor(), 0);
    EXPECT_TRUE(host.modified);

    // The drop is one undo step; redo brings it back.
    tile_commands::UndoRedo(host, false);
    EXPECT_EQ(Tile(12, 2).Floor(), 0);
    EXPECT_EQ(Tile(2, 2).Floor(), 3) << "the copy's source stays";
    tile_commands::UndoRedo(host, true);
    EXPECT_EQ(Tile(12, 2).Floor(), 3);

    // Copied and pasted: the float lies over the middle of the visible area, on whole tiles,
    // and lands there.
    object_commands::ClearSelection(host, true);
    Band(2, 2, 4, 3);
    TileClipboard clipboard;
    tile_commands::CopyTiles(host, clipboard, false);
    ASSERT_FALSE(clipboard.IsEmpty());
    host.visible = {100, 200, 140, 230};
    tile_commands::PasteTiles(host, clipboard);
    ASSERT_TRUE(Session().IsFloating());
    object_commands::DropSelection(host);
    EXPECT_EQ(Tile(119, 214).Floor(), 3);
    EXPECT_EQ(Tile(121, 215).Floor(), 3);
    EXPECT_EQ(Tile(118, 214).Floor(), 0);
    EXPECT_EQ(Tile(122, 214).Floor(), 0);

    // Cut clears the band's tiles as an undo step of its own.
    object_commands::ClearSelection(host, true);
    Band(2, 2, 4, 3);
    tile_commands::CopyTiles(host, clipboard, true);
    EXPECT_EQ(Tile(3, 3).Floor(), 0);
    tile_commands::UndoRedo(host, false);
    EXPECT_EQ(Tile(3, 3).Floor(), 3);
}

TEST_F(MapCommandsTest, APaletteSpriteDroppedOnTheMapIsDraggedOnWithTheObjectTool)
{
    Floors(0, 0, 3, 3, 3);
    Band(0, 0, 3, 3);
    ASSERT_TRUE(Session().HasTileSelection());
    object_commands::DropPaletteSprite(host, 1, 2, 200, 160);
    EXPECT_EQ(host.tools.Current(), kToolObject);
    EXPECT_FALSE(Session().TileSelected()) << "the tile tool's selection ended with it";
    ASSERT_EQ(Selected().size(), 1u);
    EXPECT_EQ(Selected()[0].record.AnimationRow(), 2u);
    EXPECT_TRUE(host.palettesHidden);
    ASSERT_NE(host.tools.Dragging(), nullptr) << "the drag goes on under the mouse";
    ToolMouse to = At(264, 160);
    host.tools.Mouse(host, MapTools::Event::kMove, to);
    host.tools.Mouse(host, MapTools::Event::kRelease, Up(to));
    EXPECT_EQ(host.tools.Dragging(), nullptr);
    const int x = Selected()[0].record.X();
    object_commands::DropSelection(host);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].X(), x);
    EXPECT_TRUE(host.modified);
    EXPECT_FALSE(host.palettesHidden);
}

// The left button goes to the current tool, whichever it is; switching away from a tool that
// holds a selection ends it, put back.
TEST_F(MapCommandsTest, TheLeftButtonGoesToTheCurrentTool)
{
    Place(100, 100);
    Floors(6, 6, 8, 8, 1);
    Session().SetCurrentFloor(2);
    struct Case {
        int tool;
        size_t selectedObjects;
        bool tileSelected;
        uint16_t floorAfter;
    };
    const Case cases[] = {
        {kToolTile, 0, true, 1},
        {kToolObject, 1, false, 1},
        {kToolFill, 0, false, 2},
        {kToolFloor, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        const bool ends = host.tools.Switch(&Session(), c.tool);
        if (ends)
            object_commands::Settle(host, MapSession::End::kPlace);
        EXPECT_EQ(host.tools.Current(), c.tool);
        EXPECT_TRUE(Selected().empty());
        EXPECT_FALSE(Session().TileSelected());
        Click(At(110, 110));
        Click(At(7 * kTileSize + 4, 7 * kTileSize + 4));
        EXPECT_EQ(Selected().size(), c.selectedObjects);
        EXPECT_EQ(Session().TileSelected(), c.tileSelected);
        EXPECT_EQ(Tile(7, 7).Floor(), c.floorAfter);
        Floors(6, 6, 8, 8, 1);
        // Without a map the tool changes all the same and nothing ends.
        EXPECT_FALSE(host.tools.Switch(nullptr, c.tool));
    }
    EXPECT_EQ(Placed().size(), 1u);
}

} // namespace
