#pragma once
// Colours as the programs store them: a 32-bit value with red in the lowest byte, then green,
// then blue, the top byte 0 (0x00BBGGRR).
#include <QColor>
#include <cstdint>

namespace platform {

constexpr uint32_t MakeColorRef(int red, int green, int blue)
{
    return uint32_t(red & 0xFF) | (uint32_t(green & 0xFF) << 8) | (uint32_t(blue & 0xFF) << 16);
}
constexpr int RedOf(uint32_t color)
{
    return int(color & 0xFF);
}
constexpr int GreenOf(uint32_t color)
{
    return int((color >> 8) & 0xFF);
}
constexpr int BlueOf(uint32_t color)
{
    return int((color >> 16) & 0xFF);
}

// The top byte is ignored.
QColor ToQColor(uint32_t color);
uint32_t FromQColor(const QColor& color);

} // namespace platform
