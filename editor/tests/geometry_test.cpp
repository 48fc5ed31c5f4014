// The view's tile range under scrolling and resizing, its conversions at the map's edges, and
// the radar window's shown part and click-to-move.
#include <gtest/gtest.h>

#include "editor/radar_geometry.h"
#include "editor/view_geometry.h"

namespace editor {
namespace {

using platform::ScrollCode;
using Axis = ViewGeometry::Axis;

// `Axis` is half open: `end` is the first tile no longer shown, so {5, 25} shows 20 tiles, the
// same number as `page`. `thumb` counts only for the thumb code, and `move` is the signed change
// of `first`.
struct ScrollCase {
    const char* name;
    Axis before;
    ScrollCode code;
    int thumb;
    int page;
    Axis after;
    int move;
};

TEST(ViewGeometryTest, ScrollCodesMoveByWholeTilesAndStopAtTheEdges)
{
    // With 20 tiles shown of 2048, `first` can reach 2028 at most. A page down from 2020 therefore
    // moves 8 tiles instead of 20, and a page up from 5 moves 5. A code the view does not handle
    // leaves the axis alone and returns 0.
    const ScrollCase cases[] = {
        {"line up", {5, 25}, ScrollCode::kLineUp, 0, 20, {4, 24}, -1},
        {"line up at the top", {0, 20}, ScrollCode::kLineUp, 0, 20, {0, 20}, 0},
        {"line down", {5, 25}, ScrollCode::kLineDown, 0, 20, {6, 26}, 1},
        {"line down at the bottom", {2028, 2048}, ScrollCode::kLineDown, 0, 20, {2028, 2048}, 0},
        {"page up from row 5", {5, 25}, ScrollCode::kPageUp, 0, 20, {0, 20}, -5},
        {"page up", {100, 120}, ScrollCode::kPageUp, 0, 20, {80, 100}, -20},
        {"page down", {100, 120}, ScrollCode::kPageDown, 0, 20, {120, 140}, 20},
        {"page down near the bottom", {2020, 2040}, ScrollCode::kPageDown, 0, 20, {2028, 2048}, 8},
        {"thumb", {100, 120}, ScrollCode::kThumbTrack, 300, 20, {300, 320}, 200},
        {"other code", {100, 120}, ScrollCode::kTop, 0, 20, {100, 120}, 0},
    };
    for (const ScrollCase& c : cases) {
        // `Scroll` changes the axis in place, so each case works on a copy.
        Axis axis = c.before;
        const int move = ViewGeometry::Scroll(axis, c.code, c.thumb, c.before.first, c.page);
        EXPECT_EQ(move, c.move) << c.name;
        EXPECT_EQ(axis.first, c.after.first) << c.name;
        EXPECT_EQ(axis.end, c.after.end) << c.name;
    }
}

TEST(ViewGeometryTest, ResizingKeepsTheMapsEndInView)
{
    Axis bottom{2000, 2048};
    // 2000 + 60 would end at 2060, past the map, so the start is pulled back to 2048 - 60 = 1988.
    ViewGeometry::Resize(bottom, 60);
    EXPECT_EQ(bottom.first, 1988);
    EXPECT_EQ(bottom.end, 2048);

    Axis middle{100, 120};
    // 100 + 30 still fits, so the start stays and only the end moves.
    ViewGeometry::Resize(middle, 30);
    EXPECT_EQ(middle.first, 100);
    EXPECT_EQ(middle.end, 130);

    Axis nearEnd{2030, 2040};
    ViewGeometry::Resize(nearEnd, 40);
    EXPECT_EQ(nearEnd.first, 2008);
    EXPECT_EQ(nearEnd.end, 2048);

    // A window taller than the whole map shows all of it.
    Axis tall{0, 20};
    // 2048 - 5000 is negative, so the start stops at 0 and the axis holds fewer tiles than were
    // asked for.
    ViewGeometry::Resize(tall, 5000);
    EXPECT_EQ(tall.first, 0);
    EXPECT_EQ(tall.end, 2048);
}

TEST(ViewGeometryTest, StartPutsTheRadarCornerTopLeftWithinTheMap)
{
    ViewGeometry g;
    // At 16 pixels a tile, 640 x 480 shows 40 columns and 30 rows. Column 2040 leaves room for
    // only 8, so the start moves back to 2008; row 10 fits as it is.
    g.Start(QPoint(2040, 10), QSize(640, 480));
    EXPECT_EQ(g.columns.first, 2048 - 40);
    EXPECT_EQ(g.columns.end, 2048);
    EXPECT_EQ(g.rows.first, 10);
    EXPECT_EQ(g.rows.end, 40);

    // An empty map's corner (2048) counts as 0.
    g.Start(QPoint(2048, 2048), QSize(640, 480));
    EXPECT_EQ(g.columns.first, 0);
    EXPECT_EQ(g.rows.first, 0);
    EXPECT_EQ(g.VisibleRangeText(), QStringLiteral("0, 0 --> 40, 30"));
}

TEST(ViewGeometryTest, ConversionsAndTilesAtTheMapEdges)
{
    ViewGeometry g;
    g.columns = {2008, 2048};
    g.rows = {10, 40};
    EXPECT_EQ(g.ClientToMap(QPoint(5, 7)), QPoint(2008 * 16 + 5, 160 + 7));
    // Going to map pixels, the rectangle grows by one pixel on every side: 32128 - 1 = 32127 and
    // 32143 + 1 = 32144. The way back below takes nothing off, so a round trip does not return the
    // same rectangle.
    EXPECT_EQ(g.ClientToMap(QRect(QPoint(0, 0), QPoint(15, 15))), QRect(QPoint(32127, 159), QPoint(32144, 176)));
    EXPECT_EQ(g.MapToClient(QRect(QPoint(32128, 160), QPoint(32143, 175))), QRect(QPoint(0, 0), QPoint(15, 15)));

    QPoint tile;
    // 639 / 16 = 39, and 2008 + 39 = 2047 is the last column.
    ASSERT_TRUE(TileOnMap(g, QPoint(639, 0), tile));
    EXPECT_EQ(tile, QPoint(2047, 10));
    // Past the last column (a client wider than the map's end) there is no tile.
    EXPECT_FALSE(TileOnMap(g, QPoint(640, 0), tile));
    // The map does have a column left of 2008, so it is the view's own edge that refuses this
    // point.
    EXPECT_FALSE(TileOnMap(g, QPoint(-1, 0), tile));
}

TEST(RadarGeometryTest, ShownPartCentresOnTheViewAndKeepsTheImageEdges)
{
    RadarGeometry r;
    r.viewColumns = {1000, 1040};
    r.viewRows = {0, 30};
    // The view's middle column is 1020, less half of 200 gives 920. For the rows 15 - 50 is
    // negative, so the part starts at 0.
    r.CentreOnView(200, 100);
    EXPECT_EQ(r.shownColumns.first, 920);
    EXPECT_EQ(r.shownColumns.last, 1120);
    EXPECT_EQ(r.shownRows.first, 0);
    EXPECT_EQ(r.shownRows.last, 100);

    // The middle row 2033 - 50 = 1983 would run past the image, so the start is held at 2048 - 100
    // = 1948.
    r.Recentre({1000, 1040}, {2018, 2048}, 200, 100);
    EXPECT_EQ(r.shownColumns.first, 920);
    EXPECT_EQ(r.shownRows.first, 1948);
    EXPECT_EQ(r.shownRows.last, 2048);

    r.Recentre({20, 60}, {0, 30}, 200, 100);
    EXPECT_EQ(r.shownColumns.first, 0);
    EXPECT_EQ(r.shownColumns.last, 200);
}

TEST(RadarGeometryTest, ClickMovesTheViewRectangleKeepingItsSize)
{
    RadarGeometry r;
    r.shownColumns = {900, 1100};
    r.shownRows = {800, 1000};
    r.viewColumns = {0, 40};
    r.viewRows = {0, 30};
    // The clicked point becomes the view's middle: 900 + 50 - 20 = 930 across and 800 + 60 - 15 =
    // 845 down.
    r.Click(50, 60, 200, 200);
    EXPECT_EQ(r.viewColumns.first, 930);
    EXPECT_EQ(r.viewColumns.last, 970);
    EXPECT_EQ(r.viewRows.first, 845);
    EXPECT_EQ(r.viewRows.last, 875);

    // Near the image's corner the rectangle stays inside it.
    r.shownColumns = {1848, 2048};
    r.shownRows = {0, 200};
    // 1848 + 199 - 20 = 2027 would end past 2048, so the view stops at 2008.
    r.Click(199, 0, 200, 200);
    EXPECT_EQ(r.viewColumns.first, 2008);
    EXPECT_EQ(r.viewColumns.last, 2048);
    EXPECT_EQ(r.viewRows.first, 0);
    EXPECT_EQ(r.viewRows.last, 30);
}

TEST(RadarGeometryTest, FollowingMovesTheShownPartOnlyPastItsMiddle)
{
    // `Follow` updates both spans in place: `stored` takes the view's new position, and the result
    // is how far `shown` moved.
    RadarSpan shown{0, 100};
    RadarSpan stored{10, 40};
    // Scrolled down but the view's middle still above the window's: nothing moves.
    EXPECT_EQ(RadarGeometry::Follow(shown, stored, {11, 41}, 100), 0);
    EXPECT_EQ(shown.first, 0);
    EXPECT_EQ(stored.first, 11);
    // Past the middle the part moves with the view.
    stored = {40, 70};
    // The part moves by the view's own step, 45 - 40 = 5, and is not centred again, which would
    // have taken 60 - 50 = 10.
    EXPECT_EQ(RadarGeometry::Follow(shown, stored, {45, 75}, 100), 5);
    EXPECT_EQ(shown.first, 5);
    // At the image's end it stops there.
    shown = {1940, 2040};
    stored = {2000, 2030};
    // The view moved 15, but only 2048 - 2040 = 8 are left.
    EXPECT_EQ(RadarGeometry::Follow(shown, stored, {2015, 2045}, 100), 8);
    EXPECT_EQ(shown.first, 1948);
    EXPECT_EQ(shown.last, 2048);
    // Back up past the middle, clamped at 0.
    shown = {3, 103};
    stored = {20, 50};
    // The view went back 10, but the part has only 3 to give before 0.
    EXPECT_EQ(RadarGeometry::Follow(shown, stored, {10, 40}, 100), -3);
    EXPECT_EQ(shown.first, 0);
}

} // namespace
} // namespace editor
