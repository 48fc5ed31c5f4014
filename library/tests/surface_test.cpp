/*
 * Pins down how Surface treats pixels in each supported depth: clipping, locking, dirty
 * rectangles, fills, shading, gradients, copying, stretching, blending and palette tables. Most
 * tests follow one pattern: set a small surface to known values, make one call, and compare single
 * pixels or count a colour. Clip rectangle, lock count and colour key are state of the surface
 * that later calls depend on, so the order of calls within a test matters. An empty clip rectangle
 * is a special case whose effect depends on the call: pixel access and gradients stop, while
 * drawing goes on unclipped.
 */
#include "library/pixel_format.h"
#include "library/surface.h"
#include "library/surface_dc.h"
#include "library/testing/colour_fixture.h"
#include "library/testing/surface_fixture.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace library;

TEST(Surface, ClipRectanglesAreClampedToTheSurface)
{
    TestSurface t(100, 50, kPixelFormat565);
    Surface& s = t.surface;
    // -1 stands for the surface's own size, and the result is cut to the surface: 10 + 100 would
    // end beyond it, so the right edge is 100.
    s.SetClip(10, 10, -1, -1);
    EXPECT_EQ(s.GetClipRect(), (Rect{10, 10, 100, 50}));
    struct Case {
        Rect given, clipped;
    };
    // A rectangle entirely outside collapses onto the far corner. It is empty, but it is not the
    // all-zero rectangle that some calls treat specially.
    const Case cases[] = {
        {{-5, -5, 200, 80}, {0, 0, 100, 50}},
        {{20, 30, 40, 45}, {20, 30, 40, 45}},
        {{150, 60, 170, 90}, {100, 50, 100, 50}},
    };
    for (const Case& c : cases) {
        s.SetClipRect(c.given);
        EXPECT_EQ(s.GetClipRect(), c.clipped);
    }
}

// A call is recorded only if it changes something inside the clip and is not already covered by
// the last entry. The comments on the calls give the expected outcome of each.
TEST(Surface, DirtyRectanglesRecordWhatDrawingTouched)
{
    TestSurface t(100, 100, kPixelFormat565);
    TestSurface src(10, 10, kPixelFormat565);
    Surface& s = t.surface;
    s.SetClipRect(Rect{0, 0, 50, 50});
    std::array<Rect, 4> rects{};
    // The array has room for 4, but recording ends at three entries, which is why the ShadeRect
    // below is no longer recorded.
    s.StartDirtyRects(rects.data(), 4, 0);

    s.Draw(60, 60, src.surface, nullptr, 0, nullptr); // outside the clip: nothing
    // The target {45, 5, 55, 15} is cut to {45, 5, 50, 15} by the clip, and that is what gets
    // recorded.
    s.Draw(45, 5, src.surface, nullptr, 0, nullptr);  // cut to the clip
    s.FillRect(1, &rects[0]);                         // inside the last one: not again
    // This contains the last entry completely. The entry is not enlarged in place; the wider
    // rectangle follows as a new one.
    const Rect wider{40, 0, 50, 20};
    s.FillRect(1, &wider);                                      // extends it: recorded
    s.SetPixel(1, 1, 1);                                        // pixel operations: never
    s.StretchDraw(Rect{0, 0, 20, 20}, src.surface, nullptr, 0); // stretching: never
    s.GradientRect(0, 0xFFFF, nullptr);                         // the whole rectangle, unclipped
    s.ShadeRect(2, 0, &wider);                                  // capacity reached
    EXPECT_EQ(s.StopDirtyRects(), 3);
    EXPECT_EQ(rects[0], (Rect{45, 5, 50, 15}));
    EXPECT_EQ(rects[1], wider);
    EXPECT_EQ(rects[2], (Rect{0, 0, 100, 100}));
    // The draw at (60, 60) lay outside the clip, and the gradient was recorded whole but painted
    // only within the clip.
    EXPECT_EQ(t.At(65, 65), 0u);

    // After stopping nothing is recorded; a restart keeps the caller's count.
    s.FillRect(1, nullptr);
    // Starting with a count of 3 means the list is already full, so the fill adds nothing and the
    // count comes back unchanged.
    s.StartDirtyRects(rects.data(), 4, 3);
    s.FillRect(2, nullptr);
    EXPECT_EQ(s.StopDirtyRects(), 3);
}

