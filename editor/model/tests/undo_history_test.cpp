// The undo and redo history: ten steps a stack, redo kept across new edits, the stored changes
// released with the steps that are dropped.
#include "editor/model/tile_editor.h"
#include "editor/model/tests/tile_editor_fixture.h"
#include "editor/model/undo_history.h"

#include <gtest/gtest.h>

using namespace editor::model;

namespace {

// Builds undo steps of a known size: each Edit records two tiles and closes them as one step, so
// the stored changes are twice the number of steps held. The floor n + 1 is never 0, which tells
// an edited tile from an untouched one even for edit 0.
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
    // Eleven edits recorded 22 changes; the oldest step went with its two, leaving 10 * 2.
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
    // The right and bottom edges are exclusive: column 1, rows 0 and 1.
    EXPECT_EQ(box, (TileRect{1, 0, 2, 2}));
    Edit(5);
    EXPECT_EQ(history.RedoCount(), 1u);
    ASSERT_TRUE(history.Redo(*map));
    EXPECT_EQ(map->Tile(1, 1).Floor(), 2);
    EXPECT_EQ(map->Tile(5, 1).Floor(), 6);
    // Redo puts edit 1 back on top of edit 5, so the undo order is now 1, 5, 0, not the order in
    // which the edits were first made.
    EXPECT_EQ(history.UndoCount(), 3u);
    // Undo and redo go back and forth over the same tiles.
    struct Step {
        bool undo;
        uint16_t floor1, floor5;
    };
    // The first undo takes back the redone edit 1 and the second takes back edit 5; the redos then
    // return them in the reverse order, 5 before 1.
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
    // The stroke holds two records for this tile, with old values 1 and 2. Undo has to end on the
    // older one, and redo on the last value painted, 3.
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
    // The redo stack is already full with ten steps, so undoing this edit pushes an eleventh and
    // one step has to go, along with its two changes.
    Edit(20);
    history.Undo(*map);
    EXPECT_EQ(history.RedoCount(), 10u);
    EXPECT_EQ(history.StoredChanges(), 20u);

    // Without EndStroke the paint stays pending, so discarding it restores the tile directly and
    // no undo step is involved.
    editor.PaintTile(7, 7, TileLayer::kFloor, 9, nullptr);
    const TileRect back = history.DiscardPending(*map);
    EXPECT_EQ(back, (TileRect{7, 7, 8, 8}));
    EXPECT_EQ(map->Tile(7, 7).Floor(), 0);
    EXPECT_FALSE(history.HasPending());
}

TEST_F(UndoHistoryTest, EveryTileOfARunComesBackWithAllItsBits)
{
    // Row 4 from column 10: what the tiles had, and the edit that writes each as recorded.
    struct Write {
        bool run; // a run from `column` over the values, or one tile at a time
        int column;
        std::vector<uint32_t> values;
    };
    struct Case {
        const char* name;
        std::vector<uint32_t> before;
        std::vector<Write> writes;
    };
    // In the first case 0x00230001 and 0x7F000002 share their floor with a neighbour but differ in
    // the upper bits, so tiles may be stored together only if the whole value matches. In the
    // third, columns 11 and 12 are recorded as 2 and 3, then again as 8 and 9 by the run; undo
    // must still end on 2 and 3.
    const Case cases[] = {
        {"one run of mixed tiles", {1, 1, 0x00230001, 2, 2, 0x7F000002, 1}, {{true, 10, {5, 5, 5, 5, 5, 5, 5}}}},
        {"single tiles joining a run", {1, 2, 2, 3}, {{false, 10, {7, 7, 7, 7}}}},
        {"a run over tiles recorded before", {1, 2, 3, 4, 5}, {{false, 11, {8, 9}}, {true, 10, {6, 6, 6, 6, 6}}}},
        {"the same tile twice", {1, 2}, {{false, 11, {3}}, {false, 11, {4}}}},
    };
    // The cases share one map and one history. Each leaves two steps behind, eight in all, which
    // stays below the limit of ten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapTile* row = map->Tiles().data() + 4 * kMapSide;
        for (size_t i = 0; i < c.before.size(); ++i)
            row[10 + i].value = c.before[i];
        for (const Write& w : c.writes) {
            // Recording reads the old values from the tiles, so it has to come before the writes
            // below. The end column is exclusive: seven values from column 10 give 10 to 17.
            if (w.run)
                history.RecordRun(4, w.column, w.column + static_cast<int>(w.values.size()), row + w.column);
            for (size_t i = 0; i < w.values.size(); ++i) {
                if (!w.run)
                    history.Record(w.column + static_cast<int>(i), 4, row[w.column + i]);
                row[w.column + i].value = w.values[i];
            }
        }
        const std::vector<uint32_t> after(&row[10].value, &row[10].value + c.before.size());
        auto tiles = [&] {
            std::vector<uint32_t> now;
            for (size_t i = 0; i < c.before.size(); ++i)
                now.push_back(row[10 + i].value);
            return now;
        };
        ASSERT_TRUE(history.PushPending());
        // The second round shows that an undo and a redo leave the stored values fit for use
        // again.
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(history.Undo(*map));
            EXPECT_EQ(tiles(), c.before);
            ASSERT_TRUE(history.Redo(*map));
            EXPECT_EQ(tiles(), after);
        }
        // Redo writes the tiles as the edit left them, also after a later edit changed them.
        ASSERT_TRUE(history.Undo(*map));
        // Column 11 lies within the tiles of every case, so this edit overwrites one that the
        // waiting redo step must set again.
        history.Record(11, 4, row[11]);
        row[11].value = 0x00010099;
        ASSERT_TRUE(history.PushPending());
        ASSERT_TRUE(history.Redo(*map));
        EXPECT_EQ(tiles(), after);
    }
}

} // namespace
