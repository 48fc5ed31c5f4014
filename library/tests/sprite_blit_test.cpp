/*
 * Checks the sprite blitter pixel by pixel on small surfaces. A test sets up shade tables for a
 * pixel format, describes a frame, builds a sprite from it, draws it over a known background and
 * compares the surface with pixels worked out from the frame's values. Value 0 is transparent,
 * other values are solid palette colours, and those at the top of the range are light or shadow
 * values that shade what lies beneath. Shade tables, blitter path and stipple settings are global,
 * so they have to be set before the draw and put back after it.
 */
#include "library/blit_flags.h"
#include "library/pixel_format.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_blit_wide.h"
#include "library/sprite_draw_state.h"
#include "library/testing/colour_fixture.h"
#include "library/tests/draw_fixture.h"
#include "library/testing/surface_fixture.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace library;

namespace {

constexpr int kFormats[] = {kPixelFormat555, kPixelFormat565};

std::string FormatName(int format)
{
    return format == kPixelFormat555 ? "5-5-5" : "5-6-5";
}

// Channels of a 16-bit pixel as stored: 5, 5 or 6, 5 bits.
struct Fields {
    int r, g, b;
    bool operator==(const Fields&) const = default;
};

// Green has 5 bits in one format and 6 in the other, so red starts at bit 10 or at bit 11: full
// red is 0x7C00 in 5-5-5 and 0xF800 in 5-6-5.
Fields FieldsOf(int format, uint32_t pixel)
{
    if (format == kPixelFormat555)
        return {static_cast<int>(pixel >> 10 & 31), static_cast<int>(pixel >> 5 & 31), static_cast<int>(pixel & 31)};
    return {static_cast<int>(pixel >> 11 & 31), static_cast<int>(pixel >> 5 & 63), static_cast<int>(pixel & 31)};
}

// gtest finds this operator through the namespace of Fields, so the two must stay together.
// Without it a failed comparison prints raw bytes.
std::ostream& operator<<(std::ostream& os, const Fields& f)
{
    return os << "(" << f.r << ", " << f.g << ", " << f.b << ")";
}

// Every test runs on every path of the blitter: without the wide path, and AVX-512 where the
// processor has it (else that run repeats the first).
class SpriteBlit : public ::testing::TestWithParam<BlitVectors> {
protected:
    void SetUp() override { LimitBlitVectors(GetParam()); }
    // These switches are global. Stipples left on by one test would change what the translucent
    // modes draw in the tests after it.
    void TearDown() override
    {
        SetWideBlits(true);
        SetStippleTranslucency(0);
        SetStippleParity(0, 1);
    }
};

// The expected pixel for light or shadow value v over the colour `under`. The table is used
// without a check, so v must have one and the tables must be set up.
uint16_t Shaded(int v, uint16_t under)
{
    return g_shadeTables.indexTables[v]->Shade(under);
}

} // namespace

// gtest needs distinct names within a suite, and the lambda calls every path but kNone "Wide", so
// a further path would need a name of its own.
INSTANTIATE_TEST_SUITE_P(Paths, SpriteBlit, ::testing::Values(BlitVectors::kNone, BlitVectors::kAvx512),
                         [](const ::testing::TestParamInfo<BlitVectors>& info) {
                             return info.param == BlitVectors::kNone ? "OneAtATime" : "Wide";
                         });

