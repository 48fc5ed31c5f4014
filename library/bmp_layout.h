#pragma once
// Where the parts of an uncompressed .bmp file lie, for tools that work on the file's own bytes
// (copying pixel rows, rewriting a colour table) rather than on decoded colours. Every offset and
// size is checked against the bytes: the header, the colour table and every pixel row lie inside.
#include <cstddef>
#include <cstdint>
#include <span>

struct BmpLayout {
    enum class Status {
        Read,
        NotBmp,      // no "BM", or too short for the headers
        Unsupported, // compressed, or a bit count that is not 1, 4, 8, 16, 24 or 32
        Malformed,   // a size or offset that does not fit the bytes
    };

    Status status = Status::NotBmp;
    int width = 0;
    int height = 0;       // rows, always positive
    bool topDown = false; // a negative height in the file
    int bitCount = 0;     // also known when Unsupported, when the header was there to read it
    size_t pixelOffset = 0;
    size_t stride = 0;        // bytes of one stored row, padded to a multiple of 4
    size_t tableOffset = 0;   // the colour table, right after the information header
    int tableEntries = 0;     // four-byte entries that lie before the pixels (at most 256)

    // Offsets of the header fields a sheet writer rewrites.
    static constexpr size_t kFileSizeField = 2;
    static constexpr size_t kWidthField = 18;
    static constexpr size_t kHeightField = 22;
    static constexpr size_t kImageSizeField = 34;

    static size_t Stride(int width, int bitCount);
    // `bytes` is a whole .bmp file with a 40-byte or longer information header.
    static BmpLayout Read(std::span<const uint8_t> bytes);
    // The stored row `row` (0 is the first in the file), inside the bytes given to Read.
    std::span<const uint8_t> StoredRow(std::span<const uint8_t> bytes, int row) const
    {
        return bytes.subspan(pixelOffset + static_cast<size_t>(row) * stride, stride);
    }
};
