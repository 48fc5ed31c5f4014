// Tile edits on a map without a window: fill, lift and drop, painting with the other buttons
// and the map-wide commands, each checked on the tiles and on the undo history.
#include "editor/model/tile_editor.h"
#include "editor/model/tests/tile_editor_fixture.h"

#include <gtest/gtest.h>

using namespace library;
using namespace editor::model;

namespace {

class TileEditorTest : public TileEditorFixture {
protected:
    // Floor `floor` on the tiles of a rectangle.
    void Floors(const TileRect& r, uint16_t floor)
    {
        for (int row = r.top; row < r.bottom; ++row)
            for (int column = r.left; column < r.right; ++column)
                map->Tile(column, row).SetFloor(floor);
    }
    int CountFloor(uint16_t floor) const
    {
        int n = 0;
        for (const MapTile& t : map->Tiles())
            n += t.Floor() == floor;
        return n;
    }
    static Rect Pixels(const TileRect& t) { return {t.left * 16, t.top * 16, t.right * 16, t.bottom * 16}; }
};

TEST_F(TileEditorTest, LayerValuesTouchOnlyTheirBits)
{
    struct Case {
        TileLayer layer;
        uint16_t value;
        uint32_t after;
    };
    const uint32_t before = 0xAB7F1234u; // spare AB, vision 3, physics 31, floor 0x1234
    const Case cases[] = {{TileLayer::kFloor, 0x0042, 0xAB7F0042u},
                          {TileLayer::kPhysics, 5, 0xAB650000u | 0x1234},
                          {TileLayer::kVision, 7, 0xABFF1234u},
                          {TileLayer::kVision, 9, 0xAB3F1234u}}; // only the low three bits
    for (const Case& c : cases) {
        MapTile t{before};
        SetLayerValue(t, c.layer, c.value);
        EXPECT_EQ(t.value, c.after) << std::hex << c.after;
        EXPECT_EQ(LayerValue(t, c.layer), c.layer == TileLayer::kVision ? (c.value & 7) : c.value);
    }
}

TEST_F(TileEditorTest, FillTakesConnectedRunsWithinItsBounds)
{
    // A ring of floor 1 with a hole of floor 2 inside, on floor 0.
    Floors({10, 10, 20, 20}, 1);
    Floors({13, 13, 16, 16}, 2);
    struct Case {
        int column, row;
        TileRect bounds;
        int probe;
        int filled; // tiles of floor 9 afterwards
    };
    const Case cases[] = {
        {10, 10, kWholeMap, 91, 91},      // the ring, not the hole
        {14, 14, kWholeMap, 9, 9},        // the hole only
        {12, 12, {10, 10, 13, 13}, 9, 9}, // held to a selection
        {0, 0, {0, 0, 12, 12}, 140, 140}, // the bounds cut the floor-0 region
        {2047, 2047, {2040, 2040, 2048, 2048}, 64, 64},
        {0, 0, kWholeMap, 201, 2048 * 2048 - 100}, // the probe stops past 200; the fill does not
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editor.ProbeFill(c.column, c.row, TileLayer::kFloor, 9, c.bounds), c.probe);
        EXPECT_EQ(CountFloor(9), 0) << "the probe leaves the map as it was";
        EXPECT_FALSE(history.HasPending());
        const TileEdit edit = editor.Fill(c.column, c.row, TileLayer::kFloor, 9, c.bounds);
        EXPECT_TRUE(edit.modified);
        EXPECT_EQ(CountFloor(9), c.filled) << c.column << "," << c.row;
        ASSERT_TRUE(history.Undo(*map));
        EXPECT_EQ(CountFloor(9), 0);
    }
}

TEST_F(TileEditorTest, FillReachesTheMapEdgesAndMarksItsBox)
{
    Floors({0, 0, 2048, 1}, 1);       // row 0
    Floors({2047, 0, 2048, 2048}, 1); // column 2047
    const TileEdit edit = editor.Fill(5, 0, TileLayer::kFloor, 4, kWholeMap);
    EXPECT_EQ(CountFloor(4), 2048 + 2047);
    EXPECT_EQ(map->Tile(0, 0).Floor(), 4);
    EXPECT_EQ(map->Tile(2047, 2047).Floor(), 4);
    EXPECT_EQ(edit.changed, (TileRect{0, 0, 2048, 2048}));

    // A small fill marks its box one tile wider, clipped to the map.
    Floors({100, 100, 102, 101}, 3);
    const TileEdit small = editor.Fill(100, 100, TileLayer::kFloor, 5, kWholeMap);
    EXPECT_EQ(small.changed, (TileRect{99, 99, 103, 102}));
}

TEST_F(TileEditorTest, FillOfTheSameValueOrOffTheBoundsDoesNothing)
{
    Floors({0, 0, 4, 4}, 6);
    const size_t steps = history.UndoCount();
    for (auto [column, row, value] : {std::tuple{1, 1, 6}, std::tuple{-1, 0, 2}, std::tuple{2048, 5, 2}}) {
        const TileEdit edit = editor.Fill(column, row, TileLayer::kFloor, static_cast<uint16_t>(value), kWholeMap);
        EXPECT_FALSE(edit.modified);
        EXPECT_EQ(editor.ProbeFill(column, row, TileLayer::kFloor, static_cast<uint16_t>(value), kWholeMap), 0);
    }
    EXPECT_EQ(history.UndoCount(), steps);
}

