/*
 * Encodes a rectangle of a pixel buffer as a complete uncompressed 24-bit BMP file in memory: the
 * headers first, then the converted pixels. The right and bottom edges are exclusive.
 */
#include "editor/model/radar_bitmap.h"

#include "editor/model/map_data.h"
#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "platform/core/byte_reader.h"

using namespace library;

namespace editor::model {

std::vector<uint8_t> RadarBitmap(const PixelBuffer& image, const TileRect& rect)
{
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const uint32_t stride = (3 * static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    constexpr uint32_t kHeaders = 54;

    platform::ByteWriter out;
    out.U8('B');
    out.U8('M');
    out.U32(kHeaders + imageSize);
    out.U16(0);
    out.U16(0);
    out.U32(kHeaders);
    out.U32(40);
    out.I32(width);
    out.I32(height); // positive: bottom-up
    out.U16(1);
    out.U16(24);
    out.U32(0);
    out.U32(imageSize);
    out.I32(300);
    out.I32(300);
    out.U32(0);
    out.U32(0);
    const int format = image.Format();
    // The positive height in the header promises the bottom row first, so the rows run upwards.
    for (int row = rect.bottom - 1; row >= rect.top; --row) {
        for (int column = rect.left; column < rect.right; ++column) {
            const uint32_t rgb = PixelToRgb(format, static_cast<uint16_t>(image.ReadPixel(column, row)));
            // BMP stores blue, green, red, hence the low byte goes first.
            out.U8(static_cast<uint8_t>(rgb));
            out.U8(static_cast<uint8_t>(rgb >> 8));
            out.U8(static_cast<uint8_t>(rgb >> 16));
        }
        out.Zeros(stride - 3 * static_cast<uint32_t>(width));
    }
    return std::move(out.bytes());
}

} // namespace editor::model