// Nested locks return the same memory and are counted, and some calls behave differently while the
// count is above 0.
TEST(Surface, LocksNestAndGuardTheLockedPaths)
{
    TestSurface t(8, 8, kPixelFormat565);
    Surface& s = t.surface;
    s.PutPixel16(1, 1, 0x1234); // no lock held: nothing
    EXPECT_EQ(t.At(1, 1), 0u);
    int pitch = 0, bpp = 0;
    // Both outputs are in bytes, 2 per pixel and 8 * 2 = 16 per row. Callers who do not need them
    // may pass null.
    uint8_t* a = s.Lock(&pitch, &bpp);
    uint8_t* b = s.Lock(nullptr, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(pitch, 16);
    EXPECT_EQ(bpp, 2);
    s.Unlock();
    // One of two locks is still held, so PutPixel16 works from here on although it did nothing
    // above.
    EXPECT_EQ(s.LockCount(), 1);
    s.PutPixel16(1, 1, 0x1234);
    s.PutPixel16(8, 1, 0x1234); // outside: nothing
    // A locked 16-bit surface is filled in memory with the low 16 bits.
    const Rect r{2, 2, 4, 4};
    s.FillRect(0xABCD5678, &r);
    s.Unlock();
    EXPECT_EQ(s.LockCount(), 0);
    // One Unlock too many must not take the count below 0, or the next Lock would not count as
    // held.
    s.Unlock();
    EXPECT_EQ(s.LockCount(), 0);
    EXPECT_EQ(t.At(1, 1), 0x1234u);
    EXPECT_EQ(t.Count(0x5678), 4);

    TestSurface e(8, 8, kPixelFormat8);
    e.surface.Lock(nullptr, nullptr);
    e.surface.FillRect(7, nullptr); // locked and not 16-bit: nothing
    e.surface.Unlock();
    EXPECT_EQ(e.Count(7), 0);
    e.surface.FillRect(7, nullptr);
    EXPECT_EQ(e.Count(7), 64);
}

TEST(Surface, PixelsOfEveryDepthInsideTheClipOnly)
{
    struct Case {
        int format;
        uint32_t written, read, pixelFormat;
    };
    // Each depth keeps the low bits that fit and drops the rest: 0x12345678 becomes 0x345678 in 24
    // bits and 0x5678 in 16.
    const Case cases[] = {
        {kPixelFormat8, 0x1234567A, 0x7A, kPixelFormat8},
        {kPixelFormat555, 0x12345678, 0x5678, kPixelFormat555},
        {kPixelFormat565, 0x12345678, 0x5678, kPixelFormat565},
        {kPixelFormat24, 0x12345678, 0x345678, kPixelFormat24},
        {kPixelFormat32, 0x12345678, 0x12345678, kPixelFormat32},
    };
    for (const Case& c : cases) {
        TestSurface t(5, 5, c.format);
        Surface& s = t.surface;
        EXPECT_EQ(s.PixelFormat(), static_cast<int>(c.pixelFormat));
        s.SetPixel(4, 4, c.written);
        // Neither position exists in a 5 x 5 surface. Without a check, x = 5 would land behind the
        // end of row 0.
        s.SetPixel(5, 0, c.written);
        s.SetPixel(-1, 0, c.written);
        EXPECT_EQ(s.GetPixel(4, 4), c.read) << c.format;
        EXPECT_EQ(t.At(4, 4), c.read);
        s.SetClipRect(Rect{0, 0, 4, 4});
        // The value is still in memory, but reading outside the clip gives 0, just as writing
        // there does nothing.
        EXPECT_EQ(s.GetPixel(4, 4), 0u);
        s.SetPixel(3, 3, c.written);
        s.SetPixel(4, 3, c.written);
        EXPECT_EQ(t.At(3, 3), c.read);
        EXPECT_EQ(t.At(4, 3), 0u);
        // An empty clip rectangle holds nothing.
        s.SetClipRect(Rect{});
        EXPECT_EQ(s.GetPixel(3, 3), 0u);
        s.SetPixel(1, 1, c.written);
        EXPECT_EQ(t.At(1, 1), 0u);
    }
    // A surface without memory answers with 0 or null and does not fail.
    Surface none;
    EXPECT_EQ(none.PixelFormat(), 0);
    EXPECT_EQ(none.GetPixel(0, 0), 0u);
    EXPECT_EQ(none.Lock(nullptr, nullptr), nullptr);
    EXPECT_EQ(none.GetDC(), nullptr);
}

TEST(Surface, ShadeRectMixesTheColourIn)
{
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        const uint16_t white = PackRgb(format, 255, 255, 255);
        // White over black: fields of 31 (and 63 for 5-6-5 green) scaled by the mix.
        struct Case {
            int type;
            double share;
        };
        // The types 0 to 4 mix in less and less of the colour, from seven eighths down to one
        // eighth.
        const Case cases[] = {{0, 7 / 8.0}, {1, 3 / 4.0}, {2, 1 / 2.0}, {3, 1 / 4.0}, {4, 1 / 8.0}};
        for (const Case& c : cases) {
            TestSurface t(4, 4, format);
            t.surface.ShadeRect(c.type, white, nullptr);
            int r, g, b;
            UnpackRgb(format, static_cast<uint16_t>(t.At(3, 3)), r, g, b);
            // 248 is a full 5-bit field scaled to eight bits, 31 * 8. The tolerance of 16 allows
            // for two such steps, since the mix is made from fields with their low bits dropped.
            EXPECT_NEAR(r, 248 * c.share, 16) << format << " type " << c.type;
            EXPECT_NEAR(g, 248 * c.share, 16);
            EXPECT_NEAR(b, 248 * c.share, 16);
        }
        // Half of white over black is each field halved, the bits under the mask dropped.
        TestSurface half(2, 2, format);
        half.surface.ShadeRect(2, white, nullptr);
        // 31 halves to 15 and the six-bit green from 63 to 31, which packs to 0x7BEF. In 5-5-5 the
        // three fields are all 15, giving 0x3DEF.
        EXPECT_EQ(half.At(0, 0), format == kPixelFormat565 ? 0x7BEFu : 0x3DEFu);
        // Types outside 0 to 5 paint nothing. Type 5 is the checkerboard, which has its own test.
        for (int type : {6, -1}) {
            TestSurface t(2, 2, format);
            t.surface.ShadeRect(type, white, nullptr);
            EXPECT_EQ(t.Count(0), 4);
        }
    }
}

