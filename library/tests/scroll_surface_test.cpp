/*
 * Checks a surface that scrolls over an unbounded world while storing only one view of pixels,
 * which wrap round at its edges. ScrollTo moves the origin and wrap offsets and marks the strips
 * that came into view; the caller then takes dirty rectangles from NextDirtyRect, draws each in
 * world coordinates, and copies the result out with DrawOnto or ShowOn. Taking a rectangle also
 * sets the clip, so drawing inside that loop touches only the part that needs it. The tests
 * compare rectangles, blit counts and finally pixels against values worked out from world
 * coordinates.
 */
#include "library/blit_flags.h"
#include "library/memory_presenter.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "library/scroll_surface.h"
#include "library/testing/colour_fixture.h"
#include "library/tests/draw_fixture.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace library;

namespace {

// Every dirty rectangle the surface hands out, in order.
std::vector<Rect> Drain(ScrollSurface& s)
{
    // Taking the rectangles empties the list, so tests also call this just to start from a clean
    // state. The limit of 100 ends the loop should NextDirtyRect keep answering true.
    std::vector<Rect> out;
    Rect r;
    while (s.NextDirtyRect(r) && out.size() < 100)
        out.push_back(r);
    return out;
}

class ScrollSurfaceTest : public ::testing::Test {
protected:
    // A ScrollSurface in a test body is built from this surface's address; as a fixture member it
    // outlives those locals.
    TestSurface display_{640, 480, kPixelFormat565};
};

} // namespace

TEST_F(ScrollSurfaceTest, StartsWholeDirtyAndHandsOutTheViewOnce)
{
    ScrollSurface s(&display_.surface, 100, 80, false);
    EXPECT_EQ(s.GetClipRect(), (Rect{0, 0, 100, 80}));
    // A count of -1 stands for the whole view being dirty, as opposed to a number of listed
    // rectangles.
    EXPECT_EQ(s.DirtyCount(), -1);
    EXPECT_EQ(Drain(s), (std::vector<Rect>{{0, 0, 100, 80}}));
    // Once the list has run out the clip is a default Rect, so drawing outside the loop needs a
    // SetClipRect first.
    EXPECT_EQ(s.GetClipRect(), Rect{});
    // Restoring marks everything dirty again.
    s.Restore();
    EXPECT_EQ(Drain(s), (std::vector<Rect>{{0, 0, 100, 80}}));
}

