/*
 * Builds the whole file in memory: headers and table go through a byte writer, then the buffer
 * grows to its final size and the rows are copied into place.
 */
#include "library/bmp_writer.h"

#include "platform/core/byte_reader.h"

namespace library {

std::vector<uint8_t> BmpWriter::Indexed8(int width, int height, std::span<const uint8_t> indices,
                                         std::span<const uint8_t, 1024> table)
{
    if (width < 0 || height < 0 || indices.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return {};
    // A width of 5 gives rows of 8 bytes.
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    const uint64_t fileSize = kPixelOffset + static_cast<uint64_t>(stride) * static_cast<uint64_t>(height);
    // The header's file size field has 32 bits, so a larger image is answered with an empty
    // result.
    if (fileSize > UINT32_MAX)
        return {};
    platform::ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(static_cast<uint32_t>(fileSize));
    w.U32(0);
    w.U32(kPixelOffset);
    w.U32(40);
    w.I32(width);
    w.I32(height);
    w.U16(1);
    w.U16(8);
    w.U32(0); // no compression
    w.U32(0); // image size, left to the reader for uncompressed rows
    w.U32(75);
    w.U32(75);
    w.U32(0);
    w.U32(0);
    w.Bytes(table.data(), table.size());
    std::vector<uint8_t> out = std::move(w.bytes());
    // The zero fill also supplies the padding bytes, which the row copies leave untouched.
    out.resize(static_cast<size_t>(fileSize), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* from = indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        // The positive height written above means bottom-up rows, so row 0 goes last.
        std::copy(from, from + width, out.begin() + kPixelOffset + static_cast<size_t>(height - 1 - y) * stride);
    }
    return out;
}

} // namespace library
