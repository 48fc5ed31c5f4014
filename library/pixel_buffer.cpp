/*
 * Owns a zeroed block of pixel rows and reads or writes single pixels of one to four bytes in it.
 * Allows is the size check behind both ways of making a buffer: Create turns a refusal into null,
 * the constructor into an exception. The later casts and offsets rely on that check having passed.
 */
#include "library/pixel_buffer.h"

#include "library/pixel_format.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace library {

namespace {

int BytesPerPixelOf(int pixelFormat)
{
    switch (pixelFormat) {
    case kPixelFormat8: return 1;
    case kPixelFormat24: return 3;
    case kPixelFormat32: return 4;
    default: return 2;
    }
}

// Rows are padded to 4 bytes.
int64_t PitchOf(int64_t width, int bytesPerPixel)
{
    // Adding 3 and clearing the low two bits rounds up to a multiple of 4: 5 pixels of 3 bytes are
    // 15 bytes and give a pitch of 16.
    return (std::max<int64_t>(width, 0) * bytesPerPixel + 3) & ~int64_t{3};
}

} // namespace

bool PixelBuffer::Allows(int64_t width, int64_t height, int pixelFormat)
{
    // Each factor is held just past the limit first, so the products cannot overflow.
    const int64_t pitch = PitchOf(std::min(width, kMaxBytes + 1), BytesPerPixelOf(pixelFormat));
    // Dividing the limit by the pitch avoids multiplying the sides. A 16,384-pixel square at 4
    // bytes has a pitch of 65,536, which leaves room for exactly 16,384 rows.
    const int64_t rows = std::clamp<int64_t>(height, 1, kMaxBytes + 1);
    return pitch <= kMaxBytes && rows <= kMaxBytes / std::max<int64_t>(pitch, 1);
}

std::unique_ptr<PixelBuffer> PixelBuffer::Create(int width, int height, int pixelFormat)
{
    if (!Allows(width, height, pixelFormat))
        return nullptr;
    try {
        return std::make_unique<PixelBuffer>(width, height, pixelFormat);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

PixelBuffer::PixelBuffer(int width, int height, int pixelFormat)
    : width_(std::max(width, 0))
    , height_(std::max(height, 0))
    , format_(pixelFormat)
{
    if (!Allows(width, height, pixelFormat))
        throw std::length_error("pixel buffer larger than the layer allows");
    bytesPerPixel_ = BytesPerPixelOf(pixelFormat);
    // Any two-byte code other than 5-5-5 is stored as 5-6-5, so Format and GreenMask agree on the
    // layout in use.
    if (bytesPerPixel_ == 2)
        format_ = pixelFormat == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
    pitch_ = static_cast<int>(PitchOf(width_, bytesPerPixel_));
    bits_.assign(static_cast<size_t>(pitch_) * static_cast<size_t>(height_), 0);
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

// Puts the bytes together lowest first, whatever the pixel size. There is no bounds check: the
// caller must pass a position that Contains accepts.
uint32_t PixelBuffer::ReadPixel(int x, int y) const
{
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * bytesPerPixel_;
    uint32_t v = 0;
    for (int i = 0; i < bytesPerPixel_; ++i)
        v |= static_cast<uint32_t>(p[i]) << (8 * i);
    return v;
}

// The counterpart of ReadPixel, with the same precondition; bits of the value above the pixel size
// are dropped.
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

} // namespace library