TEST(Surface, ShadeRectCheckerboardFollowsTheRectangle)
{
    TestSurface t(7, 5, kPixelFormat565);
    t.surface.ShadeRect(5, 0xFFFF, nullptr);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(t.At(x, y), (x + y) % 2 ? 0xFFFFu : 0u) << x << "," << y;

    // The phase comes from the given left edge and the row; drawing starts at the clipped edge.
    TestSurface c(8, 2, kPixelFormat565);
    c.surface.SetClipRect(Rect{2, 0, 8, 2});
    const Rect r{1, 0, 8, 2};
    c.surface.ShadeRect(5, 0xFFFF, &r);
    // The painted columns are gathered per row, so a failure shows the whole pattern at once.
    std::vector<int> row0, row1;
    for (int x = 0; x < 8; ++x) {
        if (c.At(x, 0))
            row0.push_back(x);
        if (c.At(x, 1))
            row1.push_back(x);
    }
    EXPECT_EQ(row0, (std::vector<int>{2, 4, 6})); // 0 + 1 odd: from the clipped edge
    EXPECT_EQ(row1, (std::vector<int>{3, 5, 7})); // 1 + 1 even: one further right
}

TEST(Surface, FrameRectDrawsFourBands)
{
    TestSurface t(20, 20, kPixelFormat565);
    // The bands lie inside the given rectangle: two pixels on each side leave a hole of columns 4
    // to 9 and rows 5 to 6.
    t.surface.FrameRect(9, Rect{2, 3, 12, 9}, 2);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 12 && y >= 3 && y < 9;
            const bool hole = x >= 4 && x < 10 && y >= 5 && y < 7;
            EXPECT_EQ(t.At(x, y), inside && !hole ? 9u : 0u) << x << "," << y;
        }
}

