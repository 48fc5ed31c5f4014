#include "propwright/placement/coordinate_placement.h"

#include "levels/level_header.h"

#include <gtest/gtest.h>

using namespace library;
using namespace levels;
using namespace propwright::placement;

namespace {

using Axis = CoordinatePlacement::Axis;
using Key = CoordinatePlacement::Key;
using Scroll = CoordinatePlacement::Scroll;

// A level of width x height tiles whose used rectangle starts at map tile (left, top).
LevelHeader LevelOf(int width, int height, int left = 4, int top = 2)
{
    LevelHeader h;
    h.width = width;
    h.height = height;
    h.left = left;
    h.top = top;
    return h;
}

} // namespace

TEST(CoordinatePlacement, OpensSnappedAndAtTheLevelsCornerWhenPlacedAtOrBeforeHalfItsSprite)
{
    const LevelHeader level = LevelOf(40, 30, 4, 2); // corner at map pixel (64, 32)
    const struct {
        int centreX, centreY;
        int x, y; // position in level pixels
    } cases[] = {
        {0, 0, 0, 0},        {16, 12, 0, 0},      // at or before half the 32 x 24 sprite
        {200, 100, 112, 48}, {207, 109, 112, 64}, // snaps down
        {223, 111, 128, 64}, {-40, 300, 0, 256},
        {70, 40, 0, 0},      {40, 40, -32, 0}, // before the level's corner: toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.centreX) + "," + std::to_string(c.centreY));
        const CoordinatePlacement p(level, 32, 24, c.centreX, c.centreY, 20, 30);
        EXPECT_EQ(p.X(), c.x);
        EXPECT_EQ(p.Y(), c.y);
        // What closing without a move writes back.
        EXPECT_EQ(p.CentreX(), c.x + 16 + 64);
        EXPECT_EQ(p.CentreY(), c.y + 12 + 32);
        EXPECT_EQ(p.Width(), 20);
        EXPECT_EQ(p.Height(), 30);
    }
}

TEST(CoordinatePlacement, LineAndPageMovesStopAtTheLevelsEdges)
{
    // 10 x 8 tiles: 160 x 128 pixels; the sprite is 32 x 32, the client 100 x 70.
    CoordinatePlacement p(LevelOf(10, 8, 0, 0), 32, 32, 16, 16, 0, 0);
    ASSERT_EQ(p.X(), 0);
    const struct {
        Scroll code;
        int x;
    } steps[] = {
        {Scroll::kLineBack, 0},      {Scroll::kLineForward, 16}, {Scroll::kLineForward, 32},
        {Scroll::kPageForward, 128}, // six tiles of the client would pass the level: as far as fits
        {Scroll::kLineForward, 128}, // the right edge is at the level's
        {Scroll::kPageForward, 128}, {Scroll::kPageBack, 32}, // six tiles back
        {Scroll::kPageBack, 0},      {Scroll::kOther, 0},        {Scroll::kPageBack, 0},
    };
    for (const auto& s : steps) {
        p.OnScroll(Axis::kX, s.code, 0, 100);
        EXPECT_EQ(p.X(), s.x) << static_cast<int>(s.code);
        EXPECT_EQ(p.ScrollPosition(Axis::kX), s.x / 16);
    }
    // Down the other axis: the client is 70 high, four tiles a page.
    p.OnScroll(Axis::kY, Scroll::kPageForward, 0, 70);
    EXPECT_EQ(p.Y(), 64);
    p.OnScroll(Axis::kY, Scroll::kPageForward, 0, 70);
    EXPECT_EQ(p.Y(), 96);
    p.OnScroll(Axis::kY, Scroll::kLineForward, 0, 70);
    EXPECT_EQ(p.Y(), 96);
    EXPECT_EQ(p.X(), 0);
    // The thumb moves the object by its change, in tiles.
    p.OnScroll(Axis::kX, Scroll::kThumbTrack, 5, 100);
    EXPECT_EQ(p.X(), 80);
    p.OnScroll(Axis::kX, Scroll::kThumbTrack, 2, 100);
    EXPECT_EQ(p.X(), 32);
}

