#pragma once
// The pixel memory under a surface: what a display surface of the old drawing interface was.
// Surfaces share it (a sub-surface draws on its parent's), so it also carries what belongs to
// the memory rather than to one view of it: the keyed-blit colour key and an 8-bit palette.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace library {

class PixelBuffer {
public:
    // The most pixel memory one buffer may hold: 1 GiB, a 16,384-pixel square at 32 bits. Within
    // it every byte offset of the buffer fits an int.
    static constexpr int64_t kMaxBytes = int64_t{1} << 30;

    // `pixelFormat` as Surface::PixelFormat codes: 1 8-bit, 2 5-5-5, 3 5-6-5, 4 24-bit, 5 32-bit.
    // A size that Allows refuses throws std::length_error; callers ask Allows first.
    PixelBuffer(int width, int height, int pixelFormat);

    // Whether a buffer of that size and format stays within kMaxBytes (a side below 0 counts as
    // 0, a height of 0 as one row).
    static bool Allows(int64_t width, int64_t height, int pixelFormat);
    // A new buffer, or null when Allows refuses the size or the memory cannot be had.
    static std::unique_ptr<PixelBuffer> Create(int width, int height, int pixelFormat);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Format() const { return format_; }
    int BytesPerPixel() const { return bytesPerPixel_; }
    uint32_t GreenMask() const;
    // Row stride in bytes, a multiple of 4.
    int Pitch() const { return pitch_; }
    uint8_t* Bits() { return bits_.data(); }
    const uint8_t* Bits() const { return bits_.data(); }
    uint8_t* Row(int y) { return bits_.data() + static_cast<size_t>(y) * pitch_; }
    const uint8_t* Row(int y) const { return bits_.data() + static_cast<size_t>(y) * pitch_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint32_t ReadPixel(int x, int y) const;
    void WritePixel(int x, int y, uint32_t value);

    // Source pixels from low to high (inclusive) are left out of keyed blits.
    void SetColorKey(uint32_t low, uint32_t high);
    bool HasColorKey() const { return hasKey_; }
    bool IsKeyed(uint32_t pixel) const { return hasKey_ && pixel >= keyLow_ && pixel <= keyHigh_; }

    // Colours 0x00RRGGBB of an 8-bit buffer's pixel values (all black until set).
    void SetPalette(std::span<const uint32_t, 256> colours);
    const std::array<uint32_t, 256>& Palette() const { return palette_; }

private:
    int width_ = 0;
    int height_ = 0;
    int format_ = 0;
    int bytesPerPixel_ = 2;
    int pitch_ = 0;
    std::vector<uint8_t> bits_;
    bool hasKey_ = false;
    uint32_t keyLow_ = 0;
    uint32_t keyHigh_ = 0;
    std::array<uint32_t, 256> palette_{};
};

} // namespace library
