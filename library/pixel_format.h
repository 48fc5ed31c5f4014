#pragma once
// Pixel format codes and the 16-bit colour conversions of the graphics layer.
#include <cstdint>

namespace library {

// Codes as Surface::PixelFormat reports them.
enum PixelFormatCode : int {
    kPixelFormatOther = 0,
    kPixelFormat8 = 1,
    kPixelFormat555 = 2,
    kPixelFormat565 = 3,
    kPixelFormat24 = 4,
    kPixelFormat32 = 5,
};

// The one format the library packs sprite colours in; InitShadeTables sets it from the display.
int LibraryPixelFormat();
void SetLibraryPixelFormat(int format);

// 8-bit channels to a 16-bit pixel and back. Format 2 is 5-5-5; every other value is 5-6-5.
// Unpacking leaves the low bits zero (they are not replicated).
uint16_t PackRgb(int format, int r, int g, int b);
void UnpackRgb(int format, uint16_t pixel, int& r, int& g, int& b);

// The same for colours held as 0x00RRGGBB.
uint16_t RgbToPixel(int format, uint32_t rgb);
uint32_t PixelToRgb(int format, uint16_t pixel);

double Luminance(int r, int g, int b);

} // namespace library
