/*
 * Converts lengths between dialog units and pixels. FromFont reduces a font to two base values,
 * and every conversion scales by one of them through the same 64-bit rounding helper, the way back
 * using the inverse ratio. Rounding means a round trip need not return the starting value.
 */
#include "platform/ui/layout/dialog_units.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdint>

namespace platform {

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c)
{
    // Reached when pixels are converted back with a zero base; the result is then 0.
    if (c == 0) {
        return 0;
    }
    // Widened before multiplying, so the product of two ints cannot overflow.
    int64_t product = int64_t(a) * b;
    bool negative = (product < 0) != (c < 0);
    int64_t magnitude = (product < 0 ? -product : product);
    int64_t divisor = c < 0 ? -int64_t(c) : c;
    // Rounding works on magnitudes: -5 * 6 / 4 gives (30 + 2) / 4 = 8, then -8.
    int64_t result = (magnitude + divisor / 2) / divisor;
    return int(negative ? -result : result);
}

} // namespace

DialogUnits DialogUnits::FromFont(const QFont& font)
{
    QFontMetrics metrics(font);
    int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Letters totalling 390 pixels give 15, then (15 + 1) / 2 = 8.
    return DialogUnits((letters / 26 + 1) / 2, metrics.height());
}

int DialogUnits::ToPixelsX(int units) const
{
    return MulDivRound(units, baseX_, 4);
}
int DialogUnits::ToPixelsY(int units) const
{
    return MulDivRound(units, baseY_, 8);
}
int DialogUnits::ToUnitsX(int pixels) const
{
    return MulDivRound(pixels, 4, baseX_);
}
int DialogUnits::ToUnitsY(int pixels) const
{
    return MulDivRound(pixels, 8, baseY_);
}

QRect DialogUnits::ToPixels(const QRect& units) const
{
    // Both corners are converted, so adjacent rectangles stay adjacent.
    int left = ToPixelsX(units.x());
    int top = ToPixelsY(units.y());
    // With a base of 6, x 1 and width 1 give edges 2 and 3, so 1 pixel wide, though ToPixelsX(1)
    // is 2.
    int right = ToPixelsX(units.x() + units.width());
    int bottom = ToPixelsY(units.y() + units.height());
    return QRect(left, top, right - left, bottom - top);
}

QSize DialogUnits::ToPixels(const QSize& units) const
{
    return QSize(ToPixelsX(units.width()), ToPixelsY(units.height()));
}

} // namespace platform