TEST(CoordinatePlacement, KeysMoveWithoutShiftAndSizeWithIt)
{
    const struct {
        Key key;
        bool shift;
        int x, y, width, height;
    } cases[] = {
        {Key::kLeft, false, 48, 64, 32, 16},    {Key::kRight, false, 80, 64, 32, 16},
        {Key::kUp, false, 64, 48, 32, 16},      {Key::kDown, false, 64, 80, 32, 16},
        {Key::kLeft, true, 64, 64, 16, 16},     {Key::kRight, true, 64, 64, 48, 16},
        {Key::kUp, true, 64, 64, 32, 32},       {Key::kDown, true, 64, 64, 32, 0},
        {Key::kPageUp, false, 64, 0, 32, 16},   {Key::kPageDown, false, 64, 128, 32, 16},
        {Key::kPageUp, true, 0, 64, 32, 16},    {Key::kPageDown, true, 128, 64, 32, 16},
        {Key::kPadPlus, false, 64, 64, 48, 32}, {Key::kPadPlus, true, 64, 64, 48, 32},
        {Key::kPadMinus, false, 64, 64, 16, 0}, {Key::kPadMinus, true, 64, 64, 16, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.key)) + (c.shift ? " shift" : ""));
        // At level pixel (64, 64) of a 30 x 30 tile level, 32 x 16 wide; the client 64 x 64.
        CoordinatePlacement p(LevelOf(30, 30, 0, 0), 16, 16, 72, 72, 32, 16);
        ASSERT_EQ(p.X(), 64);
        EXPECT_TRUE(p.OnKey(c.key, c.shift, 64, 64));
        EXPECT_EQ(p.X(), c.x);
        EXPECT_EQ(p.Y(), c.y);
        EXPECT_EQ(p.Width(), c.width);
        EXPECT_EQ(p.Height(), c.height);
    }
    CoordinatePlacement p(LevelOf(30, 30), 16, 16, 72, 72, 32, 16);
    EXPECT_FALSE(p.OnKey(Key::kOther, false, 64, 64));
}

TEST(CoordinatePlacement, AnExtentNeverLeavesItsFieldByAKey)
{
    // Shrinking stops at 0, also from a size off the 16-pixel steps; growing at the field's top.
    CoordinatePlacement p(LevelOf(30, 30), 16, 16, 72, 72, 8, 32760);
    p.OnKey(Key::kLeft, true, 64, 64);
    EXPECT_EQ(p.Width(), 0);
    p.OnKey(Key::kPadMinus, false, 64, 64);
    EXPECT_EQ(p.Width(), 0);
    EXPECT_EQ(p.Height(), 32744);
    p.OnKey(Key::kUp, true, 64, 64);
    p.OnKey(Key::kUp, true, 64, 64);
    EXPECT_EQ(p.Height(), CoordinatePlacement::kMostExtent);
    p.OnKey(Key::kPadPlus, false, 64, 64);
    EXPECT_EQ(p.Width(), 16);
    EXPECT_EQ(p.Height(), CoordinatePlacement::kMostExtent);
}

TEST(CoordinatePlacement, ScrollRangesAndTheCentredView)
{
    // 40 x 30 tiles (640 x 480 pixels), a 32 x 24 sprite.
    CoordinatePlacement p(LevelOf(40, 30, 0, 0), 32, 24, 16 + 320, 12 + 240, 0, 0);
    ASSERT_EQ(p.X(), 320);
    EXPECT_EQ(p.ScrollMax(Axis::kX, 200), (200 - 32) / 16 + 39);
    EXPECT_EQ(p.ScrollMax(Axis::kY, 100), (100 - 24) / 16 + 29);
    EXPECT_EQ(p.ScrollPage(200), 12);
    EXPECT_EQ(p.ScrollPosition(Axis::kX), 20);

    const struct {
        int x, y;      // the object's position
        int client;    // square client area
        int left, top; // of the view
    } cases[] = {
        {320, 240, 200, 224, 144}, // centred: (320 + 16 - 100) / 16 x 16
        {0, 0, 200, 0, 0},         // starts at the level's corner
        {600, 440, 200, 440, 280}, // ends at the level's far edges
        {320, 240, 700, -60, 0},   // a level narrower than the client ends at its edge...
        {0, 0, 700, 0, 0},         // ...unless the view would start before it
    };
    for (const auto& c : cases) {
        CoordinatePlacement q(LevelOf(40, 30, 0, 0), 32, 24, c.x + 16, c.y + 12, 0, 0);
        const Rect view = q.View(c.client, c.client);
        EXPECT_EQ(view.left, c.left) << c.x << " " << c.client;
        EXPECT_EQ(view.top, c.top) << c.y << " " << c.client;
        EXPECT_EQ(view.Width(), c.client);
    }
}
