/*
 * Converts colours between 0x00RRGGBB and hue, saturation and value, and shifts whole palettes in
 * place through that form. Hue is in degrees, the other two run from 0 to 1. A hue of -1 marks
 * black and greys, which have none, and the palette shift relies on that mark.
 */
#include "library/color_hsv.h"

#include <algorithm>
#include <cmath>

namespace library {

Hsv RgbToHsv(uint32_t colour)
{
    double r = ((colour >> 16) & 0xFF) / 255.0;
    double g = ((colour >> 8) & 0xFF) / 255.0;
    double b = (colour & 0xFF) / 255.0;
    double largest = std::max({r, g, b});
    double delta = largest - std::min({r, g, b});
    Hsv hsv{-1, 0, largest};
    // Black leaves before the division by the largest channel, and greys leave below before the
    // division by delta.
    if (largest == 0)
        return hsv;
    hsv.saturation = delta / largest;
    if (delta == 0)
        return hsv;
    double h;
    if (r == largest)
        h = (g - b) / delta;
    else if (g == largest)
        h = 2 + (b - r) / delta;
    else
        h = 4 + (r - g) / delta;
    h *= 60;
    // Reds leaning to blue come out negative: 0xFF0080 gives about -30, stored as 330.
    if (h < 0)
        h += 360;
    hsv.hue = h;
    return hsv;
}

uint32_t HsvToRgb(double hue, double saturation, double value)
{
    double r = value;
    double g = value;
    double b = value;
    if (saturation != 0) {
        double h = hue / 60;
        double sector = std::floor(h);
        double f = h - sector;
        double p = value * (1 - saturation);
        double q = value * (1 - saturation * f);
        double t = value * (1 - saturation * (1 - f));
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined.
        switch (sector >= 0 && sector <= 5 ? static_cast<int>(sector) : 6) {
        case 0:
            r = value;
            g = t;
            b = p;
            break;
        case 1:
            r = q;
            g = value;
            b = p;
            break;
        case 2:
            r = p;
            g = value;
            b = t;
            break;
        case 3:
            r = p;
            g = q;
            b = value;
            break;
        case 4:
            r = t;
            g = p;
            b = value;
            break;
        default:
            r = value;
            g = p;
            b = q;
            break;
        }
    }
    // Truncated; arguments outside their ranges are held within a byte.
    auto byte = [](double x) {
        double scaled = x * 255;
        // Written as a negation so that a NaN also ends up as 0.
        if (!(scaled > 0))
            return 0u;
        return scaled >= 255 ? 255u : static_cast<uint32_t>(scaled);
    };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

void ShiftColorsHsv(uint32_t* colours, size_t count, int hueSteps, int saturationPercent, int valuePercent)
{
    for (size_t i = 0; i < count; ++i) {
        Hsv hsv = RgbToHsv(colours[i]);
        // Greys keep their saturation of 0, so they stay grey and change only in value.
        if (hsv.hue >= 0) {
            // One step is a hundredth of the circle: 50 steps add 180 degrees, taking 300 to 480
            // and then 120.
            hsv.hue += hueSteps * 3.6;
            if (hsv.hue >= 360)
                hsv.hue -= 360;
            hsv.saturation = std::clamp(hsv.saturation + saturationPercent / 100.0, 0.0, 1.0);
        }
        hsv.value = std::clamp(hsv.value + valuePercent / 100.0, 0.0, 1.0);
        colours[i] = HsvToRgb(hsv.hue, hsv.saturation, hsv.value);
    }
}

} // namespace library