TEST_P(SpriteBlit, ModesTreatSolidLightAndShadowPixelsAsTheModeSays)
{
    // What becomes of a pixel value: left alone, the palette colour, the destination shaded
    // through the value's table, the tint colour shaded, or half the palette colour.
    enum Outcome { Keep, Pal, ShadeDst, ShadeTint, Half };
    struct Case {
        const char* name;
        int mode;
        // Light values lie just below the shadow values at the top of the range. With 32 and 8 the
        // first is 256 - 32 - 8 = 216, so solid values end at 215, light is 216 to 247 and shadow
        // 248 to 255. With 0 and 0 even 255 is solid.
        int light, shadow;
        int32_t compileFlags;
        // A tint takes the place of the destination as the colour to shade. Mode 3 does this for
        // both kinds of sprite, mode 10 only for a no-pixels sprite.
        bool tint;
        // What to expect below the first light value, and from there up. The transparent value is
        // kept in every mode.
        Outcome solid, shades;
    };
    const Case cases[] = {
        {"normal", 3, 32, 8, 0, false, Pal, ShadeDst},
        {"normal without light colours", 3, 0, 0, 0, false, Pal, Pal},
        {"normal, no-pixels sprite", 3, 32, 8, 0x10, false, Keep, ShadeDst},
        {"normal, tinted", 3, 32, 8, 0, true, Pal, ShadeTint},
        {"normal, no-pixels sprite tinted", 3, 32, 8, 0x10, true, Keep, ShadeTint},
        {"half translucent", 6, 32, 8, 0, false, Half, Keep},
        {"half translucent, tinted", 6, 32, 8, 0, true, Half, Keep},
        {"solid only", 9, 32, 8, 0, false, Pal, Keep},
        {"solid only without light colours", 9, 0, 0, 0, false, Pal, Pal},
        {"solid only, no-pixels sprite", 9, 32, 8, 0x10, false, Keep, Keep},
        {"solid only, tinted", 9, 32, 8, 0, true, Pal, Keep},
        {"shades only", 10, 32, 8, 0, false, Keep, ShadeDst},
        {"shades only, tinted", 10, 32, 8, 0, true, Keep, ShadeDst},
        {"shades only, no-pixels sprite", 10, 32, 8, 0x10, false, Keep, ShadeDst},
        {"shades only, no-pixels sprite tinted", 10, 32, 8, 0x10, true, Keep, ShadeTint},
        {"shades only without light colours", 10, 0, 0, 0, false, Keep, Keep},
        {"unused mode", 12, 32, 8, 0, false, Keep, Keep},
    };
    // Solid values, a transparent gap, light values at both ends, shadow values at both ends.
    const std::vector<uint8_t> values = {5, 0, 215, 216, 247, 248, 255, 1};
    const uint32_t tintRgb = 0x3060F0, backRgb = 0x608040;
    for (int format : kFormats) {
        ScopedShadeTables tables(format);
        const uint16_t back = RgbToPixel(format, backRgb), tint = RgbToPixel(format, tintRgb);
        // The masks clear the lowest bit of red and of green (0x0820 in 5-6-5, 0x0420 in 5-5-5),
        // so that halving cannot push a bit into the field below. Blue has no field below it and
        // keeps its lowest bit.
        const uint32_t mask = format == kPixelFormat565 ? 0xF7DF : 0x7BDF;
        for (const Case& c : cases) {
            SCOPED_TRACE(FormatName(format) + ", " + c.name);
            OneFrame f;
            f.box = values;
            f.w = static_cast<int>(values.size());
            f.h = 1;
            f.light = c.light;
            f.shadow = c.shadow;
            f.compileFlags = c.compileFlags;
            auto sprite = f.Make();
            sprite->SetTint(c.tint, tintRgb);
            // Two columns wider than the frame, which is drawn at x = 1, so columns 0 and 9 must
            // keep the background.
            TestSurface t(10, 1, format);
            t.Fill(back);
            sprite->DrawFrameAt(0, t.surface, 1, 0, static_cast<uint32_t>(c.mode));
            EXPECT_EQ(t.At(0, 0), back);
            EXPECT_EQ(t.At(9, 0), back);
            for (size_t i = 0; i < values.size(); ++i) {
                const int v = values[i];
                const Outcome o = v == 0 ? Keep : v < 256 - c.light - c.shadow ? c.solid : c.shades;
                uint32_t expected = back;
                switch (o) {
                case Keep: break;
                case Pal: expected = FixturePixel(format, v); break;
                case ShadeDst: expected = Shaded(v, back); break;
                case ShadeTint: expected = Shaded(v, tint); break;
                // The sum can reach 0xF7DF + 0xF7DF = 0x1EFBE, one bit more than a pixel holds, so
                // it is made in 32 bits and shifted afterwards.
                case Half: expected = ((FixturePixel(format, v) & mask) + (back & mask)) >> 1; break;
                }
                EXPECT_EQ(t.At(1 + static_cast<int>(i), 0), expected) << "value " << v;
            }
        }
    }
}

