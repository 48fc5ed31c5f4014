#pragma once
// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down. Template sizes and rectangles are given in them.
#include <QRect>

class QFont;

namespace platform {

class DialogUnits {
public:
    // `baseX` is the font's average character width, `baseY` its height, in pixels.
    constexpr DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}
    // The base units of a font: the width of the 52 letters A-Z and a-z halved over 26 and
    // rounded, and the height of a line.
    static DialogUnits FromFont(const QFont& font);

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }

    // Rounded to the nearest pixel, halves away from zero.
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QRect ToPixels(const QRect& units) const;
    QSize ToPixels(const QSize& units) const;
    // Pixels back to units, rounded the same way.
    int ToUnitsX(int pixels) const;
    int ToUnitsY(int pixels) const;

private:
    int baseX_;
    int baseY_;
};

} // namespace platform
