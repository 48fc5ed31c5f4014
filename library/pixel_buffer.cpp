#include "library/pixel_buffer.h"

#include "library/pixel_format.h"

#include <algorithm>

PixelBuffer::PixelBuffer(int width, int height, int pixelFormat)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(pixelFormat)
{
    switch (pixelFormat) {
    case kPixelFormat8: bytesPerPixel_ = 1; break;
    case kPixelFormat24: bytesPerPixel_ = 3; break;
    case kPixelFormat32: bytesPerPixel_ = 4; break;
    default:
        format_ = pixelFormat == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
        bytesPerPixel_ = 2;
        break;
    }
    pitch_ = (width_ * bytesPerPixel_ + 3) & ~3;
    bits_.assign(static_cast<size_t>(pitch_) * height_, 0);
}

uint32_t PixelBuffer::GreenMask() const
{
    switch (format_) {
    case kPixelFormat555: return 0x3E0;
    case kPixelFormat565: return 0x7E0;
    case kPixelFormat24:
    case kPixelFormat32: return 0xFF00;
    default: return 0;
    }
}

uint32_t PixelBuffer::ReadPixel(int x, int y) const
{
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * bytesPerPixel_;
    uint32_t v = 0;
    for (int i = 0; i < bytesPerPixel_; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

void PixelBuffer::WritePixel(int x, int y, uint32_t value)
{
    uint8_t* p = Row(y) + static_cast<size_t>(x) * bytesPerPixel_;
    for (int i = 0; i < bytesPerPixel_; ++i)
        p[i] = static_cast<uint8_t>(value >> (8 * i));
}

void PixelBuffer::SetColorKey(uint32_t low, uint32_t high)
{
    hasKey_ = true;
    keyLow_ = low;
    keyHigh_ = high;
}

void PixelBuffer::SetPalette(std::span<const uint32_t, 256> colours)
{
    std::copy(colours.begin(), colours.end(), palette_.begin());
}