TEST(Surface, GradientRectTurnsAtTheMiddleColour)
{
    ScopedShadeTables tables(kPixelFormat565);
    const uint16_t black = 0, white = 0xFFFF;
    // Takes the 5-bit red field out of a 5-6-5 pixel and scales it to 0 to 248.
    auto red = [](uint32_t p) { return static_cast<int>((p >> 11) & 31) << 3; };
    struct Case {
        int w, h;
        int middle; // red of the turning colour
    };
    // Elongated rectangles turn at the mean colour, others at a third of the way from b.
    const Case cases[] = {{200, 20, 124}, {20, 200, 124}, {40, 30, 165}};
    for (const Case& c : cases) {
        TestSurface t(c.w, c.h, kPixelFormat565);
        t.surface.GradientRect(black, white, nullptr);
        // The first colour sits at the top left and the second at the bottom right. The other two
        // corners have the turning colour.
        EXPECT_EQ(t.At(0, 0), 0u);
        // The tolerance is one step of the 5-bit field plus the change from one pixel to the next,
        // as the last pixel need not hit the end colour exactly.
        EXPECT_NEAR(red(t.At(c.w - 1, 0)), c.middle, 8 + 248 / c.w) << c.w << "x" << c.h;
        EXPECT_NEAR(red(t.At(0, c.h - 1)), c.middle, 8 + 248 / c.h) << c.w << "x" << c.h;
        EXPECT_NEAR(red(t.At(c.w - 1, c.h - 1)), 248, 8 + 496 / c.h);
    }

    // The clip picks pixels out of the same picture; an empty clip writes nothing.
    TestSurface whole(40, 30, kPixelFormat565), part(40, 30, kPixelFormat565);
    whole.surface.GradientRect(black, white, nullptr);
    const Rect clip{5, 7, 31, 22};
    part.surface.SetClipRect(clip);
    // The gradient is computed over the whole surface and not over the clip, so each pixel inside
    // must match the unclipped picture.
    part.surface.GradientRect(black, white, nullptr);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool in = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            ASSERT_EQ(part.At(x, y), in ? whole.At(x, y) : 0u) << x << "," << y;
        }
    part.Fill(0);
    part.surface.SetClipRect(Rect{});
    part.surface.GradientRect(black, white, nullptr);
    EXPECT_EQ(part.Count(0), 40 * 30);
}

