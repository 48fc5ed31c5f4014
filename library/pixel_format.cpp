/*
 * Converts between 8-bit channels and 16-bit pixels, and holds the process-wide format code that
 * callers pass to these conversions.
 */
#include "library/pixel_format.h"

namespace library {

namespace {
int g_libraryPixelFormat = kPixelFormatOther;
}

int LibraryPixelFormat()
{
    return g_libraryPixelFormat;
}

void SetLibraryPixelFormat(int format)
{
    g_libraryPixelFormat = format;
}

// Low bits are cut off, not rounded. In 5-6-5, (255, 128, 8) packs to 0xFC01 and unpacks to (248,
// 128, 8). Channels must already lie in 0 to 255, as a larger one would spill into its neighbour's
// bits.
uint16_t PackRgb(int format, int r, int g, int b)
{
    if (format == kPixelFormat555)
        return static_cast<uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
}

void UnpackRgb(int format, uint16_t pixel, int& r, int& g, int& b)
{
    if (format == kPixelFormat555) {
        r = ((pixel >> 10) & 31) << 3;
        g = ((pixel >> 5) & 31) << 3;
    } else {
        r = ((pixel >> 11) & 31) << 3;
        g = ((pixel >> 5) & 63) << 2;
    }
    b = (pixel & 31) << 3;
}

uint16_t RgbToPixel(int format, uint32_t rgb)
{
    return PackRgb(format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

uint32_t PixelToRgb(int format, uint16_t pixel)
{
    int r, g, b;
    UnpackRgb(format, pixel, r, g, b);
    return static_cast<uint32_t>(r << 16 | g << 8 | b);
}

// The weights add up to 1, so the result stays on the scale of the channels.
double Luminance(int r, int g, int b)
{
    return 0.212671 * r + 0.71516 * g + 0.072169 * b;
}

} // namespace library
