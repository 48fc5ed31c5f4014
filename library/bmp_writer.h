#pragma once
// Writes 8-bit BMP files: a 14-byte file header, a 40-byte information header, 256 colour
// table entries and bottom-up rows padded to 4 bytes.
#include <cstdint>
#include <span>
#include <vector>

namespace library {

class BmpWriter {
public:
    static constexpr uint32_t kPixelOffset = 14 + 40 + 1024;

    // `indices` is width x height bytes, the top row first; `table` 256 entries of blue, green,
    // red and reserved, written as they are. Empty when the sizes do not match.
    static std::vector<uint8_t> Indexed8(int width, int height, std::span<const uint8_t> indices,
                                         std::span<const uint8_t, 1024> table);
};

} // namespace library
