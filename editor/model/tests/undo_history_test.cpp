// The undo and redo history: ten steps a stack, redo kept across new edits, the stored changes
// released with the steps that are dropped.
#include "editor/model/tile_editor.h"
#include "editor/model/tests/tile_editor_fixture.h"
#include "editor/model/undo_history.h"

#include <gtest/gtest.h>

namespace {

class UndoHistoryTest : public TileEditorFixture {
protected:
    // Edit n: floor n + 1 on tile (n, 0) and (n, 1), one step.
    void Edit(int n)
    {
        editor.PaintTile(n, 0, TileLayer::kFloor, static_cast<uint16_t>(n + 1), nullptr);
        editor.PaintTile(n, 1, TileLayer::kFloor, static_cast<uint16_t>(n + 1), nullptr);
        ASSERT_TRUE(editor.EndStroke());
    }
};

TEST_F(UndoHistoryTest, ElevenEditsKeepTenSteps)
{
    for (int n = 0; n < 11; ++n)
        Edit(n);
    EXPECT_EQ(history.UndoCount(), 10u);
    EXPECT_EQ(history.StoredChanges(), 20u) << "the dropped step's changes are released";
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(history.Undo(*map));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(map->Tile(0, 0).Floor(), 1) << "the first edit can no longer be undone";
    for (int n = 1; n < 11; ++n)
        EXPECT_EQ(map->Tile(n, 0).Floor(), 0);
    EXPECT_EQ(history.RedoCount(), 10u);
    EXPECT_FALSE(history.Undo(*map));
}

TEST_F(UndoHistoryTest, RedoSurvivesANewEdit)
{
    Edit(0);
    Edit(1);
    TileRect box;
    ASSERT_TRUE(history.Undo(*map, &box));
    EXPECT_EQ(box, (TileRect{1, 0, 2, 2}));
    Edit(5);
    EXPECT_EQ(history.RedoCount(), 1u);
    ASSERT_TRUE(history.Redo(*map));
    EXPECT_EQ(map->Tile(1, 1).Floor(), 2);
    EXPECT_EQ(map->Tile(5, 1).Floor(), 6);
    EXPECT_EQ(history.UndoCount(), 3u);
    // Undo and redo go back and forth over the same tiles.
    struct Step {
        bool undo;
        uint16_t floor1, floor5;
    };
    const Step steps[] = {{true, 0, 6}, {true, 0, 0}, {false, 0, 6}, {false, 2, 6}, {true, 0, 6}};
    for (const Step& s : steps) {
        ASSERT_TRUE(s.undo ? history.Undo(*map) : history.Redo(*map));
        EXPECT_EQ(map->Tile(1, 0).Floor(), s.floor1);
        EXPECT_EQ(map->Tile(5, 0).Floor(), s.floor5);
    }
}

TEST_F(UndoHistoryTest, ATileRecordedTwiceComesBackToItsFirstValue)
{
    map->Tile(3, 3).SetFloor(1);
    editor.PaintTile(3, 3, TileLayer::kFloor, 2, nullptr);
    editor.PaintTile(3, 3, TileLayer::kFloor, 3, nullptr);
    editor.EndStroke();
    history.Undo(*map);
    EXPECT_EQ(map->Tile(3, 3).Floor(), 1);
    history.Redo(*map);
    EXPECT_EQ(map->Tile(3, 3).Floor(), 3);
}

TEST_F(UndoHistoryTest, ElevenUndosKeepTenRedoStepsAndDiscardRestoresThePending)
{
    for (int n = 0; n < 10; ++n)
        Edit(n);
    for (int i = 0; i < 10; ++i)
        history.Undo(*map);
    Edit(20);
    history.Undo(*map);
    EXPECT_EQ(history.RedoCount(), 10u);
    EXPECT_EQ(history.StoredChanges(), 20u);

    editor.PaintTile(7, 7, TileLayer::kFloor, 9, nullptr);
    const TileRect back = history.DiscardPending(*map);
    EXPECT_EQ(back, (TileRect{7, 7, 8, 8}));
    EXPECT_EQ(map->Tile(7, 7).Floor(), 0);
    EXPECT_FALSE(history.HasPending());
}

} // namespace
