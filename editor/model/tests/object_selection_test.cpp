/*
 * Exercises the selection from clicks, bands and drags to dropping, aligning and snapping. A pick
 * takes a record out of the grid index and puts it at the head of the selection list; moves change
 * it there, and a drop writes it back unless an identical twin is already placed. One node at most
 * is the main object, the reference for alignment. Each case starts with Place, which sets up the
 * grid, and then compares the placed count, the selected positions and the change marks the
 * fixture records.
 */
#include "editor/model/object_selection.h"
#include "editor/model/tests/selection_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace {

using Places = std::vector<std::pair<int, int>>;

// A twin is recognised by position, sprite, row and shading. Layer and palette offset do not
// count, so an object that differs just in those is discarded as well.
TEST_F(SelectionTest, DroppingOntoTheIdenticalObjectDiscardsOnlyATrueTwin)
{
    struct Case {
        std::string name;
        LevelObjectRecord dropped;
        size_t placedAfter;
    };
    // Takes the record by value, so the caller's object stays as it was.
    const auto shaded = [](LevelObjectRecord r, uint32_t shading) {
        r.SetShadingLevel(shading);
        return r;
    };
    const LevelObjectRecord there = shaded(Object(100, 100, 1), 5);
    LevelObjectRecord otherLayer = there;
    otherLayer.SetDrawLayer(3);
    LevelObjectRecord otherPalette = there;
    otherPalette.SetPaletteOffset(9);
    const std::vector<Case> cases = {
        {"identical", there, 1},
        {"one pixel right", shaded(Object(101, 100, 1), 5), 2},
        {"another row", shaded(Object(100, 100, 1, 1), 5), 2},
        {"another shading", shaded(Object(100, 100, 1), 6), 2},
        {"another sprite", shaded(Object(100, 100, 2), 5), 2},
        {"only the layer differs", otherLayer, 1},
        {"only the palette offset differs", otherPalette, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({there});
        // PickUp takes a record that does not come from the grid, so the placed object stays where
        // it is and the drop meets it.
        ASSERT_TRUE(selection->PickUp(c.dropped));
        selection->Drop(0);
        EXPECT_EQ(Placed(), c.placedAfter);
        // A discarded object leaves the map as it was and must not count as a modification.
        EXPECT_EQ(modified, c.placedAfter == 2 ? 1 : 0);
        EXPECT_TRUE(selection->Empty());
    }
}

TEST_F(SelectionTest, PickingLiftsTheObjectOutOfTheIndexAndDroppingPutsItWhereItsBoundsAre)
{
    const LevelObjectRecord rock = Object(100, 200, 4);
    Place({rock});
    // Sprite 4 is drawn only in its middle: a click on the cell's corner misses it.
    EXPECT_EQ(selection->LeftDown(101, 201, false, false), ObjectSelection::Click::kBand);
    EXPECT_EQ(selection->LeftDown(110, 210, false, false), ObjectSelection::Click::kPicked);
    ASSERT_EQ(selection->Count(), 1);
    EXPECT_EQ(Placed(), 0u);
    const SelectedObject& node = selection->Nodes().front();
    EXPECT_TRUE(node.main);
    // Stored bounds are one pixel larger on each side than the cell: 64 pixels from 100 give 99 to
    // 165.
    EXPECT_EQ(node.bounds, (Rect{99, 199, 165, 265}));
    // The drawn part starts 8 pixels into the cell and is 16 wide, so the click at 110, 210 hits
    // it.
    EXPECT_EQ(DrawnBox(node), (Rect{108, 208, 124, 224}));
    EXPECT_EQ(selection->Bounds(), (Rect{99, 199, 165, 265}));
    // Two tiles around the object are drawn again.
    EXPECT_EQ(marked.back(), (Rect{68, 168, 196, 296}));

    // The drag goes on from the click at 110, 210. The distance of 20 and 5 moves the object from
    // 100, 200 to 120, 205.
    ASSERT_TRUE(selection->DragTo(130, 215, false));
    selection->DropAll();
    ASSERT_EQ(Placed(), 1u);
    EXPECT_EQ(grid->GetRecords()[0], Object(120, 205, 4));
    EXPECT_EQ(selection->Bounds(), (Rect{}));
}

TEST_F(SelectionTest, AClickOnAStackPicksTheNearestAndTheLayersCycleThroughTheRest)
{
    Place({Object(0, 0, 1), Object(10, 10, 1), Object(20, 20, 1)});
    // The point lies inside all three 32-pixel cells, so all of them enter the stack.
    ASSERT_EQ(selection->LeftDown(30, 30, false, false), ObjectSelection::Click::kPicked);
    // Drawn-frame centres (16, 16), (26, 26), (36, 36): nearest first.
    const std::vector<int> stack = {10, 20, 0};
    ASSERT_EQ(selection->Stack().size(), 3u);
    for (size_t i = 0; i < stack.size(); ++i)
        EXPECT_EQ(selection->Stack()[i].record.X(), stack[i]);
    EXPECT_EQ(Selected(), (Places{{10, 10}}));

    struct Step {
        bool next;
        int selected;
    };
    // The walk wraps at both ends: next goes 20, 0, 10, and previous then goes 0, 20.
    for (const Step& s : {Step{true, 20}, Step{true, 0}, Step{true, 10}, Step{false, 0}, Step{false, 20}}) {
        ASSERT_TRUE(s.next ? selection->NextLayer() : selection->PreviousLayer());
        EXPECT_EQ(Selected(), (Places{{s.selected, s.selected}}));
        // Each step puts the old object back and lifts the next, so two stay placed.
        EXPECT_EQ(Placed(), 2u);
    }
}

TEST_F(SelectionTest, TheStackListKeepsTheFourHundredNearest)
{
    std::vector<LevelObjectRecord> pile;
    // One object more than the limit, 20 to a row. They are 40 pixels wide and high, so the point
    // 39, 39 lies inside every one of them.
    for (int i = 0; i < 401; ++i)
        pile.push_back(Object(static_cast<int16_t>(i % 20), static_cast<int16_t>(i / 20), 2));
    Place(pile);
    ASSERT_TRUE(selection->FillStack(39, 39));
    EXPECT_EQ(selection->Stack().size(), ObjectSelection::kStackLimit);
    // The farthest centre, (20, 20) from the object at (0, 0), is the one left out.
    for (const ObjectSelection::Placed& p : selection->Stack())
        EXPECT_FALSE(p.record.X() == 0 && p.record.Y() == 0);
}

TEST_F(SelectionTest, ShiftAndControlClicksAddDropAndStamp)
{
    // The steps below build on each other, so grid and selection carry over from one to the next
    // and their order must not change.
    Place({Object(100, 100, 1), Object(200, 100, 1), Object(300, 100, 2)});
    struct Step {
        std::string name;
        int x, y;
        bool shift, control;
        ObjectSelection::Click result;
        int selected;
        size_t placed;
    };
    using C = ObjectSelection::Click;
    // Placed and selected objects make three until Control stamps a copy and makes them four. The
    // second stamp falls on its twin and adds nothing. The plain click beside everything then
    // discards the selected twin, which brings the total back to three.
    const std::vector<Step> steps = {
        {"pick the first", 110, 110, false, false, C::kPicked, 1, 2},
        {"Shift adds the second", 210, 110, true, false, C::kPicked, 2, 1},
        {"Shift on a selected object puts it back", 110, 110, true, false, C::kDroppedOne, 1, 2},
        {"Control stamps a copy and drags on", 210, 110, false, true, C::kDrag, 1, 3},
        {"Control again at the same place adds nothing", 210, 110, false, true, C::kDrag, 1, 3},
        {"Shift beside everything starts a band", 600, 600, true, false, C::kBand, 1, 3},
        // The selection goes back onto its stamped twin: discarded.
        {"a plain click beside it drops the selection", 600, 600, false, false, C::kBand, 0, 3},
        {"a plain click on an object picks it", 310, 110, false, false, C::kPicked, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(selection->LeftDown(s.x, s.y, s.shift, s.control), s.result);
        EXPECT_EQ(selection->Count(), s.selected);
        EXPECT_EQ(Placed(), s.placed);
    }
    // The last step picked the third object, the only one with sprite 2.
    EXPECT_EQ(selection->Nodes().front().record.SpriteIndex(), 2u);
}

TEST_F(SelectionTest, ABandPicksWhatLiesWhollyInsideAcrossCellsAndPutsBackTheSelectedItTouches)
{
    // Index cells are 256 pixels: the first two objects lie in different cells.
    Place({Object(240, 240, 1), Object(300, 300, 1), Object(400, 400, 2), Object(380, 380, 2)});
    // The click is the exact centre of the object at 400, so that one is nearest and not its
    // neighbour at 380.
    ASSERT_EQ(selection->LeftDown(420, 420, false, false), ObjectSelection::Click::kPicked);
    // Shift keeps the selection while the band starts; a plain click here would drop it first.
    ASSERT_EQ(selection->LeftDown(700, 700, true, false), ObjectSelection::Click::kBand);
    // The fourth object reaches past the band and stays; the selected one is touched.
    selection->SelectInRect({230, 230, 400, 400});
    // The two 32-pixel objects at 240 and 300 end before 400 and are picked. The selected object's
    // stored left edge is 399, inside the band, so it goes back to the grid. The one at 380 ends
    // at 420.
    EXPECT_EQ(selection->Count(), 2);
    EXPECT_EQ(Placed(), 2u);
    EXPECT_TRUE(Holds(Object(400, 400, 2)));
    EXPECT_TRUE(Holds(Object(380, 380, 2)));
    // A band that picks several objects still makes exactly one of them the main object.
    EXPECT_EQ(std::count_if(selection->Nodes().begin(), selection->Nodes().end(),
                            [](const SelectedObject& n) { return n.main; }),
              1);
}

TEST_F(SelectionTest, DraggingMovesPixelByPixelOrByWholeTilesAndLocksAnAxis)
{
    struct Move {
        int x, y;
    };
    struct Case {
        std::string name;
        bool snap, lock;
        std::vector<Move> moves;
        std::pair<int, int> place;
    };
    // All drags start at 110, 110 with the object at 100, 100. When snapping, the rest below a
    // tile is carried: 17 moves 16 and keeps 1, 13 more make 14, 3 more make 17 and move another
    // 16, so the object ends at 132. Negative distances round toward zero: -40 moves by -32 and
    // -30 by -16.
    const std::vector<Case> cases = {
        {"free", false, false, {{115, 112}}, {105, 102}},
        {"snap within a tile", true, false, {{120, 125}}, {100, 100}},
        {"snap past a tile, the rest carried", true, false, {{127, 110}, {140, 110}, {143, 110}}, {132, 100}},
        {"snap negative", true, false, {{70, 80}}, {68, 84}},
        {"Shift locks the first larger direction", false, true, {{130, 115}, {130, 150}}, {120, 100}},
        {"equal distances leave the lock open", false, true, {{125, 125}, {125, 160}}, {115, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({Object(100, 100, 1)});
        ASSERT_EQ(selection->LeftDown(110, 110, false, false), ObjectSelection::Click::kPicked);
        for (const Move& m : c.moves)
            selection->DragTo(m.x, m.y, c.snap, c.lock);
        EXPECT_EQ(Selected(), (Places{c.place}));
    }
}

TEST_F(SelectionTest, ReleasingPastTheEdgeShiftsTheSelectionBackAsAWhole)
{
    Place({Object(10, 100, 1), Object(50, 32700, 1)});
    selection->LeftDown(20, 110, false, false);
    selection->LeftDown(60, 32710, true, false);
    // Gives the drag a new start, so the next point is simply the distance moved.
    selection->StartDrag(0, 0);
    selection->DragTo(-30, 40, false);
    // The drag of -30, 40 leaves the objects at -20, 140 and 20, 32740. The first is 20 past the
    // left edge, and the second ends at 32772, 4 past the bottom. Both are moved by 20 and -4,
    // which keeps their distance from each other.
    selection->ClampToMap();
    // Left -20 goes to 0; the bottom at 32,772 + 32 comes back to 32,768.
    EXPECT_EQ(Selected(), (Places{{40, 32736}, {0, 136}}));
    // The object picked last heads the list, so the first one is at the back.
    EXPECT_EQ(selection->Nodes().back().record.X(), 0);
    EXPECT_EQ(selection->Nodes().front().record.Y(), 32736);
}

TEST_F(SelectionTest, EdgeAlignmentsMoveEveryOtherObjectToTheMainObjectsStoredEdge)
{
    struct Case {
        std::string name;
        // Picked up in order: the last is the main object and heads the list.
        std::vector<LevelObjectRecord> objects;
        // A member function pointer lets one loop run all four alignments.
        void (ObjectSelection::*align)();
        Places bounds; // stored left and top, head first
    };
    const LevelObjectRecord main = Object(100, 100, 2), other = Object(300, 250, 1), third = Object(500, 500, 3);
    // Sprite 1 is 32 pixels square, sprite 2 is 40, sprite 3 is 33 by 20 and sprite 4 is 64. The
    // main object at 100 ends at 140, so aligning right puts sprite 1 at 108, stored as 107, and
    // aligning bottom puts sprite 3 at 120, stored as 119.
    const std::vector<Case> cases = {
        {"left, two", {other, main}, &ObjectSelection::AlignLeftEdges, {{99, 99}, {99, 249}}},
        {"right, two", {other, main}, &ObjectSelection::AlignRightEdges, {{99, 99}, {107, 249}}},
        {"top, two", {other, main}, &ObjectSelection::AlignTopEdges, {{99, 99}, {299, 99}}},
        {"bottom, two", {other, main}, &ObjectSelection::AlignBottomEdges, {{99, 99}, {299, 107}}},
        {"left, three", {third, other, main}, &ObjectSelection::AlignLeftEdges, {{99, 99}, {99, 249}, {99, 499}}},
        {"right, three", {third, other, main}, &ObjectSelection::AlignRightEdges, {{99, 99}, {107, 249}, {106, 499}}},
        {"top, three", {third, other, main}, &ObjectSelection::AlignTopEdges, {{99, 99}, {299, 99}, {499, 99}}},
        {"bottom, three", {third, other, main}, &ObjectSelection::AlignBottomEdges, {{99, 99}, {299, 107}, {499, 119}}},
        {"left at the right edge",
         {Object(500, 0, 4), Object(32759, 0, 1)},
         &ObjectSelection::AlignLeftEdges,
         {{32758, -1}, {32702, -1}}},
        {"right never below 0",
         {Object(500, 0, 2), Object(0, 0, 1)},
         &ObjectSelection::AlignRightEdges,
         {{-1, -1}, {0, -1}}},
        {"top at the bottom edge",
         {Object(0, 500, 4), Object(0, 32759, 1)},
         &ObjectSelection::AlignTopEdges,
         {{-1, 32758}, {-1, 32702}}},
        {"bottom never above 0",
         {Object(0, 500, 2), Object(0, 0, 1)},
         &ObjectSelection::AlignBottomEdges,
         {{-1, -1}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({});
        for (const LevelObjectRecord& r : c.objects)
            selection->PickUp(r);
        ((*selection).*c.align)();
        Places bounds;
        for (const SelectedObject& n : selection->Nodes()) {
            bounds.emplace_back(n.bounds.left, n.bounds.top);
            ObjectShape s;
            shapes.Shape(n.record.SpriteIndex(), 0, s);
            // Alignment must move the bounds without resizing them; the extra 2 is the one-pixel
            // border on both sides.
            EXPECT_EQ(n.bounds.Width(), s.width + 2);
            EXPECT_EQ(n.bounds.Height(), s.height + 2);
        }
        EXPECT_EQ(bounds, c.bounds);
    }
}

TEST_F(SelectionTest, TheMainObjectAwayFromTheHeadIsStillTheReference)
{
    Place({});
    selection->PickUp(Object(100, 100, 2));
    selection->PickUp(Object(300, 250, 1));
    // Moves the main flag to the node behind the head without changing the order of the list.
    selection->NextMain();
    selection->AlignLeftEdges();
    EXPECT_EQ(Selected(), (Places{{100, 250}, {100, 100}}));
    // Centring uses the node after the head when the head is not the main object.
    selection->AlignCenters();
    // The head moves onto the main object: (40 - 32) / 2 = 4, so it lands at 104 on both axes.
    EXPECT_EQ(Selected(), (Places{{104, 104}, {100, 100}}));
}

TEST_F(SelectionTest, AlignCentersPutsTheOtherObjectOverTheMainOneAndRefusesTwins)
{
    struct Case {
        std::string name;
        LevelObjectRecord other, main;
        bool done;
        Places places;
    };
    const std::vector<Case> cases = {
        // The 33-pixel object loses a pixel: its stored width becomes 34, placed 32.
        {"odd width", Object(500, 500, 3), Object(100, 100, 2), true, {{100, 100}, {104, 110}}},
        {"the same sprite and row", Object(500, 500, 1), Object(100, 100, 1), false, {{100, 100}, {500, 500}}},
        {"another row", Object(500, 500, 1, 1), Object(100, 100, 1), true, {{100, 100}, {100, 100}}},
        {"pushed back into the map", Object(500, 500, 2), Object(-10, 0, 3), true, {{4, 10}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place({});
        selection->PickUp(c.other);
        selection->PickUp(c.main);
        EXPECT_EQ(selection->AlignCenters(), c.done);
        EXPECT_EQ(Selected(), c.places);
        if (c.name == "odd width") {
            EXPECT_EQ(PlacedBox(selection->Nodes().back()).Width(), 32);
            EXPECT_EQ(selection->Nodes().back().record.X(), 104);
        }
    }
}

TEST_F(SelectionTest, GridAlignMovesEveryPlacedCopyOfTheSelectedSpriteAndRowTowardZero)
{
    // The selected object at 70, 90 has sprite 1 and row 0. Copies with the same pair move, as 37,
    // -5 to 32, 0; the object with another row and the one with another sprite keep their
    // unaligned places.
    Place({Object(37, -5, 1), Object(48, 16, 1), Object(1000, 1003, 1, 1), Object(2005, 7, 2), Object(20000, 20007, 1),
           Object(70, 90, 1)});
    ASSERT_EQ(selection->LeftDown(80, 100, false, false), ObjectSelection::Click::kPicked);
    // Clears what the pick recorded, so the checks below see the alignment alone.
    modified = 0;
    marked.clear();
    EXPECT_TRUE(selection->GridAlignObjects());
    // However many objects move, the whole alignment counts as one modification.
    EXPECT_EQ(modified, 1);
    for (const LevelObjectRecord& r :
         {Object(32, 0, 1), Object(48, 16, 1), Object(1000, 1003, 1, 1), Object(2005, 7, 2), Object(20000, 20000, 1)})
        EXPECT_TRUE(Holds(r)) << r.X() << "," << r.Y();
    EXPECT_EQ(Selected(), (Places{{64, 80}}));
    EXPECT_EQ(selection->Nodes().front().record.X(), 64);
    // One box from the first moved object to the last, a tile wider each way.
    ASSERT_EQ(marked.size(), 1u);
    // The box covers old and new places: left is 32 - 16, top is -5 - 16, right is 20000 + 32 + 16
    // and bottom is 20007 + 32 + 16.
    EXPECT_EQ(marked[0], (Rect{16, -21, 20048, 20055}));

    // Aligned already: nothing placed moves.
    modified = 0;
    // The selected object is aligned by now too, so the call reports false and leaves the modified
    // count alone.
    EXPECT_FALSE(selection->GridAlignObjects());
    EXPECT_EQ(modified, 0);
}

TEST_F(SelectionTest, SnappingOnPutsEveryObjectOnWholeTilesAroundItsCentre)
{
    struct Case {
        int x, y;
        uint32_t sprite;
        std::pair<int, int> place;
    };
    // Not a plain cut to the tile: 40 and 47 lie in the same tile, yet they go to 32 and 48. An
    // object already on the raster, as at 96, stays.
    for (const Case& c :
         {Case{37, 0, 1, {32, 0}}, Case{40, 47, 2, {32, 48}}, Case{8, 8, 3, {0, 16}}, Case{96, 96, 4, {96, 96}}}) {
        Place({});
        selection->PickUp(Object(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), c.sprite));
        selection->SnapToGrid();
        EXPECT_EQ(Selected(), (Places{c.place})) << c.x << "," << c.y;
        EXPECT_EQ(Selected()[0].first % 16, 0);
    }
}

TEST_F(SelectionTest, TheMainFlagWalksThroughTheSelectionAndDroppingItLeavesNoMain)
{
    Place({});
    for (int16_t x : {100, 200, 300})
        selection->PickUp(Object(x, 0, 1));
    // Looks the main node up anew on each call, because the flag moves. It may be used only while
    // a main object exists, since Main() gives kNone otherwise.
    const auto main = [&] { return selection->Nodes()[selection->Main()].record.X(); };
    // List order from the head: 300, 200, 100.
    struct Step {
        bool next;
        int main;
    };
    EXPECT_EQ(main(), 300);
    // Both directions wrap: next goes from 100 at the tail to 300 at the head, and previous goes
    // back the same way.
    for (const Step& s : {Step{true, 200}, Step{true, 100}, Step{true, 300}, Step{false, 100}, Step{false, 200}}) {
        s.next ? selection->NextMain() : selection->PreviousMain();
        EXPECT_EQ(main(), s.main);
    }
    // The flag is on 200 after the walk. That object goes back to the grid, and neither of the two
    // remaining nodes takes over the flag.
    ASSERT_TRUE(selection->DropMain());
    EXPECT_EQ(selection->Count(), 2);
    EXPECT_EQ(selection->Main(), ObjectSelection::kNone);
    EXPECT_EQ(Placed(), 1u);

    // A new pick-up leaves exactly one main object, the new one.
    selection->PickUp(Object(400, 0, 1));
    EXPECT_EQ(std::count_if(selection->Nodes().begin(), selection->Nodes().end(),
                            [](const SelectedObject& n) { return n.main; }),
              1);
    EXPECT_EQ(main(), 400);
}

} // namespace
