// The drag mechanics every map view tool shares: the band between tile corners, whole-tile
// drags with the axis lock, keeping a selection on the map and the autoscroll zones.
#include "editor/model/drag_tracker.h"

#include <gtest/gtest.h>

using namespace library;
using namespace editor::model;

namespace {

struct BandCase {
    int toX, toY;
    bool keepSize;
    Rect band;
};

TEST(DragTrackerTest, BandRunsFromTheAnchorTileToTheCornerUnderTheMouse)
{
    // Pressed in tile (5, 5) of the client area.
    const BandCase cases[] = {
        {5 * 16 + 8, 5 * 16 + 8, false, {80, 80, 96, 96}},  // still on the anchor tile: that tile
        {8 * 16 + 8, 5 * 16 + 8, false, {80, 80, 128, 80}}, // same row: no height, nothing
        {8 * 16 + 8, 6 * 16 + 8, false, {80, 80, 128, 96}}, // tiles 5..7 of row 5
        {2 * 16 + 3, 3 * 16 + 3, false, {32, 48, 80, 80}},  // up and left of the anchor
        {-5, -15, false, {0, 0, 80, 80}},                   // above the window: toward 0
        {8 * 16 + 8, 6 * 16 + 8, true, {112, 80, 128, 96}}, // right button: the band follows
    };
    for (const BandCase& c : cases) {
        DragTracker t;
        t.StartBand(5 * 16 + 3, 5 * 16 + 11);
        t.MoveBand(c.toX, c.toY, c.keepSize);
        EXPECT_EQ(t.Band(), c.band) << c.toX << "," << c.toY;
    }
}

TEST(DragTrackerTest, DragsMoveByWholeTilesAndCarryTheRemainder)
{
    struct Step {
        int x, y;
        bool moved;
        int left, top;
    };
    // From the press at (100, 100): 20 right moves a tile; 12 more (16 from the new drag point)
    // nothing; one more (17) another tile.
    const Step steps[] = {{120, 100, true, 16, 0},
                          {132, 100, false, 16, 0},
                          {133, 100, true, 32, 0},
                          {133, 110, false, 32, 0},
                          {133, 130, true, 32, 16}};
    DragTracker t;
    t.StartDrag(100, 100);
    Rect r{0, 0, 32, 32};
    for (const Step& s : steps) {
        EXPECT_EQ(t.Drag(s.x, s.y, true, r), s.moved) << s.x << "," << s.y;
        EXPECT_EQ(r.left, s.left);
        EXPECT_EQ(r.top, s.top);
        EXPECT_EQ(r.Width(), 32);
    }
    // Without snapping every pixel counts.
    t.StartDrag(0, 0);
    Rect exact{0, 0, 10, 10};
    EXPECT_TRUE(t.Drag(3, -2, false, exact));
    EXPECT_EQ(exact, (Rect{3, -2, 13, 8}));
}

TEST(DragTrackerTest, ShiftLocksTheAxisOfTheFirstLongerMove)
{
    struct Case {
        int x, y;
        DragTracker::Axis lock;
    };
    const Case cases[] = {
        {130, 110, DragTracker::kHorizontal}, {110, 130, DragTracker::kVertical}, {120, 120, DragTracker::kFree}};
    for (const Case& c : cases) {
        DragTracker t;
        t.StartDrag(100, 100);
        t.LockAxis(c.x, c.y);
        EXPECT_EQ(t.Lock(), c.lock);
    }
    // Locked horizontally, a long move down moves nothing down.
    DragTracker t;
    t.StartDrag(100, 100);
    t.LockAxis(130, 110);
    t.LockAxis(100, 200);
    Rect r{0, 0, 16, 16};
    t.Drag(150, 200, true, r);
    EXPECT_EQ(r, (Rect{48, 0, 64, 16}));
}

TEST(DragTrackerTest, ClampKeepsTheSizeAndTheMap)
{
    struct Case {
        Rect in, out;
    };
    const Case cases[] = {
        {{-33, 15, 31, 49}, {-1, 15, 63, 49}},                        // left of the map
        {{15, -17, 49, 15}, {15, -1, 49, 31}},                        // above it
        {{32700, 32700, 32802, 32770}, {32667, 32699, 32769, 32769}}, // past both ends
        {{99, 99, 133, 133}, {99, 99, 133, 133}},                     // inside: unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampRectToMap(c.in), c.out);
}

TEST(DragTrackerTest, AutoscrollZonesAndSteps)
{
    struct ZoneCase {
        int x, y;
        ScrollZone zone;
        int period;
    };
    const ZoneCase zones[] = {{100, 100, ScrollZone::kInner, 0},
                              {100, 310, ScrollZone::kEdge, 55},
                              {5, 100, ScrollZone::kEdge, 55},
                              {100, 330, ScrollZone::kOutside, 300},
                              {-1, 100, ScrollZone::kOutside, 300}};
    for (const ZoneCase& z : zones) {
        EXPECT_EQ(ZoneOf(400, 320, z.x, z.y), z.zone) << z.x << "," << z.y;
        EXPECT_EQ(AutoscrollPeriod(z.zone), z.period);
    }

    struct StepCase {
        int first, end, pos;
        bool band;
        ScrollStep step;
    };
    // A client from 0 to 320 pixels showing rows first..end.
    const StepCase steps[] = {
        {10, 30, 310, true, ScrollStep::kLineForward}, {10, 30, 400, true, ScrollStep::kPageForward},
        {10, 30, 8, true, ScrollStep::kLineBack},      {10, 30, -3, true, ScrollStep::kPageBack},
        {10, 30, 0, false, ScrollStep::kPageBack},     {10, 30, 16, false, ScrollStep::kLineBack},
        {10, 30, 17, false, ScrollStep::kNone},        {2028, 2048, 310, true, ScrollStep::kNone},
        {0, 20, 5, false, ScrollStep::kNone},
    };
    for (const StepCase& s : steps)
        EXPECT_EQ(AutoscrollStep(s.first, s.end, s.pos, 0, 320, s.band), s.step) << s.first << " " << s.pos;
}

} // namespace