TEST(Surface, DrawCopiesKeysAndBlendsThroughATable)
{
    // The pixels are numbered 1 to 16 row by row, so a copied value tells where it came from. The
    // key covers the colours 6 and 7, both ends included.
    TestSurface src(4, 4, kPixelFormat565);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            src.buffer->WritePixel(x, y, static_cast<uint32_t>(1 + x + 4 * y));
    src.surface.SetColorKey(6, 7);

    TestSurface plain(6, 6, kPixelFormat565);
    const Rect part{1, 1, 4, 3};
    // The part holds 6, 7, 8 in its first row and 10, 11, 12 in its second. Mode 0 copies them
    // although 6 and 7 are key colours.
    plain.surface.Draw(2, 3, src.surface, &part, 0, nullptr);
    EXPECT_EQ(plain.At(2, 3), 6u);
    EXPECT_EQ(plain.At(4, 4), 12u);
    EXPECT_EQ(plain.Count(0), 36 - 6);

    TestSurface keyed(6, 6, kPixelFormat565);
    keyed.Fill(99);
    keyed.surface.Draw(2, 3, src.surface, &part, 1, nullptr);
    EXPECT_EQ(keyed.At(2, 3), 99u); // 6 and 7 are key colours
    EXPECT_EQ(keyed.At(3, 3), 99u);
    EXPECT_EQ(keyed.At(4, 3), 8u);

    // Clipped on the left and top: the source is cut alike.
    TestSurface clipped(6, 6, kPixelFormat565);
    clipped.surface.SetClipRect(Rect{3, 4, 6, 6});
    clipped.surface.Draw(2, 3, src.surface, &part, 0, nullptr);
    // The clip takes away one column and one row, so the source starts at (2, 2), which is 1 + 2 +
    // 8 = 11. Two pixels are left.
    EXPECT_EQ(clipped.At(3, 4), 11u);
    EXPECT_EQ(clipped.Count(0), 36 - 2);

    // Another depth is not copied; modes 12-15 draw nothing.
    TestSurface other(6, 6, kPixelFormat8);
    other.surface.Draw(0, 0, src.surface, nullptr, 0, nullptr);
    plain.Fill(0);
    plain.surface.Draw(0, 0, src.surface, nullptr, 12, nullptr);
    EXPECT_EQ(other.Count(0) + plain.Count(0), 72);

    // Mode 2: destination d becomes table[d * 256 + s] on 8-bit surfaces.
    TestSurface s8(2, 1, kPixelFormat8), d8(2, 1, kPixelFormat8);
    s8.buffer->WritePixel(0, 0, 3);
    s8.buffer->WritePixel(1, 0, 4);
    d8.buffer->WritePixel(0, 0, 1);
    d8.buffer->WritePixel(1, 0, 2);
    std::vector<uint8_t> table(65536);
    // The destination pixel picks the row of 256 entries and the source pixel the entry within it:
    // 1 over 3 looks up index 259.
    table[1 * 256 + 3] = 50;
    table[2 * 256 + 4] = 60;
    d8.surface.Draw(0, 0, s8.surface, nullptr, 2, table.data());
    EXPECT_EQ(d8.At(0, 0), 50u);
    EXPECT_EQ(d8.At(1, 0), 60u);
}

TEST(Surface, DrawNeverReachesOutsideEitherMemory)
{
    TestSurface src(4, 4, kPixelFormat565);
    src.Fill(5);
    TestSurface dst(6, 6, kPixelFormat565);
    dst.surface.SetClipRect(Rect{}); // no clipping at all
    // Larger than the 4 x 4 source on each side, so the source rectangle has to be cut to its
    // memory as well as the target.
    const Rect beyond{-2, -2, 40, 40};
    dst.surface.Draw(-1, -1, src.surface, &beyond, 0, nullptr);
    dst.surface.Draw(1000, -1000, src.surface, nullptr, 1, nullptr);
    dst.surface.StretchDraw(Rect{-10, -10, 30, 30}, src.surface, &beyond, 0);
    dst.surface.Blend(128, -3, 4, src.surface, &beyond);
    // The exact picture does not matter here; the check only shows that the cutting did not drop
    // everything.
    EXPECT_GT(dst.Count(5), 0);

    // Within one buffer a copy may overlap itself.
    TestSurface same(6, 1, kPixelFormat565);
    for (int x = 0; x < 6; ++x)
        same.buffer->WritePixel(x, 0, static_cast<uint32_t>(x + 1));
    const Rect head{0, 0, 4, 1};
    // Source and target overlap in two pixels. Copying from left to right one by one would read
    // pixels already overwritten and end in 1, 2, 1, 2, 1, 2.
    same.surface.Draw(2, 0, same.surface, &head, 0, nullptr);
    std::vector<uint32_t> row;
    for (int x = 0; x < 6; ++x)
        row.push_back(same.At(x, 0));
    EXPECT_EQ(row, (std::vector<uint32_t>{1, 2, 1, 2, 3, 4}));
}