TEST_F(ScrollSurfaceTest, ScrollingMarksTheStripsThatComeIntoView)
{
    struct Case {
        const char* name;
        int x, y;
        std::vector<Rect> dirty; // as handed out: the last added first
        int wrapX, wrapY;
    };
    // The strips never overlap: going right and down by 5, the row strip takes the corner
    // (100..105, 100..105) and the column strip stops at y 100. A move of a full view or more
    // along either axis keeps nothing, so both wraps restart at 0: (3, -250) gives 0 and 0, not 3
    // and 50.
    const Case cases[] = {
        {"right 5", 5, 0, {{100, 0, 105, 100}}, 5, 0},
        {"right and down 5", 5, 5, {{100, 5, 105, 100}, {5, 100, 105, 105}}, 5, 5},
        {"left and up 5", -5, -5, {{-5, 0, 0, 95}, {-5, -5, 95, 0}}, 95, 95},
        {"down 99", 0, 99, {{0, 100, 100, 199}}, 0, 99},
        {"as far as the width", 100, 0, {{100, 0, 200, 100}}, 0, 0},
        {"further than the height", 3, -250, {{3, -250, 103, -150}}, 0, 0},
        {"nowhere", 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollSurface s(&display_.surface, 100, 100, false);
        // A new surface is wholly dirty; without emptying it first, the strips could not be told
        // from the rest.
        Drain(s);
        s.ScrollTo(c.x, c.y);
        EXPECT_EQ(s.OriginX(), c.x);
        EXPECT_EQ(s.OriginY(), c.y);
        EXPECT_EQ(s.WrapX(), c.wrapX);
        EXPECT_EQ(s.WrapY(), c.wrapY);
        EXPECT_EQ(Drain(s), c.dirty);
    }

    // Small steps add up in the wrap offsets.
    ScrollSurface s(&display_.surface, 100, 100, false);
    // Each step is shorter than the view, so the wraps are never reset: 210 to the right leaves
    // 10, and 90 upwards leaves 100 - 90 = 10.
    for (int i = 1; i <= 30; ++i)
        s.ScrollTo(7 * i, -3 * i);
    EXPECT_EQ(s.WrapX(), 210 % 100);
    EXPECT_EQ(s.WrapY(), (100 - 90 % 100) % 100);
}

TEST_F(ScrollSurfaceTest, ThirtyThirdDirtyRectangleMarksEverything)
{
    ScrollSurface s(&display_.surface, 100, 100, false);
    Drain(s);
    for (int i = 0; i < 32; ++i) {
        const Rect r{i, i, i + 2, i + 2};
        s.AddDirtyRect(&r);
    }
    // Neighbours in this list overlap by one pixel, yet they are kept apart; AddDirtyRect does not
    // merge.
    EXPECT_EQ(s.DirtyCount(), 32);
    const std::vector<Rect> all = Drain(s);
    ASSERT_EQ(all.size(), 32u);
    EXPECT_EQ(all.front(), (Rect{31, 31, 33, 33}));
    // The list holds 32, so the 33rd rectangle replaces them all with the whole view. Nothing is
    // lost, but everything is redrawn.
    for (int i = 0; i < 33; ++i) {
        const Rect r{i, i, i + 2, i + 2};
        s.AddDirtyRect(&r);
    }
    EXPECT_EQ(Drain(s), (std::vector<Rect>{{0, 0, 100, 100}}));
    s.AddDirtyRect(nullptr);
    EXPECT_EQ(s.DirtyCount(), -1);
    // Rectangles outside the view are skipped; what is left is cut to it.
    Drain(s);
    const Rect outside{200, 0, 210, 10}, across{90, 90, 120, 95};
    s.AddDirtyRect(&across);
    s.AddDirtyRect(&outside);
    EXPECT_EQ(Drain(s), (std::vector<Rect>{{90, 90, 100, 95}}));
}

TEST_F(ScrollSurfaceTest, ALastRectangleGrowsOnlyIntoItsExactUnion)
{
    struct Case {
        Rect next;
        bool extended;
        Rect last;
    };
    // After {10, 10, 20, 20}.
    const Case cases[] = {
        {{20, 10, 30, 20}, true, {10, 10, 30, 20}},  // beside it, the same rows
        {{0, 10, 15, 20}, true, {0, 10, 20, 20}},    // overlapping from the left
        {{10, 20, 20, 28}, true, {10, 10, 20, 28}},  // under it, the same columns
        {{12, 12, 14, 14}, true, {10, 10, 20, 20}},  // inside it
        {{5, 5, 25, 25}, true, {5, 5, 25, 25}},      // holding it
        {{20, 11, 30, 20}, false, {10, 10, 20, 20}}, // beside it, other rows
        {{21, 10, 30, 20}, false, {10, 10, 20, 20}}, // a gap between
    };
    // Growing is allowed only if the union is itself a rectangle. For {20, 11, 30, 20} the
    // bounding box would add row 10 from x 20 to 30, which neither covers, so the call answers
    // false and the last rectangle stays as it was.
    for (const Case& c : cases) {
        ScrollSurface s(&display_.surface, 100, 100, false);
        Drain(s);
        EXPECT_FALSE(s.ExtendLastDirtyRect(c.next)) << "no rectangle to grow";
        const Rect first{10, 10, 20, 20};
        s.AddDirtyRect(&first);
        EXPECT_EQ(s.ExtendLastDirtyRect(c.next), c.extended);
        EXPECT_EQ(Drain(s), (std::vector<Rect>{c.last}));
    }
}

TEST_F(ScrollSurfaceTest, SplitsWorldRectanglesAtTheWrapEdges)
{
    ScrollSurface s(&display_.surface, 100, 80, false);
    s.ScrollTo(30, 20);  // wrap (30, 20): world (x, y) lies at surface (x, y) inside the view
    s.ScrollTo(60, 30);  // wrap (60, 30): world (x, y) at (x, y) again
    s.ScrollTo(10, -10); // wrap (10, -10 + 80 = 70): world (x, y) at (x, y + 80)
    struct Case {
        Rect world;
        std::vector<Rect> pieces;
    };
    // With these wraps a world x lands at x modulo 100 and a world y at y modulo 80. So {90, -10,
    // 110, 5} breaks at x 100 and y 0 into four pieces, the upper and lower left ones before the
    // two right ones. An empty rectangle gives no pieces.
    const Case cases[] = {
        {{20, 0, 30, 5}, {{20, 0, 30, 5}}},
        {{20, -10, 30, 5}, {{20, 70, 30, 80}, {20, 0, 30, 5}}},
        {{90, -10, 110, 5}, {{90, 70, 100, 80}, {90, 0, 100, 5}, {0, 70, 10, 80}, {0, 0, 10, 5}}},
        {{95, 20, 105, 30}, {{95, 20, 100, 30}, {0, 20, 5, 30}}},
        {{10, 10, 10, 20}, {}},
    };
    for (const Case& c : cases) {
        std::array<Rect, 4> out;
        const int n = s.SplitRect(c.world, out);
        EXPECT_EQ(std::vector<Rect>(out.begin(), out.begin() + n), c.pieces);
    }
    // Each piece of a destination comes with its part of the source.
    std::array<Rect, 4> d, src;
    // The 20 x 15 source is cut at the same distances as the destination: 10 columns in, and 10
    // rows down, leaving 5.
    const int n = s.SplitRectPair(Rect{90, -10, 110, 5}, Rect{200, 300, 220, 315}, d, src);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(src[0], (Rect{200, 300, 210, 310}));
    EXPECT_EQ(src[1], (Rect{200, 310, 210, 315}));
    EXPECT_EQ(src[2], (Rect{210, 300, 220, 310}));
    EXPECT_EQ(src[3], (Rect{210, 310, 220, 315}));
}

TEST_F(ScrollSurfaceTest, DrawingInTheWorldShowsInTheViewWhereverItWrapped)
{
    ScopedShadeTables tables(kPixelFormat565);
    OneFrame f;
    f.w = 7;
    f.h = 5;
    for (int i = 0; i < 35; ++i)
        f.box.push_back(static_cast<uint8_t>(i % 6 == 0 ? 0 : 20 + i));
    auto sprite = f.Make();
    struct Case {
        int originX, originY;
    };
    const Case cases[] = {{0, 0}, {37, 0}, {0, 45}, {37, 45}, {-13, 71}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.originX) + ", " + std::to_string(c.originY));
        // Reach the origin in small steps, so that the wrap offsets are not 0.
        ScrollSurface s(&display_.surface, 50, 40, false);
        // Going 45 rows down at once would exceed the height of 40 and reset the wraps. In tenths
        // the wrap ends at 45 - 40 = 5, and the last step, i = 10, lands exactly on the origin.
        for (int i = 1; i <= 10; ++i)
            s.ScrollTo(c.originX * i / 10, c.originY * i / 10);
        Rect r;
        while (s.NextDirtyRect(r))
            s.FillRect(0x0841, nullptr);
        // The view as the world clip: what passes its edges would wrap round into the view.
        s.SetClipRect(Rect{c.originX, c.originY, c.originX + 50, c.originY + 40});
        // A fill, a shade and a mirrored sprite that cross the surface's wrap edges.
        const Rect fill{c.originX + 40, c.originY + 30, c.originX + 55, c.originY + 45};
        // The fill runs 5 pixels past the right and bottom of the view. Without the clip set
        // above, they would reappear at the opposite edges.
        s.FillRect(0xF800, &fill);
        const Rect shade{c.originX + 2, c.originY + 3, c.originX + 45, c.originY + 6};
        s.ShadeRect(2, 0x001F, &shade);
        sprite->DrawFrameAt(0, s, c.originX + 44, c.originY + 2, 3 | BlitFlags::kHorizontalMirror);

        // The same drawing straight onto a plain surface in view coordinates.
        TestSurface expected(50, 40, kPixelFormat565);
        expected.Fill(0x0841);
        // The same rectangles less the origin. Here the edges of the plain surface do the cutting
        // that the world clip does above.
        const Rect fillView{40, 30, 55, 45}, shadeView{2, 3, 45, 6};
        expected.surface.FillRect(0xF800, &fillView);
        expected.surface.ShadeRect(2, 0x001F, &shadeView);
        sprite->DrawFrameAt(0, expected.surface, 44, 2, 3 | BlitFlags::kHorizontalMirror);

        TestSurface shown(50, 40, kPixelFormat565);
        s.DrawOnto(nullptr, shown.surface, 0, 0, 0, nullptr);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x)
                ASSERT_EQ(shown.At(x, y), expected.At(x, y)) << x << ", " << y;
    }
}

