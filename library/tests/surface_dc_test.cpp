/*
 * Checks the drawing context of a surface: how it is handed out, and which pixels lines and
 * rectangles touch. Drawing goes straight into the surface's memory, so the tests can look at
 * pixels while the context is still held. Lines and outlines leave out their far edge, which is
 * also what lets a shape drawn twice with an inverting raster operation vanish again. A pen and a
 * raster operation stay selected until replaced, and the calls that set them return the old ones.
 */
#include "library/pixel_format.h"
#include "library/surface_dc.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace library;

namespace {

// Collects the coordinates of the pixels that differ from the background. A set makes the
// comparison independent of the order in which pixels were drawn.
std::set<std::pair<int, int>> PixelsNot(const TestSurface& t, uint32_t background)
{
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < t.buffer->Height(); ++y)
        for (int x = 0; x < t.buffer->Width(); ++x)
            if (t.At(x, y) != background)
                s.emplace(x, y);
    return s;
}

} // namespace

TEST(SurfaceDC, OneContextAtATime)
{
    TestSurface t(4, 4, kPixelFormat565);
    SurfaceDC* dc = t.surface.GetDC();
    ASSERT_NE(dc, nullptr);
    // While the first context is out, a second request gets null. Releasing it makes the surface
    // available again.
    EXPECT_EQ(t.surface.GetDC(), nullptr);
    t.surface.ReleaseDC(dc);
    SurfaceDC* again = t.surface.GetDC();
    EXPECT_NE(again, nullptr);
    t.surface.ReleaseDC(again);
}

TEST(SurfaceDC, LinesLeaveOutTheirEndPoint)
{
    // The start pixel belongs to the line and the end pixel does not, in whichever direction it
    // runs. A line that ends where it starts therefore draws nothing.
    struct Case {
        int x0, y0, x1, y1;
        std::set<std::pair<int, int>> pixels;
    };
    const Case cases[] = {
        {1, 2, 5, 2, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {3, 4, 3, 0, {{3, 4}, {3, 3}, {3, 2}, {3, 1}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {2, 2, 2, 2, {}},
        // Far outside: only the part over the surface is drawn, the last pixel included.
        {-1000000, 1, 1000000, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
    };
    for (const Case& c : cases) {
        TestSurface t(6, 6, kPixelFormat565);
        SurfaceDC* dc = t.surface.GetDC();
        // Pen colours have red in the low byte, so 0x0000FF is pure red and arrives as 0xF800 in
        // 5-6-5.
        dc->SelectPen({0x0000FF, 1});
        dc->MoveTo(c.x0, c.y0);
        dc->LineTo(c.x1, c.y1);
        t.surface.ReleaseDC(dc);
        EXPECT_EQ(PixelsNot(t, 0), c.pixels) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        // The line of no length has an empty set, and begin() of that must not be dereferenced.
        if (!c.pixels.empty()) {
            EXPECT_EQ(t.At(c.pixels.begin()->first, c.pixels.begin()->second), 0xF800u);
        }
    }
}

TEST(SurfaceDC, InvertingTwiceRestoresThePicture)
{
    TestSurface t(10, 8, kPixelFormat555);
    // The largest value is 9 * 900 + 7 * 31 = 8317, which fits into the 15 bits of the format, so
    // the pattern is stored unchanged.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            t.buffer->WritePixel(x, y, static_cast<uint32_t>(x * 900 + y * 31));
    TestSurface before(10, 8, kPixelFormat555);
    // The whole memory is copied row padding included, as the pitch may be larger than the visible
    // row.
    std::copy(t.buffer->Bits(), t.buffer->Bits() + t.buffer->Pitch() * 8, before.buffer->Bits());

    SurfaceDC* dc = t.surface.GetDC();
    // The origin cross: a black pen under not-xor inverts what it crosses.
    const SurfaceDC::Pen old = dc->SelectPen({0, 1});
    const RasterOp oldOp = dc->SetRasterOp(RasterOp::NotXorPen);
    EXPECT_EQ(oldOp, RasterOp::CopyPen);
    dc->MoveTo(5, 0);
    dc->LineTo(5, 8);
    // Not-xor with a black pen leaves ~(0 ^ d), which is ~d. Here 0x11F1 turns into 0x6E0E, with
    // the mask keeping to the 15 bits in use.
    EXPECT_EQ(t.At(5, 3), ~before.At(5, 3) & 0x7FFFu);
    EXPECT_EQ(t.At(4, 3), before.At(4, 3));
    dc->MoveTo(5, 0);
    dc->LineTo(5, 8);
    // A rubber band: the outline inverted, each pixel once, corners included.
    dc->SetRasterOp(RasterOp::Not);
    // The corners are given in reverse, and the outline still covers columns 2 to 6 and rows 1 to
    // 5. The second call gives them in order and must hit the same pixels. A corner inverted twice
    // within one call would look untouched and fail the checks below.
    dc->Rectangle(7, 6, 2, 1);
    EXPECT_EQ(t.At(2, 1), ~before.At(2, 1) & 0x7FFFu);
    EXPECT_EQ(t.At(6, 5), ~before.At(6, 5) & 0x7FFFu);
    EXPECT_EQ(t.At(3, 3), before.At(3, 3));
    dc->Rectangle(2, 1, 7, 6);
    dc->SelectPen(old);
    dc->SetRasterOp(oldOp);
    t.surface.ReleaseDC(dc);
    // No 15-bit pixel can equal this background, so the helper simply counts the whole surface, 10
    // x 8.
    EXPECT_EQ(PixelsNot(t, 0xFFFFFFFF).size(), 80u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(t.At(x, y), before.At(x, y)) << x << "," << y;
}

TEST(SurfaceDC, RectangleOutlinesWithThePen)
{
    TestSurface t(8, 8, kPixelFormat565);
    SurfaceDC dc(t.surface);
    dc.SelectPen({0xFFFFFF, 1});
    // The right and bottom edges are left out: columns 1 to 4 and rows 1 to 3. The two pixels
    // inside, (2, 2) and (3, 2), must stay untouched.
    dc.Rectangle(1, 1, 5, 4);
    const std::set<std::pair<int, int>> outline = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2},
                                                   {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
    EXPECT_EQ(PixelsNot(t, 0), outline);

    TestSurface wide(8, 8, kPixelFormat565);
    SurfaceDC w(wide.surface);
    w.SelectPen({0xFFFFFF, 2});
    // A pen of two pixels straddles the outline, so the corner at (2, 2) also reaches out to (1,
    // 1), while the middle stays empty.
    w.Rectangle(2, 2, 7, 7);
    EXPECT_EQ(wide.At(1, 1), 0xFFFFu);
    EXPECT_EQ(wide.At(6, 6), 0xFFFFu);
    EXPECT_EQ(wide.At(4, 4), 0u);
    // Far outside the memory draws nothing and costs nothing.
    w.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
}
