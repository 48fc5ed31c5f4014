#include <gtest/gtest.h>

#include "editor/model/flag_stamps.h"
#include "editor/model/tests/tile_editor_fixture.h"
#include "library/sprite.h"

using namespace library;
using namespace editor::model;

namespace {

class FlagStampsTest : public TileEditorFixture {
protected:
    MapTile& At(int column, int row) { return map->Tile(column, row); }
    DefaultFlagGrid grid{};
};

TEST_F(FlagStampsTest, TheGridIsCentredOnTheLargestFrameSnappedToTiles)
{
    // A 40 x 30 frame at offset (4, -6): 160 - 20 - 4 = 136 -> 8 tiles; 160 - 15 + 6 = 151 -> 9.
    const FlagStamp stamp = FlagStampAt(320, 160, SpriteFrame{4, -6, 40, 30, 0});
    EXPECT_EQ(stamp.column, 20 - 8);
    EXPECT_EQ(stamp.row, 10 - 9);
    // A mirrored frame counts by its width's size; a frame wider than the grid reaches left of it.
    EXPECT_EQ(FlagStampAt(0, 0, SpriteFrame{0, 0, -40, 30, 0}).column, -8);
    EXPECT_EQ(FlagStampAt(0, 0, SpriteFrame{0, 0, 400, 30, 0}).column, 2);
}

TEST_F(FlagStampsTest, PhysicsSolidsWinOverOtherFlagsAndTheRestFillEmptyTiles)
{
    struct Case {
        uint8_t tile, cell, result;
    };
    const Case cases[] = {
        {0, 3, 3},  // an empty tile takes any flag
        {0, 0, 0},  // a blank cell writes nothing
        {4, 3, 4},  // a non-solid flag never replaces one
        {4, 6, 6},  // a solid one does
        {1, 11, 1}, // but never another solid one
        {26, 21, 21},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        At(static_cast<int>(i), 0).SetPhysics(cases[i].tile);
        At(static_cast<int>(i), 0).SetVision(5);
        grid[i] = static_cast<uint8_t>(cases[i].cell | 2 << 5);
    }
    const FlagStamp stamps[] = {{0, 0, &grid}};
    const TileEdit edit = editor.StampFlags(stamps, TileLayer::kPhysics);
    EXPECT_TRUE(edit.modified);
    EXPECT_TRUE(edit.stored);
    EXPECT_EQ(edit.changed, (TileRect{0, 0, 20, 20}));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(At(static_cast<int>(i), 0).Physics(), cases[i].result) << "case " << i;
        EXPECT_EQ(At(static_cast<int>(i), 0).Vision(), 5) << "the vision flags stay";
    }
    EXPECT_EQ(history.UndoCount(), 1u) << "one undo step";
    ASSERT_TRUE(history.Undo(*map));
    const uint8_t before[] = {0, 0, 4, 4, 1, 26};
    for (size_t i = 0; i < std::size(before); ++i)
        EXPECT_EQ(At(static_cast<int>(i), 0).Physics(), before[i]) << "undone " << i;
}

TEST_F(FlagStampsTest, VisionOpaqueWinsAndGridsOffTheMapAreCut)
{
    At(0, 2047).SetVision(3);
    At(1, 2047).SetVision(3);
    At(2, 2047).SetPhysics(7);
    // Only the grid's last row, columns 17-19, lies on the map: on tiles (0..2, 2047).
    grid[19 * 20 + 17] = 1 << 5;
    grid[19 * 20 + 18] = 2 << 5;
    grid[19 * 20 + 19] = 4 << 5 | 9;
    grid[0] = 1 << 5;
    const FlagStamp stamps[] = {{-17, 2047 - 19, &grid}};
    const TileEdit edit = editor.StampFlags(stamps, TileLayer::kVision);
    EXPECT_TRUE(edit.modified);
    EXPECT_EQ(edit.changed, (TileRect{0, 2028, 3, 2048}));
    EXPECT_EQ(At(0, 2047).Vision(), 1) << "opaque replaces another vision flag";
    EXPECT_EQ(At(1, 2047).Vision(), 3) << "any other only fills tiles without one";
    EXPECT_EQ(At(2, 2047).Vision(), 4);
    EXPECT_EQ(At(2, 2047).Physics(), 7) << "the physics flags stay";

    // Stamping again changes nothing and stores no step.
    const size_t steps = history.UndoCount();
    EXPECT_FALSE(editor.StampFlags(stamps, TileLayer::kVision).modified);
    EXPECT_EQ(history.UndoCount(), steps);
}

} // namespace