TEST(Surface, StretchDrawScalesAndClipsByTheScale)
{
    TestSurface src(2, 2, kPixelFormat565);
    src.buffer->WritePixel(0, 0, 1);
    src.buffer->WritePixel(1, 0, 2);
    src.buffer->WritePixel(0, 1, 3);
    src.buffer->WritePixel(1, 1, 4);

    TestSurface big(4, 4, kPixelFormat565);
    // Scaled by two, each source pixel covers a block of 2 x 2: (1, 1) still shows source (0, 0),
    // and (2, 1) is the first to show (1, 0).
    big.surface.StretchDraw(Rect{0, 0, 4, 4}, src.surface, nullptr, 0);
    EXPECT_EQ(big.At(1, 1), 1u);
    EXPECT_EQ(big.At(2, 1), 2u);
    EXPECT_EQ(big.At(3, 3), 4u);

    // Clip moves the destination's left edge by 3, the source's by truncate(3 x 0.5) = 1.
    TestSurface clipped(4, 2, kPixelFormat565);
    clipped.surface.SetClipRect(Rect{3, 0, 4, 2});
    clipped.surface.StretchDraw(Rect{0, 0, 4, 2}, src.surface, nullptr, 0);
    EXPECT_EQ(clipped.At(2, 0), 0u);
    EXPECT_EQ(clipped.At(3, 0), 2u); // the source now starts at column 1

    // Only colour 1 is the key, so the upper left block keeps the 9 that was there.
    src.surface.SetColorKey(1, 1);
    TestSurface keyed(4, 4, kPixelFormat565);
    keyed.Fill(9);
    keyed.surface.StretchDraw(Rect{0, 0, 4, 4}, src.surface, nullptr, 1);
    EXPECT_EQ(keyed.At(0, 0), 9u);
    EXPECT_EQ(keyed.At(3, 0), 2u);
}

TEST(Surface, BlendMixesEachChannel)
{
    struct Case {
        int format;
        uint32_t source, destination, key;
        int alpha;
        uint32_t expected;
    };
    // Alpha counts in 256ths of the source. At 64 the channels 0x20, 0xFF and 0x40 become 0x08,
    // 0x3F and 0x10, with fractions dropped; at 256 the source replaces the colour in full.
    const Case cases[] = {
        // Half of white over black: every channel about halved, in the surface's own format.
        {kPixelFormat565, 0xFFFF, 0x0000, 0xFFFFFFFF, 128, PackRgb(kPixelFormat565, 124, 126, 124)},
        {kPixelFormat555, 0x7FFF, 0x0000, 0xFFFFFFFF, 128, PackRgb(kPixelFormat555, 124, 124, 124)},
        {kPixelFormat565, 0xFFFF, 0x0000, 0xFFFF, 128, 0x0000}, // the key colour is skipped
        {kPixelFormat24, 0x20FF40, 0x000000, 0xFFFFFFFF, 64, 0x083F10},
        {kPixelFormat24, 0xAA0102, 0x000000, 0x12AA0102, 256, 0x000000},       // key on the low 24 bits
        {kPixelFormat32, 0x11FF0000, 0xEE000000, 0xFFFFFFFF, 256, 0xEEFF0000}, // fourth byte kept
    };
    for (const Case& c : cases) {
        TestSurface src(1, 1, c.format), dst(1, 1, c.format);
        src.buffer->WritePixel(0, 0, c.source);
        dst.buffer->WritePixel(0, 0, c.destination);
        // 0xFFFFFFFF in the table means that no key is set. Otherwise low and high end are the
        // same, so exactly one colour is skipped.
        if (c.key != 0xFFFFFFFF)
            src.surface.SetColorKey(static_cast<int32_t>(c.key), static_cast<int32_t>(c.key));
        dst.surface.Blend(c.alpha, 0, 0, src.surface, nullptr);
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.format << " " << std::hex << c.source;
    }
}

