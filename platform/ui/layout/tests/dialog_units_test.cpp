/*
 * Checks the conversion between dialog units and pixels, first with base units given by hand and
 * then with base units read from a real font. The font test compares against the metrics Qt
 * reports, so it holds whichever fixed-pitch font the system supplies.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/ui/layout/dialog_units.h"

namespace platform {
namespace {

TEST(DialogUnitsTest, ConvertsAQuarterCharacterAcrossAndAnEighthDown)
{
    struct Case {
        int baseX, baseY;
        QRect units;
        QRect pixels;
    };
    // A rectangle's edges are rounded and its size is their difference. In the last row a width of
    // 1 unit is 1.25 pixels, yet the edges 1.25 and 2.5 round to 1 and 3, giving 2.
    const Case cases[] = {
        {6, 13, {0, 0, 4, 8}, {0, 0, 6, 13}},
        {6, 13, {7, 302, 346, 31}, {11, 491, 519, 50}}, // 10.5 -> 11, 490.75 -> 491, right 529.5 -> 530
        {6, 13, {360, 341, 0, 0}, {540, 554, 0, 0}},
        {7, 16, {7, 16, 181, 14}, {12, 32, 317, 28}}, // 12.25 -> 12, right 329 ; bottom 60
        {8, 16, {-5, -3, 10, 6}, {-10, -6, 20, 12}},  // halves away from zero
        {5, 11, {1, 1, 1, 1}, {1, 1, 2, 2}},          // 1.25 -> 1, right 2.5 -> 3; 1.375 -> 1, bottom 2.75 -> 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.baseX << "x" << c.baseY);
        DialogUnits du(c.baseX, c.baseY);
        EXPECT_EQ(du.ToPixels(c.units), c.pixels);
    }
    DialogUnits du(7, 16);
    // Both products are whole (360 * 7 / 4 = 630, 341 * 16 / 8 = 682), so the way back is exact.
    EXPECT_EQ(du.ToPixels(QSize(360, 341)), QSize(630, 682));
    EXPECT_EQ(du.ToUnitsX(630), 360);
    EXPECT_EQ(du.ToUnitsY(682), 341);
    EXPECT_EQ(du.ToUnitsX(5), 3); // 2.86
}

TEST(DialogUnitsTest, BaseUnitsComeFromTheFontsMetrics)
{
    // In a fixed-pitch font every letter is as wide as the average.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QFontMetrics metrics(mono);
    // Without equal advances, the 'x' below could not stand for the average width.
    ASSERT_EQ(metrics.horizontalAdvance('A'), metrics.horizontalAdvance('m'));
    DialogUnits du = DialogUnits::FromFont(mono);
    EXPECT_EQ(du.BaseX(), metrics.horizontalAdvance('x'));
    EXPECT_EQ(du.BaseY(), metrics.height());

    QFont bigger = mono;
    bigger.setPointSizeF(mono.pointSizeF() * 2);
    DialogUnits large = DialogUnits::FromFont(bigger);
    // Only growth is checked, as metrics in whole pixels need not double exactly.
    EXPECT_GT(large.BaseX(), du.BaseX());
    EXPECT_GT(large.BaseY(), du.BaseY());
}

} // namespace
} // namespace platform