TEST_P(SpriteBlit, TranslucentModesMixWithinTheMask)
{
    struct Case {
        int format;
        // Modes 4 to 8 give the sprite 1/8, 1/4, 1/2, 3/4 and 7/8 by repeated halving. Mode 7 in
        // 5-6-5, white over black: the half is (15, 31, 15), and averaging it with white gives red
        // (30 + 14) / 2 = 22, green (62 + 30) / 2 = 46 and blue (31 + 15) / 2 = 23.
        int mode;
        uint32_t sprite, back;
        // Blue can come out one above red, as in mode 8, because its lowest bit is not masked
        // away. White over itself therefore gives 30 for red but 31 for blue.
        Fields expected;
    };
    const Case cases[] = {
        // White over black: each step halves after the mask drops the low bit of every field.
        {kPixelFormat565, 4, 0xFFFFFF, 0x000000, {3, 7, 3}},
        {kPixelFormat565, 5, 0xFFFFFF, 0x000000, {7, 15, 7}},
        {kPixelFormat565, 6, 0xFFFFFF, 0x000000, {15, 31, 15}},
        {kPixelFormat565, 7, 0xFFFFFF, 0x000000, {22, 46, 23}},
        {kPixelFormat565, 8, 0xFFFFFF, 0x000000, {26, 54, 27}},
        {kPixelFormat555, 4, 0xFFFFFF, 0x000000, {3, 3, 3}},
        {kPixelFormat555, 5, 0xFFFFFF, 0x000000, {7, 7, 7}},
        {kPixelFormat555, 6, 0xFFFFFF, 0x000000, {15, 15, 15}},
        {kPixelFormat555, 7, 0xFFFFFF, 0x000000, {22, 22, 23}},
        {kPixelFormat555, 8, 0xFFFFFF, 0x000000, {26, 26, 27}},
        // A colour over itself keeps only the bits the mask lets through.
        {kPixelFormat565, 8, 0xFFFFFF, 0xFFFFFF, {30, 62, 31}},
        {kPixelFormat555, 8, 0xFFFFFF, 0xFFFFFF, {30, 30, 31}},
        // Black over white at a quarter: 3/4 of white survives.
        {kPixelFormat565, 5, 0x000000, 0xFFFFFF, {22, 46, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatName(c.format) + ", mode " + std::to_string(c.mode));
        ScopedShadeTables tables(c.format);
        OneFrame f;
        f.box = {9, 9};
        f.w = 2;
        f.h = 1;
        f.Colour(9, c.sprite);
        auto sprite = f.Make();
        TestSurface t(2, 1, c.format);
        t.Fill(RgbToPixel(c.format, c.back));
        sprite->DrawFrameAt(0, t.surface, 0, 0, static_cast<uint32_t>(c.mode));
        EXPECT_EQ(FieldsOf(c.format, t.At(0, 0)), c.expected);
        // With the stipple switch off neighbouring pixels are mixed alike, whatever their column.
        EXPECT_EQ(t.At(1, 0), t.At(0, 0));
    }
}

TEST_P(SpriteBlit, StipplesChooseByCodePlaceOrCheckerboard)
{
    ScopedShadeTables tables(kPixelFormat565);
    // One row of 12 solid pixels: the row length byte at 0, the control byte at 1, literal k at
    // offset 2 + k of the pixel data.
    OneFrame row;
    // Twelve literals fit in one group of at most 15, so a single control byte serves the row and
    // the offset 2 + k holds for every k.
    row.box.assign(12, 9);
    row.w = 12;
    row.h = 1;
    auto sprite = row.Make();
    const uint16_t back = 0x1234, pen = FixturePixel(kPixelFormat565, 9);
    struct Case {
        int mode;
        bool stipple;
        // Modes 4 and 5 draw where the offset is a multiple of 4, at k = 2, 6 and 10; modes 7 and
        // 8 draw the other nine. The choice follows the place in the sprite's data, not the place
        // on the surface.
        bool (*drawn)(int k);
    };
    const Case cases[] = {
        {4, true, [](int k) { return (2 + k) % 4 == 0; }},
        {5, true, [](int k) { return (2 + k) % 4 == 0; }},
        {7, true, [](int k) { return (2 + k) % 4 != 0; }},
        {8, true, [](int k) { return (2 + k) % 4 != 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        // With the switch on a pixel is drawn whole or not at all, so only the pen and the
        // background can appear.
        SetStippleTranslucency(c.stipple);
        TestSurface t(12, 1, kPixelFormat565);
        t.Fill(back);
        sprite->DrawFrameAt(0, t.surface, 0, 0, static_cast<uint32_t>(c.mode));
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(t.At(k, 0), c.drawn(k) ? pen : back) << k;
    }

    // The checkerboard: drawn where x - (parity + flag bit 12 + y) is odd, alternating by row,
    // mirrored or not; mode 6 turns into it when the stipple switch is on.
    OneFrame block;
    block.box.assign(5 * 4, 9);
    block.w = 5;
    block.h = 4;
    auto square = block.Make();
    struct Board {
        int mode;
        bool stipple;
        // Only the lowest bit of each counts. 0 and 1 differ, which gives parity 0; 1 and 1, 2 and
        // 4, or 3 and 3 agree, which gives 1.
        int parityA, parityB;
        uint32_t extra;
    };
    const Board boards[] = {
        {11, false, 0, 1, 0},
        {11, false, 1, 1, 0},
        {11, false, 0, 1, BlitFlags::kStipplePhase},
        {11, false, 2, 4, BlitFlags::kStipplePhase | BlitFlags::kVerticalMirror},
        {6, true, 0, 1, 0},
        {6, true, 3, 3, BlitFlags::kHorizontalMirror},
    };
    for (const Board& b : boards) {
        SCOPED_TRACE("mode " + std::to_string(b.mode) + " extra " + std::to_string(b.extra));
        SetStippleTranslucency(b.stipple);
        SetStippleParity(b.parityA, b.parityB);
        const int parity = (b.parityA & 1) == (b.parityB & 1) ? 1 : 0;
        // Adds one more step to the pattern. In the fourth board parity 1 and this bit make 2,
        // which is the first board's pattern again.
        const int bit = (b.extra & BlitFlags::kStipplePhase) ? 1 : 0;
        TestSurface t(9, 8, kPixelFormat565);
        t.Fill(back);
        square->DrawFrameAt(0, t.surface, 3, 2, static_cast<uint32_t>(b.mode) | b.extra);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool inside = x >= 3 && x < 8 && y >= 2 && y < 6;
                // x and y are surface coordinates, so mirroring the sprite does not move the
                // board. With parity and bit both 0, row 2 is drawn at x = 3, 5 and 7 and row 3 at
                // x = 4 and 6.
                const bool drawn = inside && ((x - (parity + bit + y)) & 1) != 0;
                EXPECT_EQ(t.At(x, y), drawn ? pen : back) << x << ", " << y;
            }
    }
}

TEST_P(SpriteBlit, ClipsAtEveryEdgeMirroredOrNot)
{
    ScopedShadeTables tables(kPixelFormat565);
    OneFrame f;
    f.w = 5;
    f.h = 4;
    // With no light or shadow colours every nonzero value is a plain palette colour, so a wrong
    // pixel can only come from clipping or mirroring.
    f.light = f.shadow = 0;
    struct Case {
        const char* name;
        Rect clip; // empty: no clipping, only the memory's edges
        // At (3, 3) the 5 by 4 box covers columns 3 to 7 and rows 3 to 6. A clip starting at
        // column 7, or ending before column 4, leaves a single column of it.
        int x, y;
    };
    const Case cases[] = {
        {"inside", {0, 0, 12, 10}, 3, 3},
        {"left", {5, 0, 12, 10}, 3, 3},
        {"left, hiding whole runs", {7, 0, 12, 10}, 3, 3},
        {"top", {0, 5, 12, 10}, 3, 3},
        {"right", {0, 0, 6, 10}, 3, 3},
        {"right, hiding whole runs", {0, 0, 4, 10}, 3, 3},
        {"bottom", {0, 0, 12, 4}, 3, 3},
        {"every side", {4, 4, 6, 6}, 3, 3},
        {"memory's left and top", {}, -2, -1},
        {"memory's right and bottom", {}, 9, 8},
        {"outside", {0, 0, 12, 10}, 12, 3},
        {"far outside", {}, -30000, 30000},
    };
    struct Mirror {
        bool entryX, entryY;
        uint32_t flags;
    };
    const Mirror mirrors[] = {
        {false, false, 0},
        {false, false, BlitFlags::kHorizontalMirror},
        {false, false, BlitFlags::kVerticalMirror},
        {true, false, 0},
        {true, true, BlitFlags::kHorizontalMirror}, // the entry's and the draw's cancel out
        {false, true, BlitFlags::kHorizontalMirror},
    };
    const uint16_t back = 0x0841;
    // With transparent pixels, and solid throughout (drawn from its kept values).
    for (bool solid : {false, true})
        for (const Mirror& m : mirrors) {
            f.box.clear();
            // Values 3, 10 and 17 are the odd ones out: column 3 of row 0, column 0 of row 2 and
            // column 2 of row 3. The others run from 10 to 29 without repeats, so a frame turned
            // the wrong way cannot look right.
            for (int i = 0; i < f.w * f.h; ++i)
                f.box.push_back(static_cast<uint8_t>(i % 7 == 3 ? (solid ? 90 : 0) : 10 + i));
            f.mirrorX = m.entryX;
            f.mirrorY = m.entryY;
            auto sprite = f.Make();
            // Exclusive or, axis by axis. In the last mirror row the entry flips y and the draw
            // flips x, which turns the frame half round.
            const bool mx = m.entryX != ((m.flags & BlitFlags::kHorizontalMirror) != 0);
            const bool my = m.entryY != ((m.flags & BlitFlags::kVerticalMirror) != 0);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + " mirrored " + std::to_string(mx) + std::to_string(my) +
                             (solid ? ", solid" : ""));
                TestSurface t(12, 10, kPixelFormat565);
                t.surface.SetClipRect(c.clip);
                t.Fill(back);
                sprite->DrawFrameAt(0, t.surface, c.x, c.y, 3 | m.flags);
                for (int y = 0; y < 10; ++y)
                    for (int x = 0; x < 12; ++x) {
                        const bool inClip = c.clip.IsEmpty() ||
                            (x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom);
                        const bool inBox = x >= c.x && x < c.x + f.w && y >= c.y && y < c.y + f.h;
                        // The clip is tested on the surface and the mirror applied inside the box:
                        // BoxValue is given the shown column and row and yields the value that
                        // lands there. 0 serves for a place outside as well as for a transparent
                        // pixel, since the background is expected in both.
                        const uint8_t v = inClip && inBox ? BoxValue(f, x - c.x, y - c.y, mx, my) : 0;
                        // Stops at the first wrong pixel; a misplaced frame would otherwise report
                        // a failure for many of the 120.
                        ASSERT_EQ(t.At(x, y), v ? FixturePixel(kPixelFormat565, v) : back) << x << ", " << y;
                    }
            }
        }
}