TEST_F(ScrollSurfaceTest, DrawsOntoTargetsInOneToFourBlits)
{
    struct Case {
        int x, y;
        int blits;
    };
    const Case cases[] = {{0, 0, 1}, {10, 0, 2}, {0, 10, 2}, {10, 10, 4}};
    for (const Case& c : cases) {
        ScrollSurface s(&display_.surface, 50, 40, false);
        s.ScrollTo(c.x, c.y);
        TestSurface target(50, 40, kPixelFormat565);
        std::array<Rect, 8> rects;
        // The target's dirty list serves as a blit counter, as each copy onto it adds one
        // rectangle. Scrolled along one axis the view is stored in two parts, along both in four.
        target.surface.StartDirtyRects(rects.data(), 8, 0);
        s.DrawOnto(nullptr, target.surface, 0, 0, 0, nullptr);
        EXPECT_EQ(target.surface.StopDirtyRects(), c.blits) << c.x << ", " << c.y;
    }
}

TEST_F(ScrollSurfaceTest, WorldClipLimitsDrawing)
{
    ScrollSurface s(&display_.surface, 50, 40, false);
    // Clears the view while the clip still covers all of it; after the next line only a part can
    // be reached.
    s.FillRect(0, nullptr);
    s.SetClipRect(Rect{-5, 10, 20, 35}); // kept as given
    EXPECT_EQ(s.GetClipRect(), (Rect{-5, 10, 20, 35}));
    s.FillRect(0xFFFF, nullptr);
    TestSurface src(30, 30, kPixelFormat565);
    src.Fill(0x1111);
    s.Draw(15, 0, src.surface, nullptr, 0, nullptr);
    TestSurface shown(50, 40, kPixelFormat565);
    s.DrawOnto(nullptr, shown.surface, 0, 0, 0, nullptr);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const bool inClip = x < 20 && y >= 10 && y < 35;
            // The source covers x 15 to 45 and y 0 to 30, of which the clip leaves x 15 to 20 and
            // y 10 to 30. The rest of the clip keeps the white fill.
            const uint32_t expected = !inClip ? 0 : x >= 15 && y < 30 ? 0x1111 : 0xFFFF;
            ASSERT_EQ(shown.At(x, y), expected) << x << ", " << y;
        }
}

