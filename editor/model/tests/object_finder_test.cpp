/*
 * Runs repeated finder presses over placed objects and checks which one ends up selected. A find
 * lifts the matching object out of the grid into the selection and puts back what was selected
 * before, so placed and selected objects together stay the same in number. The finder remembers
 * its search between calls, and tests call Free to begin a fresh one.
 */
#include "editor/model/object_finder.h"
#include "editor/model/tests/selection_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace levels;
using namespace editor::model;

namespace {

class FinderTest : public SelectionTest {
protected:
    ObjectFinder finder;

    // The x of the object each press selects; -1 when a press finds nothing.
    std::vector<int> Presses(const std::vector<ObjectFinder::Kind>& kinds, std::optional<ObjectFinder::Choice> choice)
    {
        std::vector<int> out;
        for (ObjectFinder::Kind kind : kinds) {
            // Each press works on the outcome of the one before, so the order of the kinds
            // matters.
            const std::optional<LevelObjectRecord> found = finder.FindNext(kind, *selection, *grid, choice);
            out.push_back(found ? found->X() : -1);
            if (found) {
                // A find leaves exactly one object selected, and the returned record equals it.
                EXPECT_EQ(selection->Count(), 1);
                EXPECT_EQ(selection->Nodes().front().record, *found);
            }
        }
        return out;
    }
};

TEST_F(FinderTest, PressesWalkThroughTheMatchesAndWrapRound)
{
    using K = ObjectFinder::Kind;
    struct Case {
        std::string name;
        std::vector<K> kinds;
        std::optional<ObjectFinder::Choice> choice;
        std::vector<int> selected;
    };
    // A choice is a sprite and a row. With sprite 1 and row 0, a row search stops at 10 and 500
    // and then wraps to 10; a sprite search also visits 900, which has row 1. Changing the kind
    // starts again at 10 instead of going on.
    const std::vector<Case> cases = {
        {"same row", {K::kSameRow, K::kSameRow, K::kSameRow}, ObjectFinder::Choice{1, 0}, {10, 500, 10}},
        {"same sprite, every row",
         {K::kSameSprite, K::kSameSprite, K::kSameSprite, K::kSameSprite},
         ObjectFinder::Choice{1, 0},
         {10, 500, 900, 10}},
        {"the other kind starts again",
         {K::kSameRow, K::kSameRow, K::kSameSprite},
         ObjectFinder::Choice{1, 0},
         {10, 500, 10}},
        {"one match every time", {K::kSameRow, K::kSameRow}, ObjectFinder::Choice{2, 0}, {50, 50}},
        {"no match", {K::kSameRow}, ObjectFinder::Choice{3, 0}, {-1}},
        {"no sprite chosen", {K::kSameSprite}, std::nullopt, {-1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({Object(10, 10, 1), Object(50, 50, 2), Object(500, 500, 1), Object(900, 900, 1, 1)});
        // Keeps the position of the previous case from leaking into this one.
        finder.Free();
        EXPECT_EQ(Presses(c.kinds, c.choice), c.selected);
        // No object may be lost or doubled, even when nothing was found.
        EXPECT_EQ(Placed() + static_cast<size_t>(selection->Count()), 4u);
    }
}

TEST_F(FinderTest, ANewSearchPutsTheSelectionBackAndARepeatWritesTheEditedObjectBack)
{
    Place({Object(10, 10, 1), Object(500, 500, 1), Object(40, 40, 2)});
    ASSERT_EQ(selection->LeftDown(50, 50, false, false), ObjectSelection::Click::kPicked);
    ASSERT_TRUE(finder.FindNext(ObjectFinder::kSameRow, *selection, *grid, ObjectFinder::Choice{1, 0}));
    EXPECT_TRUE(Holds(Object(40, 40, 2)));
    // Changes just the selected copy; the grid does not hold this object at the moment.
    selection->Nodes().front().record.SetShadingLevel(7);
    // The repeat puts the edited object back and goes on to 500.
    finder.FindNext(ObjectFinder::kSameRow, *selection, *grid, ObjectFinder::Choice{1, 0});
    LevelObjectRecord edited = Object(10, 10, 1);
    edited.SetShadingLevel(7);
    EXPECT_TRUE(Holds(edited));
    // The third press wraps round and finds the edited object with its new shading.
    const std::optional<LevelObjectRecord> again =
        finder.FindNext(ObjectFinder::kSameRow, *selection, *grid, ObjectFinder::Choice{1, 0});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ShadingLevel(), 7u);
    EXPECT_EQ(Placed(), 2u);

    // Nothing chosen: the selection goes back and nothing is selected.
    finder.Free();
    // No object is lifted this time, so all three are in the grid.
    EXPECT_FALSE(finder.FindNext(ObjectFinder::kSameRow, *selection, *grid, std::nullopt));
    EXPECT_TRUE(selection->Empty());
    EXPECT_EQ(Placed(), 3u);
}

} // namespace