TEST_P(SpriteBlit, RunsOfEveryLengthDrawWhereverCutAndMirrored)
{
    ScopedShadeTables tables(kPixelFormat565);
    // Each row: runs of one length parted by gaps of another, lengths about the groups' 15
    // literals and the eight or sixteen pixels drawn at once. Light and shadow values sit
    // inside runs in every other row; the last row ends the sprite's data with literals.
    struct Pattern {
        // Runs above 15 need more than one group: 16 takes 15 and 1, 40 takes 15, 15 and 10. A gap
        // of 0 makes the row solid from end to end.
        int run, gap;
    };
    const Pattern patterns[] = {{1, 1},   {7, 1},   {8, 8},  {9, 2}, {15, 1}, {16, 3},
                                {17, 15}, {31, 16}, {1, 30}, {2, 0}, {40, 1}};
    OneFrame f;
    f.w = 75;
    f.h = static_cast<int>(std::size(patterns));
    for (int j = 0; j < f.h; ++j) {
        const Pattern& p = patterns[j];
        for (int i = 0; i < f.w; ++i) {
            const int k = i % (p.run + p.gap);
            const bool shade = j % 2 == 1 && i % 5 == 2;
            // The two bands stay apart: 216 + i % 40 covers 216 to 255, and 1 + n % 215 covers 1
            // to 215. That leaves 0 to the gaps alone, and 216 is the limit the expected pixels
            // below go by.
            f.box.push_back(static_cast<uint8_t>(k >= p.run ? 0 : shade ? 216 + i % 40 : 1 + (i * 7 + j) % 215));
        }
    }
    // Cut through the first or last eight columns at every place, on both sides, and an odd
    // or even count of rows.
    struct Cut {
        // Cuts are made on the surface, so under a horizontal mirror the left cut hides the box's
        // last columns. {1, 68} leaves 75 - 69 = 6 columns, fewer than the eight drawn at once.
        int left, right, top, bottom; // columns and rows of the box kept off each edge
    };
    const Cut cuts[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {7, 0, 0, 1}, {8, 0, 0, 0},   {9, 1, 0, 0},  {0, 7, 2, 0},
                        {0, 8, 0, 3}, {0, 9, 0, 0}, {3, 5, 1, 1}, {16, 17, 0, 0}, {60, 1, 0, 0}, {1, 68, 0, 0}};
    const uint16_t back = 0x0841;
    // Eight spare columns on each side, with one spare row above and below, show any write past
    // the box.
    const int at = 8;
    for (uint32_t mirror :
         {0u, BlitFlags::kHorizontalMirror, BlitFlags::kHorizontalMirror | BlitFlags::kVerticalMirror})
        for (const Cut& cut : cuts) {
            const bool mx = mirror & BlitFlags::kHorizontalMirror, my = mirror & BlitFlags::kVerticalMirror;
            SCOPED_TRACE("cut " + std::to_string(cut.left) + " " + std::to_string(cut.right) + " " +
                         std::to_string(cut.top) + " " + std::to_string(cut.bottom) + ", mirrored " +
                         std::to_string(mx) + std::to_string(my));
            auto sprite = f.Make();
            TestSurface t(f.w + 2 * at, f.h + 2, kPixelFormat565);
            t.Fill(back);
            // For the cut {9, 1, 0, 0} this is columns 17 up to but not including 82, and rows 1
            // up to but not including 12.
            const Rect clip{at + cut.left, 1 + cut.top, at + f.w - cut.right, 1 + f.h - cut.bottom};
            t.surface.SetClipRect(clip);
            sprite->DrawFrameAt(0, t.surface, at, 1, 3 | mirror);
            for (int y = 0; y < f.h + 2; ++y)
                for (int x = 0; x < f.w + 2 * at; ++x) {
                    const bool inClip = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    const int v = inClip ? BoxValue(f, x - at, y - 1, mx, my) : 0;
                    const uint32_t expected = v == 0 ? back
                        : v < 216                    ? FixturePixel(kPixelFormat565, v)
                                                     : Shaded(v, back);
                    ASSERT_EQ(t.At(x, y), expected) << x << ", " << y;
                }
        }
}

