// The tile and object clipboards shared by two maps, with a pasted float pending.
#include "editor/model/clipboards.h"
#include "editor/model/tile_editor.h"
#include "editor/model/testing/map_fixture.h"

#include <gtest/gtest.h>

using namespace library;
using namespace editor::model;

namespace {

class ClipboardsTest : public MapTest {
protected:
    std::unique_ptr<MapData> first = NewMap();
    std::unique_ptr<MapData> second = NewMap();
    UndoHistory firstHistory, secondHistory;
    TileEditor firstEditor{*first, firstHistory};
    TileEditor secondEditor{*second, secondHistory};
    TileClipboard tiles;
};

TEST_F(ClipboardsTest, AFloatKeepsItsTilesWhenAnotherMapCopies)
{
    first->Tile(2, 2).SetFloor(11);
    second->Tile(2, 2).SetFloor(22);
    tiles.Set(firstEditor.Take({32, 32, 48, 48}, false));
    EXPECT_EQ(tiles.Area(), (Rect{0, 0, 16, 16}));

    // Pasted twice into the first map: both floats share the clipboard's tiles.
    SharedTiles floatA = tiles.Tiles(), floatB = tiles.Tiles();
    // A cut in the second map replaces the clipboard while the floats are pending.
    tiles.Set(secondEditor.Take({32, 32, 48, 48}, true));
    EXPECT_EQ(second->Tile(2, 2).Floor(), 0);
    ASSERT_TRUE(floatA);
    firstEditor.Drop({160, 160, 176, 176}, *floatA, TileLayer::kFloor);
    firstEditor.Drop({192, 160, 208, 176}, *floatB, TileLayer::kFloor);
    EXPECT_EQ(first->Tile(10, 10).Floor(), 11);
    EXPECT_EQ(first->Tile(12, 10).Floor(), 11);
    // The clipboard holds the second map's tiles, intact after the drops.
    EXPECT_EQ(tiles.Tiles()->At(0, 0).Floor(), 22);
    firstEditor.Drop({0, 0, 16, 16}, *tiles.Tiles(), TileLayer::kFloor);
    EXPECT_EQ(first->Tile(0, 0).Floor(), 22);
    // The cut is undone in its own map only.
    ASSERT_TRUE(secondHistory.Undo(*second));
    EXPECT_EQ(second->Tile(2, 2).Floor(), 22);
    EXPECT_EQ(first->Tile(0, 0).Floor(), 22);
    tiles.Clear();
    EXPECT_TRUE(tiles.IsEmpty());
}

TEST_F(ClipboardsTest, ObjectsAreCopiedRelativeToTheGroupAndPastedCentred)
{
    auto node = [](int16_t x, int16_t y, int w, int h, uint32_t sprite) {
        SelectedObject o;
        o.record = Object(x, y, sprite);
        o.bounds = {x - 1, y - 1, x + w + 1, y + h + 1};
        return o;
    };
    // Head first: the newest selected object.
    const std::vector<SelectedObject> selection{node(300, 200, 32, 32, 1), node(100, 150, 64, 16, 2)};
    ObjectClipboard objects;
    objects.Copy(selection);
    ASSERT_EQ(objects.Objects().size(), 2u);
    EXPECT_EQ(objects.Objects()[0].record.SpriteIndex(), 2u) << "copies come in reverse order";
    EXPECT_EQ(objects.Objects()[0].record.X(), 0);
    EXPECT_EQ(objects.Objects()[0].record.Y(), 0);
    EXPECT_EQ(objects.Objects()[1].record.X(), 200);
    EXPECT_EQ(objects.Objects()[1].record.Y(), 50);
    EXPECT_EQ(objects.Objects()[1].bounds, (Rect{199, 49, 233, 83}));
    EXPECT_EQ(objects.Area(), (Rect{-1, -1, 233, 83}));

    struct Case {
        int width, height, column, row;
        int dx, dy;
    };
    // A group of 232 x 82 pixels in views of 640 x 480 pixels.
    const Case cases[] = {{640, 480, 0, 0, 192, 192}, {640, 480, 100, 37, 1792, 784}, {200, 100, 0, 0, -16, 0}};
    for (const Case& c : cases) {
        int dx = 0, dy = 0;
        objects.CentreOffset(c.width, c.height, c.column, c.row, dx, dy);
        EXPECT_EQ(dx, c.dx);
        EXPECT_EQ(dy, c.dy);
        EXPECT_EQ(dx % 16, 0);
        const std::vector<SelectedObject> pasted = objects.PasteAt(dx, dy);
        EXPECT_EQ(pasted[1].record.X(), 200 + dx);
        EXPECT_EQ(pasted[1].bounds.left, 199 + dx);
    }
    // Copying again replaces the content.
    objects.Copy(std::span(selection).first(1));
    EXPECT_EQ(objects.Objects().size(), 1u);
    objects.Copy({});
    EXPECT_TRUE(objects.IsEmpty());
}

} // namespace
