#pragma once
// A picture in memory as a display widget reads it: the caller keeps the pixels, the widget
// copies what it is asked to show.
#include <cstdint>
#include <span>

namespace platform {

enum class PictureFormat {
    Indexed8, // one byte per pixel into `palette`
    Rgb555,   // 16 bits, 0RRRRRGG GGGBBBBB
    Rgb565,   // 16 bits, RRRRRGGG GGGBBBBB
    Rgb24,    // 3 bytes per pixel, blue first
    Rgb32,    // 0x00RRGGBB, blue first
};

struct PictureView {
    int width = 0;
    int height = 0;
    PictureFormat format = PictureFormat::Rgb565;
    int pitch = 0; // bytes from one row to the next
    const uint8_t* bits = nullptr;
    // 0x00RRGGBB colours of an indexed picture; missing entries show black.
    std::span<const uint32_t> palette;
};

} // namespace platform