TEST_P(SpriteBlit, MirroredFrameCutOnTheLeftLosesItsRightmostColumns)
{
    ScopedShadeTables tables(kPixelFormat555);
    OneFrame f;
    f.w = 6;
    f.h = 2;
    for (int i = 0; i < 12; ++i)
        f.box.push_back(static_cast<uint8_t>(20 + i));
    auto sprite = f.Make();
    // The surface is not filled: the columns left of the clip are expected to hold the 0 of a new
    // one.
    TestSurface t(6, 2, kPixelFormat555);
    t.surface.SetClipRect(Rect{3, 0, 6, 2});
    sprite->DrawFrameAt(0, t.surface, 0, 0, 3 | BlitFlags::kHorizontalMirror);
    // Source columns 5, 4, 3 fell left of the clip; 2, 1, 0 show from x = 3 on.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(t.At(x, y), 0u);
        // At x = 3 in row 0 the source column is 5 - 3 = 2, value 22; at x = 5 in row 1 it is
        // column 0, value 26.
        for (int x = 3; x < 6; ++x)
            EXPECT_EQ(t.At(x, y), FixturePixel(kPixelFormat555, 20 + y * 6 + (5 - x)));
    }
}

TEST_P(SpriteBlit, RawFramesCopyOpaqueWhateverTheModeAndMirror)
{
    {
        // Rows longer than one wide step, with a part step at the end, cut by the clip.
        ScopedShadeTables tables(kPixelFormat565);
        OneFrame wide;
        wide.raw = true;
        wide.w = 75;
        wide.h = 2;
        // The first value is 0, which a raw frame copies as a palette colour like the others and
        // does not treat as a hole.
        for (int i = 0; i < 150; ++i)
            wide.box.push_back(static_cast<uint8_t>(i * 37));
        auto sprite = wide.Make();
        TestSurface t(80, 2, kPixelFormat565);
        // The frame starts at x = 2, so 70 of its 75 columns remain: four steps of sixteen and six
        // over.
        t.surface.SetClipRect(Rect{0, 0, 72, 2});
        t.Fill(0x5555);
        sprite->DrawFrameAt(0, t.surface, 2, 0, 3);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 80; ++x)
                EXPECT_EQ(t.At(x, y),
                          x >= 2 && x < 72 ? FixturePixel(kPixelFormat565, wide.box[y * 75 + x - 2]) : 0x5555u)
                    << x;
    }

    for (int format : kFormats) {
        ScopedShadeTables tables(format);
        OneFrame f;
        f.raw = true;
        f.w = 4;
        f.h = 3;
        // 0, 216, 248 and 255 could be transparent, light or shadow in a coded frame. In a raw one
        // they are plain palette colours in all the modes tried.
        f.box = {0, 1, 216, 255, 7, 0, 248, 3, 9, 10, 11, 12};
        auto sprite = f.Make();
        for (int mode = 3; mode <= 11; ++mode) {
            // Both passes share one expectation, because the mirror flags do not turn a raw frame.
            for (uint32_t mirror : {0u, BlitFlags::kHorizontalMirror | BlitFlags::kVerticalMirror}) {
                SCOPED_TRACE(FormatName(format) + " mode " + std::to_string(mode) + " mirror " +
                             std::to_string(mirror));
                TestSurface t(6, 5, format);
                t.Fill(0x5555);
                t.surface.SetClipRect(Rect{0, 0, 4, 5}); // the last raw column is cut
                sprite->DrawFrameAt(0, t.surface, 1, 1, static_cast<uint32_t>(mode) | mirror);
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 6; ++x) {
                        const bool inside = x >= 1 && x < 4 && y >= 1 && y < 4;
                        EXPECT_EQ(t.At(x, y), inside ? FixturePixel(format, f.box[(y - 1) * 4 + x - 1]) : 0x5555u)
                            << x << ", " << y;
                    }
            }
        }
    }
}

