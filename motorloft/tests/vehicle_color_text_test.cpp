/*
 * Checks how the numbers of a vehicle record turn into what its page shows and back again. The
 * conversions are called directly, without starting the program. Dot colors are bare hex, radar
 * colors take a prefix or are read as decimal, and weights are stored in thousandths.
 */
#include <gtest/gtest.h>

#include "motorloft/v_item_gen_prop_page.h"
#include "motorloft/vehicle_color_text.h"

namespace motorloft {

namespace {

TEST(VehicleColorTextTest, DotColorsShowAsHexAndReadBack)
{
    struct Shown {
        int32_t color;
        const char* text;
    };
    // Short values are padded to six digits, while -1 has all 32 bits set and so takes eight,
    // which read back as -1.
    for (const Shown& c :
         {Shown{0, "000000"}, Shown{0x000123, "000123"}, Shown{0xff8000, "ff8000"}, Shown{-1, "ffffffff"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DotColorText(c.color), c.text);
        EXPECT_EQ(DotColorValue(c.text), c.color);
    }
    struct Typed {
        const char* text;
        int32_t color;
    };
    // Blanks at the end are not counted as zero digits: "ff  " gives 0xff, not 0xff00.
    const Typed typed[] = {
        {"FF8000", 0xff8000},
        {"ff8000", 0xff8000},
        {"", 0},
        {"12g4", 0x1204},          // a character that is no hex digit counts as 0
        {"ff,00", 0xff},           // the text ends at a comma
        {"123456789", 0x23456789}, // only the last eight digits count
        {"ff  ", 0xff},
    };
    for (const Typed& c : typed) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DotColorValue(c.text), c.color);
    }
}

TEST(VehicleColorTextTest, RadarColorsShowWithTheirPrefixAndReadAsRecordFields)
{
    // 65280 is 0xff00, padded to six digits; -1 stays decimal here, unlike a dot color.
    EXPECT_EQ(RadarColorText(65280), "0x00ff00");
    EXPECT_EQ(RadarColorText(-1), "-1");
    EXPECT_EQ(RadarColorText(0x123456), "0x123456");
    struct Typed {
        const char* text;
        int32_t color;
    };
    // Without the prefix the digits are decimal, so "255" is 255 and not 0x255.
    for (const Typed& c : {Typed{"255", 255}, Typed{"0xff", 255}, Typed{"0XFF", 255}, Typed{"-1", -1}, Typed{"red", 0},
                           Typed{"0x00ff00", 65280}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RadarColorValue(c.text), c.color);
    }
}

TEST(VehicleColorTextTest, WeightsKeepMinusOneAndRoundToThousandths)
{
    // -1 passes through unscaled both ways, not as -0.001.
    EXPECT_EQ(VItemGenPropPage::ShownWeight(-1), -1.0);
    EXPECT_EQ(VItemGenPropPage::StoredWeight(-1.0), -1);
    EXPECT_EQ(VItemGenPropPage::ShownWeight(1500), 1.5);
    // 1.001 times 1000 is a little below 1001: rounding keeps it.
    EXPECT_EQ(VItemGenPropPage::StoredWeight(VItemGenPropPage::ShownWeight(1001)), 1001);
    // 0.0016 times 1000 is 1.6, which cutting off would make 1.
    EXPECT_EQ(VItemGenPropPage::StoredWeight(0.0016), 2);
    EXPECT_EQ(VItemGenPropPage::StoredWeight(-2.5), -2500);
}

} // namespace

} // namespace motorloft
