/*
 * Pins down the conversion between 0xRRGGBB colours and hue, saturation and value, and the
 * in-place shift built around the same three quantities. Hue is in degrees, with -1 for colours
 * that have none, while saturation and value run from 0 to 1. The expected colours also fix the
 * rounding, which cuts fractions off instead of rounding to nearest.
 */
#include "library/color_hsv.h"

#include <gtest/gtest.h>

using namespace library;

namespace {

TEST(RgbToHsv, PrimaryColoursGreysAndBlack)
{
    // Greys, black and white have hue -1 and saturation 0. For 0xFF0080 the hue lies 128/255 of a
    // 60-degree sector before the full turn, about 329.88.
    struct Case {
        uint32_t colour;
        double hue, saturation, value;
    } cases[] = {
        {0xFF0000, 0, 1, 1},   {0x00FF00, 120, 1, 1},
        {0x0000FF, 240, 1, 1}, {0xFFFF00, 60, 1, 1},
        {0x00FFFF, 180, 1, 1}, {0xFF00FF, 300, 1, 1},
        {0x000000, -1, 0, 0},  {0x808080, -1, 0, 128 / 255.0},
        {0xFFFFFF, -1, 0, 1},  {0xFF0080, 360 - 128 / 255.0 * 60, 1, 1},
    };
    for (const Case& c : cases) {
        Hsv hsv = RgbToHsv(c.colour);
        EXPECT_NEAR(hsv.hue, c.hue, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(hsv.saturation, c.saturation, 1e-9) << std::hex << c.colour;
        EXPECT_NEAR(hsv.value, c.value, 1e-9) << std::hex << c.colour;
    }
}

TEST(HsvToRgb, SectorsAndTruncation)
{
    // Half of 255 is 127.5 and becomes 0x7F, as in the green of hue 30. A hue of -1 is accepted
    // when the saturation is 0.
    struct Case {
        double hue, saturation, value;
        uint32_t colour;
    } cases[] = {
        {0, 1, 1, 0xFF0000},   {120, 1, 1, 0x00FF00},  {240, 1, 1, 0x0000FF}, {30, 1, 1, 0xFF7F00},
        {90, 1, 1, 0x7FFF00},  {150, 1, 1, 0x00FF7F},  {210, 1, 1, 0x007FFF}, {270, 1, 1, 0x7F00FF},
        {330, 1, 1, 0xFF007F}, {-1, 0, 0.5, 0x7F7F7F}, {0, 0, 1, 0xFFFFFF},   {0, 1, 0, 0x000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HsvToRgb(c.hue, c.saturation, c.value), c.colour) << c.hue << " " << c.saturation;
}

TEST(ShiftColorsHsv, HueSaturationAndValueShifts)
{
    // Shifts are whole numbers in hundredths: a hue shift of 100 is a full turn, so 50 adds 180
    // degrees, and 100 in saturation or value is the whole range. Hue wraps around, while the
    // other two are clamped: 0x800000 has value 128/255, and adding 2 stops at 1.
    struct Case {
        uint32_t colour;
        int hue, saturation, value;
        uint32_t result;
    } cases[] = {
        {0xFF0000, 50, 0, 0, 0x00FFFF},   // red to cyan
        {0x808080, 50, 50, 0, 0x808080},  // grey keeps its hue and saturation
        {0xFF0000, 0, 0, -100, 0x000000}, // no value: black
        {0x808080, 0, 0, -100, 0x000000}, {0x12C4E0, 30, -20, -100, 0x000000},
        {0x000000, 50, 100, 0, 0x000000}, // black stays black ...
        {0x000000, 0, 0, 50, 0x7F7F7F},   // ... and only gains value
        {0xFF00FF, 25, 0, 0, 0xFF7F00},   // 300 + 90 degrees wraps to 30
        {0xFF0000, 100, 0, 0, 0xFF0000},  // a full turn
        {0xFF0000, 0, -100, 0, 0xFFFFFF}, // no saturation
        {0xFF0000, 0, 200, 0, 0xFF0000},  // clamped at 1
        {0x800000, 0, 0, 200, 0xFF0000},  // clamped at 1
        {0xFF0000, 0, 0, 0, 0xFF0000},
    };
    for (const Case& c : cases) {
        // The shift writes into the array it is given, so the test works on a copy.
        uint32_t colour = c.colour;
        ShiftColorsHsv(&colour, 1, c.hue, c.saturation, c.value);
        EXPECT_EQ(colour, c.result) << std::hex << c.colour << std::dec << " " << c.hue << " " << c.saturation << " "
                                    << c.value;
    }
}

TEST(ShiftColorsHsv, ShiftsEveryColourOfTheArray)
{
    uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x404040};
    // A count of 3 on an array of 4 shows that the function stops where it is told.
    ShiftColorsHsv(colours, 3, 50, 0, 0); // the fourth is left alone
    EXPECT_EQ(colours[0], 0x00FFFFu);
    EXPECT_EQ(colours[1], 0xFF00FFu);
    EXPECT_EQ(colours[2], 0xFFFF00u);
    EXPECT_EQ(colours[3], 0x404040u);
}

} // namespace
