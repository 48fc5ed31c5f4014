/*
 * Checks the conversions between 8-bit channels and 16-bit pixels, and the luminance weights. A
 * table holds the separate-channel functions and the 0xRRGGBB ones to the same results, and a
 * second test sends each 16-bit value through unpack and pack.
 */
#include "library/pixel_format.h"

#include <gtest/gtest.h>

using namespace library;

TEST(PixelFormat, PacksAndUnpacksBothSixteenBitLayouts)
{
    struct Case {
        int format;
        int r, g, b;
        uint16_t packed;
        int ur, ug, ub; // unpacked again: low bits zero
    };
    // Packing drops low bits: 79 gives 79 >> 3 = 9 for red and blue and 79 >> 2 = 19 for green,
    // and 9 << 11 | 19 << 5 | 9 is 0x4A69.
    const Case cases[] = {
        {kPixelFormat565, 255, 255, 255, 0xFFFF, 248, 252, 248},
        {kPixelFormat555, 255, 255, 255, 0x7FFF, 248, 248, 248},
        {kPixelFormat565, 8, 4, 8, 0x0821, 8, 4, 8},
        {kPixelFormat555, 8, 4, 8, 0x0401, 8, 0, 8},
        {kPixelFormat565, 79, 79, 79, 0x4A69, 72, 76, 72},
        {kPixelFormat555, 255, 0, 0, 0x7C00, 248, 0, 0},
        // Every value but 2 packs 5-6-5.
        {kPixelFormatOther, 255, 0, 0, 0xF800, 248, 0, 0},
        {kPixelFormat32, 0, 255, 0, 0x07E0, 0, 252, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PackRgb(c.format, c.r, c.g, c.b), c.packed) << c.format << " " << c.r;
        int r, g, b;
        UnpackRgb(c.format, c.packed, r, g, b);
        EXPECT_EQ(r, c.ur);
        EXPECT_EQ(g, c.ug);
        EXPECT_EQ(b, c.ub);
        EXPECT_EQ(RgbToPixel(c.format, static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b)), c.packed);
        EXPECT_EQ(PixelToRgb(c.format, c.packed), static_cast<uint32_t>(c.ur << 16 | c.ug << 8 | c.ub));
    }
}

TEST(PixelFormat, EveryPixelSurvivesUnpackAndPack)
{
    for (int format : {kPixelFormat555, kPixelFormat565}) {
        // The counter is wider than a pixel: a uint16_t would wrap to 0 after 0xFFFF and the loop
        // would never end.
        for (uint32_t c = 0; c <= 0xFFFF; ++c) {
            int r, g, b;
            UnpackRgb(format, static_cast<uint16_t>(c), r, g, b);
            // Bit 15 is not part of a 5-5-5 colour.
            uint16_t expected = static_cast<uint16_t>(format == kPixelFormat555 ? c & 0x7FFF : c);
            ASSERT_EQ(PackRgb(format, r, g, b), expected) << format << " " << c;
        }
    }
}

TEST(PixelFormat, LuminanceWeighsGreenMost)
{
    EXPECT_NEAR(Luminance(255, 255, 255), 255.0, 1e-3);
    // The cast drops the fraction, so any result from 52 up to 53 passes.
    EXPECT_EQ(static_cast<int>(Luminance(248, 0, 0)), 52);
    EXPECT_EQ(static_cast<int>(Luminance(0, 100, 0)), 71);
    EXPECT_EQ(static_cast<int>(Luminance(0, 0, 100)), 7);
}