// Raw frames and boxes solid throughout copy rows through the palette several pixels at a step:
// cut anywhere, at widths round a step, each pixel is what a plain copy of one pixel at a time
// makes.
TEST_P(SpriteBlit, RawAndSolidRowsMatchAPlainCopyWhereverCut)
{
    constexpr int kWidth = 40, kHeight = 9;
    struct Case {
        const char* name;
        // Widths lie about a step of eight pixels: 11 leaves a tail of 3, 16 leaves none, and the
        // clip from 3 to 10 lets 7 through. The 53 by 13 box at (-7, -2) reaches past all four
        // edges of the 40 by 9 surface.
        int w, h, x, y;
        Rect clip; // empty: only the memory's edges
    };
    const Case cases[] = {
        {"inside, one step and a tail", 11, 3, 2, 1, {}},
        {"inside, whole steps", 16, 2, 5, 0, {}},
        {"one column", 1, 4, 3, 2, {}},
        {"off the left", 23, 3, -5, 1, {}},
        {"off the top", 9, 5, 7, -3, {}},
        {"off the right and bottom", 17, 6, 30, 6, {}},
        {"larger than the memory every way", 53, 13, -7, -2, {}},
        {"clipped inside, odd start and width", 29, 7, 1, 1, {4, 2, 17, 6}},
        {"clipped to one column", 20, 4, 0, 0, {9, 0, 10, 9}},
        {"clipped to a step less one", 30, 3, 2, 3, {3, 0, 10, 9}},
        {"negative and clipped", 31, 8, -6, -4, {2, 1, 23, 3}},
        {"right of the clip", 8, 2, 20, 0, {0, 0, 20, 9}},
        {"left of the memory", 12, 2, -12, 0, {}},
        {"far outside", 12, 2, -30000, 30000, {}},
    };
    for (int format : kFormats) {
        ScopedShadeTables tables(format);
        const uint16_t back = 0x2A5A;
        for (const Case& c : cases) {
            // Every value but the transparent one, in no order a step could hide.
            std::vector<uint8_t> box;
            // % 255 plus 1 gives 1 to 255 and never 0, so the coded kinds are solid throughout.
            // The first values are 1, 98, 195 and 37, since 3 * 97 = 291 wraps to 36 before the 1
            // is added.
            for (int i = 0; i < c.w * c.h; ++i)
                box.push_back(static_cast<uint8_t>(1 + (i * 97 + i / 7) % 255));
            struct Kind {
                const char* name;
                bool raw;
                uint32_t flags;
                // True only for the coded frame with a vertical mirror; a raw frame given both
                // mirror flags still reads from the top.
                bool flipped; // rows drawn bottom up
            };
            const Kind kinds[] = {
                {"raw", true, 3, false},
                {"raw, mirror flags", true, 9 | BlitFlags::kHorizontalMirror | BlitFlags::kVerticalMirror, false},
                {"solid", false, 3, false},
                {"solid, upside down", false, 9 | BlitFlags::kVerticalMirror, true},
            };
            for (const Kind& k : kinds) {
                SCOPED_TRACE(FormatName(format) + ", " + c.name + ", " + k.name);
                OneFrame f;
                f.raw = k.raw;
                f.w = c.w;
                f.h = c.h;
                // With both counts 0 the high values are palette colours too. A light or shadow
                // value would depend on the background and could not be a plain copy.
                f.light = f.shadow = 0;
                f.box = box;
                auto sprite = f.Make();
                TestSurface t(kWidth, kHeight, format);
                t.Fill(back);
                t.surface.SetClipRect(c.clip);
                sprite->DrawFrameAt(0, t.surface, c.x, c.y, k.flags);
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        const bool inClip = c.clip.IsEmpty() ||
                            (x >= c.clip.left && x < c.clip.right && y >= c.clip.top && y < c.clip.bottom);
                        // Place in the box, negative to the left of it or above it. The bounds are
                        // tested before BoxValue is called, so it is not asked for a place the box
                        // does not have.
                        const int i = x - c.x, j = y - c.y;
                        const bool inBox = i >= 0 && i < c.w && j >= 0 && j < c.h;
                        const uint32_t expected = inClip && inBox
                            ? FixturePixel(format, BoxValue(f, i, j, false, k.flipped))
                            : uint32_t{back};
                        ASSERT_EQ(t.At(x, y), expected) << x << ", " << y;
                    }
            }
        }
    }
}

