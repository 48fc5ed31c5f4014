#pragma once
// The colour table of a BMP image, as display palettes are loaded from it.
#include <array>
#include <cstdint>
#include <span>

namespace library {

struct BmpColorTable {
    enum class Status {
        Read,      // `count` colours read
        NoTable,   // a well-formed image without a usable table: an older header, or more than 8 bits
        Malformed, // refused: not a BMP image, or its header or table runs past the data
    };

    Status status = Status::NoTable;
    int count = 0;
    std::array<uint32_t, 256> colors{}; // 0x00RRGGBB

    // `bytes` is a .bmp file (its 14-byte file header first) or, without the file header, a
    // bitmap resource (its info header first). The table follows the info header; it is read
    // when the header has 40 bytes or more and 8 bits per pixel or fewer: biClrUsed entries, or
    // 1 << bit count when that is 0. A table of more than 256 entries is malformed.
    static BmpColorTable Read(std::span<const uint8_t> bytes, bool withFileHeader);
};

} // namespace library
