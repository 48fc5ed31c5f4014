/*
 * Checks a drawing surface that holds a moving view of a larger world in memory of the view's own
 * size. ScrollTo moves the view and records the strips it uncovers, NextDirtyRect hands them out
 * one at a time, the caller fills them in world coordinates, and DrawOnto copies the view to a
 * target with the wrapped pieces back in order. The tests take these steps singly, then together
 * on a random walk.
 */
#include "library/scroll_surface.h"
#include "editor/model/testing/map_fixture.h"
#include "library/pixel_buffer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace library;

namespace {

TEST(ScrollSurfaceTest, ScrollsMarkTheUncoveredStrips)
{
    // Wrap offsets are the position modulo the view size and never negative: -3 in a 100-pixel
    // view gives 97. Strips of a diagonal scroll don't overlap: for (5, 5) the bottom one takes
    // the full width and the side one stops at row 100.
    const struct {
        int x, y;
        std::vector<Rect> dirty; // last recorded first
        int wrapX, wrapY;
    } cases[] = {
        {5, 0, {{100, 0, 105, 100}}, 5, 0},
        {5, 5, {{100, 5, 105, 100}, {5, 100, 105, 105}}, 5, 5},
        {-3, 0, {{-3, 0, 0, 100}}, 97, 0},
        {0, -7, {{0, -7, 100, 0}}, 0, 93},
        {-2, 4, {{-2, 4, 0, 100}, {-2, 100, 98, 104}}, 98, 4},
        {100, 0, {{100, 0, 200, 100}}, 0, 0}, // a whole view's width: everything
        {0, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        ScrollSurface s(nullptr, 100, 100, true);
        DirtyRects(s); // new surfaces start all dirty
        s.ScrollTo(c.x, c.y);
        EXPECT_EQ(DirtyRects(s), c.dirty) << c.x << ", " << c.y;
        EXPECT_EQ(s.WrapX(), c.wrapX);
        EXPECT_EQ(s.WrapY(), c.wrapY);
    }
}

TEST(ScrollSurfaceTest, DirtyListHoldsThirtyTwoAndCutsToTheView)
{
    ScrollSurface s(nullptr, 64, 48, true);
    Rect r;
    ASSERT_TRUE(s.NextDirtyRect(r));
    EXPECT_EQ(r, (Rect{0, 0, 64, 48}));
    EXPECT_FALSE(s.NextDirtyRect(r));
    EXPECT_EQ(s.GetClipRect(), Rect{});

    const Rect outside{100, 100, 120, 120}, partly{60, 40, 80, 60};
    s.AddDirtyRect(&partly);
    s.AddDirtyRect(&outside);
    EXPECT_EQ(DirtyRects(s), (std::vector<Rect>{{60, 40, 64, 48}}));

    for (int i = 0; i < ScrollSurface::kMaxDirtyRects; ++i) {
        const Rect one{i, 0, i + 1, 1};
        s.AddDirtyRect(&one);
    }
    EXPECT_NE(s.DirtyCount(), -1);
    // This repeats the loop's first rectangle and still overflows the full list. A count of -1
    // stands for the whole view, which then comes out as one rectangle.
    const Rect extra{0, 0, 1, 1};
    s.AddDirtyRect(&extra);
    EXPECT_EQ(s.DirtyCount(), -1);
    EXPECT_EQ(DirtyRects(s), (std::vector<Rect>{{0, 0, 64, 48}}));
    s.AddDirtyRect(nullptr);
    EXPECT_EQ(s.DirtyCount(), -1);
}

TEST(ScrollSurfaceTest, ViewIsDrawnInOneBlitUnwrappedAndFourWrapped)
{
    PixelBuffer targetMemory(64, 48, 3);
    Surface target(&targetMemory);
    std::vector<Rect> recorded(8);
    // With both offsets at 10 the view lies in memory as pieces of 54 x 38, 10 x 38, 54 x 10 and
    // 10 x 10, one blit each.
    const struct {
        int x, y;
        int blits;
    } cases[] = {{0, 0, 1}, {10, 0, 2}, {0, 10, 2}, {10, 10, 4}};
    for (const auto& c : cases) {
        ScrollSurface s(nullptr, 64, 48, true);
        s.ScrollTo(c.x, c.y);
        target.StartDirtyRects(recorded.data(), 8, 0);
        s.DrawOnto(nullptr, target, 0, 0, 0, nullptr);
        EXPECT_EQ(target.StopDirtyRects(), c.blits) << c.x << ", " << c.y;
    }
}

// A world whose every pixel has its own value.
uint32_t WorldPixel(int x, int y)
{
    // The mask also covers negative coordinates: (-1, 0) gives -31, kept as 65505.
    return static_cast<uint32_t>((x * 31 + y * 17) & 0xFFFF);
}

TEST(ScrollSurfaceTest, RedrawingOnlyDirtyRectanglesShowsTheWorldAfterEveryScroll)
{
    const int w = 40, h = 30;
    ScrollSurface s(nullptr, w, h, true);
    PixelBuffer shownMemory(w, h, 3);
    Surface shown(&shownMemory);
    std::mt19937 random(7);
    int x = 0, y = 0;
    for (int step = 0; step < 60; ++step) {
        x += static_cast<int>(random() % 31) - 15;
        y += static_cast<int>(random() % 23) - 11;
        if (step % 17 == 16)
            x += 45; // now and then a jump past the view
        s.ScrollTo(x, y);
        Rect r;
        while (s.NextDirtyRect(r))
            for (int py = r.top; py < r.bottom; ++py)
                for (int px = r.left; px < r.right; ++px) {
                    const Rect pixel{px, py, px + 1, py + 1};
                    s.FillRect(WorldPixel(px, py), &pixel);
                }
        s.DrawOnto(nullptr, shown, 0, 0, 0, nullptr);
        // The whole view is compared, not just what was redrawn, so an old pixel lost or misplaced
        // by the wrap shows up at once.
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                ASSERT_EQ(shownMemory.ReadPixel(px, py), WorldPixel(x + px, y + py))
                    << "step " << step << " at (" << px << ", " << py << ")";
    }
}

TEST(ScrollSurfaceTest, DrawsAreClippedToTheWorldClipAndSplitAtTheWrapEdges)
{
    ScrollSurface s(nullptr, 20, 20, true);
    s.ScrollTo(15, 15); // wrap offsets 15, 15
    PixelBuffer sourceMemory(10, 10, 3);
    for (int py = 0; py < 10; ++py)
        for (int px = 0; px < 10; ++px)
            sourceMemory.WritePixel(px, py, static_cast<uint32_t>(100 + py * 10 + px));
    Surface source(&sourceMemory);
    s.FillRect(1, nullptr); // the world clip is the whole view after a full redraw request
    s.SetClipRect(Rect{15, 15, 35, 35});
    s.FillRect(1, nullptr);
    // The source covers world 18 to 28 on both axes, and this clip leaves 20 to 28. Column 19 sits
    // in memory column 19 but column 20 in column 0, so the source lies across the wrap edge.
    s.SetClipRect(Rect{20, 20, 28, 35});
    s.Draw(18, 18, source, nullptr, 0, nullptr);

    PixelBuffer shownMemory(20, 20, 3);
    Surface shown(&shownMemory);
    s.DrawOnto(nullptr, shown, 0, 0, 0, nullptr);
    for (int wy = 15; wy < 35; ++wy)
        for (int wx = 15; wx < 35; ++wx) {
            const bool drawn = wx >= 20 && wx < 28 && wy >= 20 && wy < 28;
            // World (20, 20) shows source pixel (2, 2): 100 + 20 + 2 = 122.
            const uint32_t expected = drawn ? static_cast<uint32_t>(100 + (wy - 18) * 10 + (wx - 18)) : 1u;
            ASSERT_EQ(shownMemory.ReadPixel(wx - 15, wy - 15), expected) << wx << ", " << wy;
        }
}

} // namespace