TEST_P(SpriteBlit, DrawsNothingWhereItHasNothingToDrawWith)
{
    ScopedShadeTables tables(kPixelFormat565);
    OneFrame noPixels;
    // One light, one solid and one shadow value. Leaving out the solid one, as a no-pixels sprite
    // does, leaves mode 9 nothing to draw.
    noPixels.box = {216, 5, 248};
    noPixels.w = 3;
    noPixels.h = 1;
    noPixels.compileFlags = 0x10;
    auto lightOnly = noPixels.Make();
    // All black, so a pixel drawn by mistake would show as 0 against 0x4321.
    const uint16_t palette[256] = {};

    // Mode 9 of a no-pixels sprite: nothing drawn, the target left unlocked.
    TestSurface t(4, 1, kPixelFormat565);
    t.Fill(0x4321);
    lightOnly->DrawFrameAt(0, t.surface, 0, 0, 9);
    EXPECT_EQ(t.Count(0x4321), 4);
    EXPECT_EQ(t.surface.LockCount(), 0);

    // Sprite modes need a sprite source and a palette; other surfaces draw nothing in them.
    TestSurface other(4, 1, kPixelFormat565);
    other.Fill(0xFFFF);
    const Rect r{0, 0, 4, 1};
    // The source here is a plain surface, which is refused although a palette is given. The call
    // after the loop is the reverse: a sprite as the source, but a null palette.
    for (int mode = 3; mode <= 11; ++mode)
        t.surface.Draw(0, 0, other.surface, &r, static_cast<uint32_t>(mode), palette);
    lightOnly->BlitFrame(t.surface, Rect{0, 0, 3, 1}, Rect{0, 0, 3, 1}, 3, nullptr);
    EXPECT_EQ(t.Count(0x4321), 4);

    // Only 16-bit targets take sprites.
    for (int format : {kPixelFormat8, kPixelFormat24, kPixelFormat32}) {
        // A new surface is all 0, so four pixels of 0 mean that none was drawn.
        TestSurface deep(4, 1, format);
        lightOnly->DrawFrameAt(0, deep.surface, 0, 0, 3);
        EXPECT_EQ(deep.Count(0), 4) << format;
    }

    // A frame index that the sprite does not have.
    g_spriteDrawState.frame = 1;
    lightOnly->BlitFrame(t.surface, Rect{0, 0, 3, 1}, Rect{0, 0, 3, 1}, 10, palette);
    EXPECT_EQ(t.Count(0x4321), 4);
}

TEST_P(SpriteBlit, ValuesWithoutShadeTablesLeaveTheDestination)
{
    // 60 light and 8 shadow colours: values 188-215 are neither solid nor backed by a table.
    OneFrame many;
    many.box = {187, 188, 215, 216, 255};
    many.w = 5;
    many.h = 1;
    // Shading starts at 256 - 60 - 8 = 188, while the values with a table start at 216.
    many.light = 60;
    // Set up by hand and not through ScopedShadeTables, because the test frees the tables half way
    // through.
    InitShadeTables(kPixelFormat565);
    auto sprite = many.Make();
    TestSurface t(5, 1, kPixelFormat565);
    t.Fill(0x2222);
    sprite->DrawFrameAt(0, t.surface, 0, 0, 3);
    EXPECT_EQ(t.At(0, 0), FixturePixel(kPixelFormat565, 187));
    EXPECT_EQ(t.At(1, 0), 0x2222u);
    EXPECT_EQ(t.At(2, 0), 0x2222u);
    EXPECT_EQ(t.At(3, 0), Shaded(216, 0x2222));
    EXPECT_EQ(t.At(4, 0), Shaded(255, 0x2222));

    // With the tables freed the light and shadow values draw nothing; the palette still holds.
    FreeShadeTables();
    t.Fill(0x2222);
    sprite->DrawFrameAt(0, t.surface, 0, 0, 3);
    EXPECT_EQ(t.At(0, 0), FixturePixel(kPixelFormat565, 187));
    // Values 188, 215, 216 and 255 now all leave the background as it was.
    EXPECT_EQ(t.Count(0x2222), 4);
    sprite->SetTint(1, 0xFFFFFF);
    // The target is not filled again, so pixel 0 keeps its colour from the draw before and the
    // count stays at 4. Mode 10 passes over the solid value, and without tables the tint has
    // nothing to be shaded through.
    sprite->DrawFrameAt(0, t.surface, 0, 0, 10 | 40 << 16);
    EXPECT_EQ(t.Count(0x2222), 4);
}