TEST(Surface, RemapRectChangesEveryByteButSixteenBitPixels)
{
    std::array<uint8_t, 256> table{};
    // The table mirrors the byte range, so 0x10 becomes 0xEF and a byte that was not remapped is
    // easy to spot.
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(255 - i);
    struct Case {
        int format;
        uint32_t before, after;
    };
    // The fourth byte of a 32-bit pixel goes through the table too, turning 0x00 into 0xFF. 16-bit
    // pixels are left alone, as their bytes are not whole channels.
    const Case cases[] = {
        {kPixelFormat8, 0x10, 0xEF},
        {kPixelFormat24, 0x102030, 0xEFDFCF},
        {kPixelFormat32, 0x00102030, 0xFFEFDFCF},
        {kPixelFormat565, 0x1020, 0x1020},
    };
    for (const Case& c : cases) {
        TestSurface t(3, 2, c.format);
        t.Fill(c.before);
        // Covers two pixels of the first row. The checks look at one neighbour to the left and one
        // below.
        const Rect r{1, 0, 3, 1};
        t.surface.RemapRect(table, &r);
        EXPECT_EQ(t.At(1, 0), c.after) << c.format;
        EXPECT_EQ(t.At(0, 0), c.before);
        EXPECT_EQ(t.At(2, 1), c.before);
    }
}

TEST(Surface, ReadsRowsAndBlendTablesOfEightBitSurfaces)
{
    TestSurface t(256, 256, kPixelFormat8);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            t.buffer->WritePixel(x, y, static_cast<uint32_t>((x * 7 + y) & 0xFF));
    std::array<uint8_t, 256> row{};
    t.surface.ReadRow256(row, 9);
    EXPECT_EQ(row[0], 9);
    // 255 * 7 + 9 is 1794, whose low byte is 2.
    EXPECT_EQ(row[255], (255 * 7 + 9) & 0xFF);

    std::vector<uint8_t> table(65536);
    // The surface is read as a blend table with one row per destination colour, and the last
    // argument names a source colour that is to leave the destination as it is.
    t.surface.ReadTable256(std::span<uint8_t, 65536>(table.data(), 65536), 40);
    EXPECT_EQ(table[3 * 256 + 10], (10 * 7 + 3) & 0xFF);
    // The pattern would give (40 * 7 + r) & 0xFF here, so r itself shows that entry 40 of each row
    // was replaced. Drawn through the table, source colour 40 keeps destination r.
    for (int r = 0; r < 256; ++r)
        ASSERT_EQ(table[r * 256 + 40], r);
}

TEST(Surface, ColorToPixelMatchesTheSurfaceAndRestoresTheCorner)
{
    struct Case {
        int format;
        int32_t colorref; // 0x00BBGGRR
        uint32_t expected;
    };
    const Case cases[] = {
        {kPixelFormat565, 0x0000FF, 0xF800},  {kPixelFormat555, 0x0000FF, 0x7C00},
        {kPixelFormat555, 0xFF0000, 0x001F},  {kPixelFormat24, 0x302010, 0x102030},
        {kPixelFormat32, 0x00FF00, 0x00FF00}, {kPixelFormat8, 0x0000F0, 2}, // nearest palette colour
    };
    std::array<uint32_t, 256> palette{};
    palette[1] = 0x00FF00;
    // Palette entries have red in the high byte, the reverse of the colorref. 0x0000F0 is a
    // slightly dark red, so entry 2 is closer than green or the black of the others.
    palette[2] = 0xFF0000;
    for (const Case& c : cases) {
        TestSurface t(2, 2, c.format);
        t.buffer->SetPalette(palette);
        // The corner gets a known value first, so the check after the call can show that it was
        // put back.
        t.buffer->WritePixel(0, 0, 1);
        EXPECT_EQ(t.surface.ColorToPixel(c.colorref), c.expected) << c.format;
        EXPECT_EQ(t.At(0, 0), 1u);
        // -1 asks for no colour but for the pixel value at the corner as it stands.
        EXPECT_EQ(t.surface.ColorToPixel(-1), 1u);
        // (0, 0) outside the clip rectangle reads 0.
        t.surface.SetClipRect(Rect{1, 1, 2, 2});
        EXPECT_EQ(t.surface.ColorToPixel(c.colorref), 0u);
        EXPECT_EQ(t.At(0, 0), 1u);
    }
}
