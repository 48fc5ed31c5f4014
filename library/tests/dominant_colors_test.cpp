#include "library/pixel_format.h"
#include "library/surface.h"
#include "library/testing/surface_fixture.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace library;

namespace {

// Fills the surface's first pixels, row by row, with the given native values.
void Paint(TestSurface& t, const std::vector<uint32_t>& pixels)
{
    for (size_t i = 0; i < pixels.size(); ++i)
        t.buffer->WritePixel(static_cast<int>(i % t.buffer->Width()), static_cast<int>(i / t.buffer->Width()),
                             pixels[i]);
}

std::vector<uint32_t> Dominant(TestSurface& t, const Rect& r, size_t n)
{
    std::vector<uint32_t> out(n, 0xDEADBEEF);
    out.resize(static_cast<size_t>(t.surface.DominantColors(r, out)));
    return out;
}

} // namespace

TEST(DominantColors, MostFrequentFirstThenFarAndFrequent)
{
    constexpr int f = kPixelFormat565;
    const uint32_t a = 0x808080, b = 0x888880, c = 0xF80000, d = 0x0000F8;
    auto px = [](uint32_t rgb) { return static_cast<uint32_t>(RgbToPixel(f, rgb)); };
    TestSurface t(5, 4, f);
    // a x 8, b x 6 (close to a), c x 2 and d x 4 (both far).
    Paint(t, {px(a), px(b), px(a), px(b), px(c), px(a), px(b), px(a), px(b), px(d),
              px(a), px(b), px(a), px(b), px(d), px(a), px(c), px(a), px(d), px(d)});
    const Rect all{0, 0, 5, 4};
    // After a, the scores are distance to a times count: b 11 x 6 = 66, c 217 x 2 = 434,
    // d 217 x 4 = 868: d. Then c (a is still its nearest): 434 beats b's 66; then b.
    auto dist = [](uint32_t x, uint32_t y) {
        const double dr = double(x >> 16 & 0xFF) - (y >> 16 & 0xFF), dg = double(x >> 8 & 0xFF) - (y >> 8 & 0xFF),
                     db = double(x & 0xFF) - (y & 0xFF);
        return static_cast<int64_t>(std::sqrt(dr * dr + dg * dg + db * db));
    };
    ASSERT_GT(dist(c, a) * 2, dist(b, a) * 6);
    ASSERT_GT(dist(d, a) * 4, dist(c, a) * 2);
    EXPECT_EQ(Dominant(t, all, 10), (std::vector<uint32_t>{a, d, c, b})); // stops when only chosen colours are left
    EXPECT_EQ(Dominant(t, all, 2), (std::vector<uint32_t>{a, d}));
    // A one-colour rectangle gives one colour whatever the count asked for.
    for (size_t n : {1u, 2u, 7u})
        EXPECT_EQ(Dominant(t, Rect{0, 0, 1, 1}, n), (std::vector<uint32_t>{a})) << n;
    // Empty rectangles, rectangles outside the memory and an empty table give nothing; a
    // rectangle partly outside counts what is inside.
    EXPECT_TRUE(Dominant(t, Rect{2, 2, 2, 4}, 3).empty());
    EXPECT_TRUE(Dominant(t, Rect{10, 0, 20, 4}, 3).empty());
    EXPECT_TRUE(Dominant(t, all, 0).empty());
    EXPECT_EQ(Dominant(t, Rect{-3, -3, 1, 1}, 3), (std::vector<uint32_t>{a}));
}

TEST(DominantColors, EveryDepthAndTheEarliestOfEquals)
{
    struct Case {
        int format;
        std::vector<uint32_t> pixels;
        std::vector<uint32_t> expected;
    };
    const Case cases[] = {
        // Equal counts: the earliest seen comes first.
        {kPixelFormat565, {0xF800, 0x001F, 0x001F, 0xF800}, {0xF80000, 0x0000F8}},
        // 5-5-5 pixels that differ only in the unused top bit are one colour.
        {kPixelFormat555, {0x801F, 0x7C00, 0x001F, 0x7C00, 0x001F}, {0x0000F8, 0xF80000}},
        {kPixelFormat24, {0xFF123456, 0x00123456, 0x00ABCDEF}, {0x123456, 0xABCDEF}},
        {kPixelFormat32, {0x11123456, 0x22123456, 0x00000001}, {0x123456, 0x000001}},
        {kPixelFormat8, {3, 4, 5}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        TestSurface t(static_cast<int>(c.pixels.size()), 1, c.format);
        Paint(t, c.pixels);
        EXPECT_EQ(Dominant(t, Rect{0, 0, static_cast<int>(c.pixels.size()), 1}, 4), c.expected);
    }
}