TEST_P(SpriteBlit, CodesThatRunShortOrLongDrawOnlyWhatTheRowAndBoxHold)
{
    ScopedShadeTables tables(kPixelFormat565);
    // The pixel data is written by hand here, since the codes have to claim more than their rows
    // hold.
    SpriteFixture f;
    f.palette = FixturePalette();
    f.frameWidth = 6;
    f.frameHeight = 2;
    f.rows = f.columns = 1;
    f.lightCount = f.shadowCount = 0;
    f.compileFlags = 0;
    // Row 0: skip 2, then 15 literals claimed where the row holds 3. Row 1: 15 literals in a
    // box 6 wide.
    f.pixels = {4, 16, 0x2F, 50, 51, 52, 0x0F};
    // The data opens with the byte lengths of both rows. Row 0 has 4 bytes: the code 0x2F (skip 2,
    // then 15 literals) and three values. Row 1 has 16: the code 0x0F and the 15 values added
    // here.
    for (int i = 0; i < 15; ++i)
        f.pixels.push_back(static_cast<uint8_t>(60 + i));
    f.frames = {SpriteFrame{0, 0, 6, 2, 0}};
    Sprite sprite(f.Build(), false);
    // The sprite must have been accepted with these codes before anything drawn from it can mean
    // much.
    ASSERT_EQ(sprite.FrameCount(), 1);
    const uint16_t back = 0x0842;
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror);
        TestSurface t(10, 2, kPixelFormat565);
        t.Fill(back);
        sprite.DrawFrameAt(0, t.surface, 2, 0, 3 | (mirror ? BlitFlags::kHorizontalMirror : 0));
        for (int x = 0; x < 10; ++x) {
            // The box covers x = 2 to 7, so when mirrored its column 0 lands at 7 and its column 5
            // at 2.
            const int i = mirror ? 7 - x : x - 2; // box column shown at x
            const bool inBox = i >= 0 && i < 6;
            // Row 0 shows 50, 51 and 52 in box columns 2 to 4 and leaves column 5 alone. Going by
            // the claimed 15 literals would have read on into row 1 and drawn its code byte as a
            // pixel.
            EXPECT_EQ(t.At(x, 0), inBox && i >= 2 && i < 5 ? FixturePixel(kPixelFormat565, 50 + i - 2) : back) << x;
            // Six literals, 60 to 65, fill the box. The other nine are dropped, on whichever side
            // they would have come out.
            EXPECT_EQ(t.At(x, 1), inBox ? FixturePixel(kPixelFormat565, 60 + i) : back) << x;
        }
    }
}

// The wide paths against the path without them on random frames: runs of every length, solid,
// light and shadow values, raw and coded, clipped at random, mirrored, in the modes the wide
// paths take over, tinted or not.
TEST(SpriteBlitPaths, EveryPathDrawsWhatOnePixelAtATimeDraws)
{
    ScopedShadeTables tables(kPixelFormat565);
    // The fixed seed gives the same sequence of numbers on every run, so a round named in a
    // failure can be repeated.
    std::mt19937 random(26);
    const BlitVectors paths[] = {BlitVectors::kAvx512};
    for (int round = 0; round < 300; ++round) {
        OneFrame f;
        f.w = 1 + static_cast<int>(random() % 70);
        f.h = 1 + static_cast<int>(random() % 6);
        f.raw = random() % 5 == 0;
        // Either no shaded values at all or 32 light and 8 shadow, so that shading starts at 216,
        // where the tables start.
        f.light = random() % 3 == 0 ? 0 : 32;
        f.shadow = f.light ? 8 : 0;
        f.mirrorX = random() % 4 == 0;
        // Transparent gaps and runs of any length; values from every band, 255 among them.
        f.box.resize(static_cast<size_t>(f.w) * f.h);
        const int gaps = static_cast<int>(random() % 4);
        for (uint8_t& v : f.box) {
            // Of the 16 picks, `gaps` of them (0 to 3) make a transparent pixel and one makes 255.
            // The rest take a random byte, which may itself be 0, so short gaps turn up even when
            // `gaps` is 0.
            const uint32_t pick = random() % 16;
            v = pick < static_cast<uint32_t>(gaps) ? 0 : pick == 15 ? 255 : static_cast<uint8_t>(random());
        }
        auto sprite = f.Make();
        sprite->SetTint(random() % 3 == 0, 0x4080C0);
        const int width = f.w + 8, height = f.h + 4;
        // x lies between -6 and 5 and y between -3 and 2, so a frame can hang over the left and
        // top edges. On the right only the clip cuts it: the frame can reach f.w + 5 while the
        // clip may end at f.w + 4.
        const int x = static_cast<int>(random() % 12) - 6, y = static_cast<int>(random() % 6) - 3;
        const uint32_t modes[] = {3, 9, 10};
        const uint32_t flags = modes[random() % 3] | (random() % 3 == 0 ? BlitFlags::kHorizontalMirror : 0);
        // The clip is never empty: the surface is at least 9 wide, so the left bound is at most 4
        // and the right at least 5.
        const int clipLeft = static_cast<int>(random() % 5), clipRight = width - static_cast<int>(random() % 5);
        SCOPED_TRACE("round " + std::to_string(round));

        auto draw = [&](BlitVectors path) {
            LimitBlitVectors(path);
            TestSurface t(width, height, kPixelFormat565);
            // The multiplier of i is odd and the width far below 65536, so no two columns of a row
            // share a background. A pixel shaded from its neighbour's background can thus be told
            // from a right one.
            for (int j = 0; j < height; ++j)
                for (int i = 0; i < width; ++i)
                    t.buffer->WritePixel(i, j, static_cast<uint32_t>(i * 2654435761u + j * 40503u) & 0xFFFF);
            t.surface.SetClipRect(Rect{clipLeft, 0, clipRight, height});
            sprite->DrawFrameAt(0, t.surface, x, y, flags);
            const uint8_t* bits = t.buffer->Bits();
            // Takes whole rows by pitch, so stray writes outside the frame or the clip count as
            // differences too. The bytes are copied because the surface ends with the lambda.
            return std::vector<uint8_t>(bits, bits + static_cast<size_t>(t.buffer->Pitch()) * height);
        };
        // The path that draws one pixel at a time is the reference; the tests above check it
        // against pixels worked out by hand.
        const std::vector<uint8_t> expected = draw(BlitVectors::kNone);
        for (BlitVectors path : paths)
            EXPECT_EQ(draw(path), expected) << "path " << static_cast<int>(path);
    }
    // This test has no fixture to put the path back, so it does so itself for whatever runs next.
    SetWideBlits(true);
}