TEST_F(TileEditorTest, LiftCopiesOrCutsAndDropWritesTheEditedLayer)
{
    // Tiles (4..5, 4) hold floor 7, physics 3, vision 2.
    for (int c = 4; c < 6; ++c) {
        MapTile& t = map->Tile(c, 4);
        t.SetFloor(7);
        t.SetPhysics(3);
        t.SetVision(2);
    }
    const Rect source = Pixels({4, 4, 6, 5});
    TileEdit edit;
    SharedTiles copy = editor.Take(source, false, &edit);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->width, 2);
    EXPECT_EQ(copy->height, 1);
    EXPECT_FALSE(edit.modified);
    EXPECT_EQ(map->Tile(4, 4).Floor(), 7) << "a copy leaves the map";
    EXPECT_FALSE(history.CanUndo());

    SharedTiles cut = editor.Take(source, true, &edit);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(edit.modified);
    EXPECT_EQ(map->Tile(4, 4).value, 0u);
    EXPECT_EQ(history.UndoCount(), 1u);

    // Dropped two tiles right while the physics layer is edited: only physics flags move.
    struct Case {
        TileLayer layer;
        uint16_t floor;
        uint8_t physics, vision;
    };
    const Case cases[] = {{TileLayer::kPhysics, 0, 3, 0}, {TileLayer::kFloor, 7, 3, 0}, {TileLayer::kVision, 7, 3, 2}};
    for (const Case& c : cases) {
        const TileEdit dropped = editor.Drop(Pixels({6, 4, 8, 5}), *cut, c.layer);
        EXPECT_TRUE(dropped.modified);
        const MapTile t = map->Tile(7, 4);
        EXPECT_EQ(t.Floor(), c.floor);
        EXPECT_EQ(t.Physics(), c.physics);
        EXPECT_EQ(t.Vision(), c.vision);
    }
    // The same drop again changes nothing but still makes a step.
    const size_t steps = history.UndoCount();
    EXPECT_FALSE(editor.Drop(Pixels({6, 4, 8, 5}), *cut, TileLayer::kVision).modified);
    EXPECT_EQ(history.UndoCount(), steps + 1);

    // Stamping: two drops at two places leave two copies.
    editor.Drop(Pixels({20, 20, 22, 21}), *copy, TileLayer::kFloor);
    editor.Drop(Pixels({30, 20, 32, 21}), *copy, TileLayer::kFloor);
    EXPECT_EQ(map->Tile(21, 20).Floor(), 7);
    EXPECT_EQ(map->Tile(31, 20).Floor(), 7);

    // Undoing everything brings back the cut tiles.
    while (history.CanUndo())
        history.Undo(*map);
    EXPECT_EQ(map->Tile(5, 4).Floor(), 7);
    EXPECT_EQ(map->Tile(7, 4).value, 0u);
}

TEST_F(TileEditorTest, DropAndLiftStayOnTheMap)
{
    TileBuffer buffer{3, 3, std::vector<MapTile>(9, MapTile{5})};
    // Half off the right and bottom edges: only the tiles on the map are written.
    const TileEdit edit =
        editor.Drop({(2048 - 1) * 16, (2048 - 2) * 16, (2048 + 2) * 16, 2048 * 16 + 16}, buffer, TileLayer::kFloor);
    EXPECT_EQ(edit.changed, (TileRect{2047, 2046, 2048, 2048}));
    EXPECT_EQ(CountFloor(5), 2);
    // Off the left: the buffer's own columns stay in step with the map's.
    buffer.tiles[2].SetFloor(8);
    editor.Drop({-32, 0, 16, 48}, buffer, TileLayer::kFloor);
    EXPECT_EQ(map->Tile(0, 0).Floor(), 8);
    SharedTiles taken = editor.Take({2040 * 16, 2040 * 16, 2050 * 16, 2050 * 16}, false);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width, 8);
}

TEST_F(TileEditorTest, HugeLiftQuestion)
{
    auto area = [](int across, int down) { return int64_t{across * 16 + 2} * (down * 16 + 2); };
    EXPECT_GE(area(128, 128), TileEditor::kHugeLift);
    EXPECT_LT(area(127, 128), TileEditor::kHugeLift);
}

