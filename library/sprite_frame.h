#pragma once
// One entry of a sprite's frame table (12 bytes in the file). A negative width marks an entry
// drawn mirrored left to right, a negative height one drawn upside down; the magnitudes are the
// box size, and the data (often shared with another entry) is that of the unmirrored frame.
#include <cstdint>

namespace library {

struct SpriteFrame {
    int16_t x = 0; // the box inside the frame cell
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    int32_t offset = 0; // from the start of the pixel data

    bool operator==(const SpriteFrame&) const = default;
};

// Bounds of the boxes of one animation row.
struct SpriteRowBounds {
    int16_t left = 30000;
    int16_t top = 30000;
    int16_t right = -1;
    int16_t bottom = -1;

    bool operator==(const SpriteRowBounds&) const = default;
};

} // namespace library
