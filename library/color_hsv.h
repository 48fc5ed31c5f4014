#pragma once
// Hue, saturation and value of colours held as 0x00RRGGBB.
#include <cstddef>
#include <cstdint>

namespace library {

struct Hsv {
    double hue;        // degrees from 0 up to 360; -1 when undefined (black and greys)
    double saturation; // 0 to 1
    double value;      // 0 to 1
};

Hsv RgbToHsv(uint32_t colour);
uint32_t HsvToRgb(double hue, double saturation, double value);

// Shifts every colour in place: the hue by `hueSteps` hundredths of a full turn and the
// saturation by `saturationPercent` (both only where the hue is defined), the value by
// `valuePercent`; saturation and value are kept within 0 to 1.
void ShiftColorsHsv(uint32_t* colours, size_t count, int hueSteps, int saturationPercent, int valuePercent);

} // namespace library