TEST_F(TileEditorTest, OtherButtonsPaintEraseAndFill)
{
    map->Tile(3, 3).SetFloor(4);
    map->Tile(4, 3).SetPhysics(6);
    struct Case {
        int column, row;
        TileLayer layer;
        uint16_t value;
        bool painted, modified;
    };
    const Case cases[] = {
        {3, 3, TileLayer::kFloor, 4, true, false},  // already holds it: recorded, not modified
        {5, 5, TileLayer::kFloor, 0, true, false},  // erasing an empty tile
        {4, 3, TileLayer::kPhysics, 0, true, true}, // clearing a set physics flag
        {6, 6, TileLayer::kVision, 5, true, true},
        {2048, 3, TileLayer::kFloor, 1, false, false}, // past the edge: nothing
        {3, -1, TileLayer::kFloor, 1, false, false},
    };
    for (const Case& c : cases) {
        TileEdit edit;
        EXPECT_EQ(editor.PaintTile(c.column, c.row, c.layer, c.value, &edit), c.painted);
        EXPECT_EQ(edit.modified, c.modified) << c.column << "," << c.row;
        EXPECT_EQ(history.PendingCount(), c.painted ? 1u : 0u);
        const size_t steps = history.UndoCount();
        EXPECT_TRUE(editor.EndStroke());
        EXPECT_EQ(history.UndoCount(), steps + (c.painted ? 1 : 0));
    }
    // An erased empty tile undoes to the same empty value.
    history.Undo(*map); // the vision paint
    history.Undo(*map); // the physics clear
    EXPECT_EQ(map->Tile(4, 3).Physics(), 6);
    history.Undo(*map);
    EXPECT_EQ(map->Tile(5, 5).value, 0u);

    // Filling or clearing a selection records every tile as one step.
    const TileEdit fill = editor.FillSelection(Pixels({10, 10, 13, 12}), TileLayer::kPhysics, 9, false);
    EXPECT_TRUE(fill.modified);
    EXPECT_EQ(map->Tile(12, 11).Physics(), 9);
    const TileEdit clear = editor.FillSelection(Pixels({10, 10, 13, 12}), TileLayer::kPhysics, 9, true);
    EXPECT_EQ(clear.changed, (TileRect{10, 10, 13, 12}));
    EXPECT_EQ(map->Tile(12, 11).Physics(), 0);
    history.Undo(*map);
    EXPECT_EQ(map->Tile(10, 10).Physics(), 9);
}

TEST_F(TileEditorTest, MisalignedVisionIsFoundInRowOrderAndCleared)
{
    struct Case {
        uint8_t vision, physics;
        bool misaligned;
    };
    const Case kinds[] = {{1, 0, true}, {1, 1, false}, {0, 0, false}, {7, 0, true}};
    for (int i = 0; i < 4; ++i) {
        map->Tile(10 + i, 3).SetVision(kinds[i].vision);
        map->Tile(10 + i, 3).SetPhysics(kinds[i].physics);
    }
    auto found = editor.FindMisalignedVision();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (std::pair{10, 3}));
    EXPECT_EQ(found[1], (std::pair{13, 3}));

    // 150 more, from row 100: the search keeps the first 100 in row order.
    for (int i = 0; i < 150; ++i)
        map->Tile(i % 50, 100 + i / 50).SetVision(2);
    found = editor.FindMisalignedVision();
    ASSERT_EQ(found.size(), 100u);
    EXPECT_EQ(found[2], (std::pair{0, 100}));
    EXPECT_EQ(found[99], (std::pair{47, 101}));

    // Clearing within an area leaves the rest, and is one step.
    TileEdit edit = editor.ClearMisalignedVision({0, 100, 50, 101});
    EXPECT_TRUE(edit.modified);
    EXPECT_EQ(edit.changed, (TileRect{0, 100, 50, 101}));
    EXPECT_EQ(editor.FindMisalignedVision(1000).size(), 2u + 100);
    EXPECT_EQ(map->Tile(11, 3).Vision(), 1) << "physics set: not misaligned";
    edit = editor.ClearMisalignedVision(kWholeMap);
    EXPECT_TRUE(editor.FindMisalignedVision().empty());
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_FALSE(editor.ClearMisalignedVision(kWholeMap).modified);
    EXPECT_EQ(history.UndoCount(), 2u);
}

TEST_F(TileEditorTest, ClearExcessTilesAndLightColors)
{
    Floors({90, 190, 110, 210}, 3);
    map->Tile(105, 205).SetSpare(0x5A);
    map->Objects().Insert(Object(101 * 16, 201 * 16, 0));     // wholly inside
    map->Objects().Insert(Object(100 * 16 - 4, 201 * 16, 0)); // over the left border
    const TileRect cleared = editor.ClearExcessTiles(100, 200);
    EXPECT_EQ(cleared, (TileRect{100, 200, 2048, 2048}));
    EXPECT_EQ(map->Tile(100, 200).Floor(), 0);
    EXPECT_EQ(map->Tile(105, 205).Spare(), 0x5A) << "the spare byte stays";
    EXPECT_EQ(map->Tile(99, 200).Floor(), 3);
    EXPECT_EQ(map->Tile(100, 199).Floor(), 3);
    ASSERT_EQ(map->Objects().GetRecords().size(), 1u);
    EXPECT_EQ(map->Objects().GetRecords()[0].X(), 100 * 16 - 4);
    EXPECT_FALSE(history.CanUndo());

    map->Header().lights[1] = LightColor{1, 2, 3, 0};
    editor.ResetLightColors();
    EXPECT_EQ(map->Header().lights, MapHeader::DefaultLights());
}

} // namespace