TEST_F(ScrollSurfaceTest, ShowingAfterScrollsGivesThePresenterTheWholeViewFromOnlyTheNewStrips)
{
    // Every 4 x 4 cell of the world has a colour of its own.
    const auto cell = [](int v) { return v >= 0 ? v / 4 : -((3 - v) / 4); };
    // The colour follows from the world position alone, so any pixel can be checked after any
    // scroll. cell rounds down below zero too: -1 and -4 give -1 and -5 gives -2, where plain
    // division would put -1 into cell 0.
    const auto colour = [&](int x, int y) { return static_cast<uint16_t>(cell(x) * 37 + cell(y) * 1009 + 5); };
    ScrollSurface s(&display_.surface, 40, 30, false);
    MemoryPresenter presenter(Rect{0, 0, 40, 30});
    const auto drawAndShow = [&](bool whole) {
        Rect r;
        // Starts at the cell edge at or before the rectangle and fills whole cells; the clip set
        // by NextDirtyRect cuts off what sticks out.
        while (s.NextDirtyRect(r))
            for (int y = cell(r.top) * 4; y < r.bottom; y += 4)
                for (int x = cell(r.left) * 4; x < r.right; x += 4) {
                    const Rect c{x, y, x + 4, y + 4};
                    s.FillRect(colour(x, y), &c);
                }
        presenter.ClearShown();
        s.ShowOn(presenter, whole);
    };
    const auto shownArea = [&] {
        int64_t area = 0;
        // Adds up areas, so a pixel handed over twice would count twice and miss the expected
        // number.
        for (const Rect& r : presenter.Shown())
            area += int64_t{r.Width()} * r.Height();
        return area;
    };
    drawAndShow(false);
    EXPECT_EQ(shownArea(), 40 * 30);

    struct Step {
        int x, y;
        int64_t shown; // pixels handed to the presenter
    };
    // From (3, 5) to (-4, 7) the view gains 2 full rows of 40 and 7 columns over the other 28
    // rows, 276 pixels. The jump to x -100 shares no column with the view before, so all 1200 are
    // shown.
    const Step steps[] = {{3, 0, 3 * 30},
                          {3, 5, 5 * 40},
                          {-4, 7, 2 * 40 + 7 * 28},
                          {-4, 7, 0},
                          {-100, 7, 40 * 30},
                          {-90, 29, 22 * 40 + 10 * 8},
                          {-91, 28, 1 * 40 + 1 * 29}};
    for (const Step& step : steps) {
        s.ScrollTo(step.x, step.y);
        drawAndShow(false);
        EXPECT_EQ(shownArea(), step.shown) << step.x << ", " << step.y;
        const PixelBuffer* shown = presenter.Picture();
        ASSERT_NE(shown, nullptr);
        int wrong = 0;
        // Compares the full picture although only the strips were handed over, so the pixels kept
        // from earlier steps must have moved along correctly.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                wrong += reinterpret_cast<const uint16_t*>(shown->Row(y))[x] != colour(step.x + x, step.y + y);
        EXPECT_EQ(wrong, 0) << step.x << ", " << step.y;
    }
    // Shown whole on request, though nothing was drawn.
    drawAndShow(true);
    EXPECT_EQ(shownArea(), 40 * 30);
}
