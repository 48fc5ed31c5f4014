/*
 * Works out where the table and rows of a BMP lie without copying or decoding anything. Read fills
 * the layout field by field, and the status tells how far it got: NotBmp until the headers are
 * read, then Unsupported or Malformed, and Read only at the end. Some fields are already set when
 * it refuses, so callers must check the status before using the offsets.
 */
#include "library/bmp_layout.h"

#include "platform/core/byte_reader.h"

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

} // namespace

// Rounds a row up to whole 32-bit units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 * 4 =
// 32 bytes.
size_t BmpLayout::Stride(int width, int bitCount)
{
    return (static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32 * 4;
}

BmpLayout BmpLayout::Read(std::span<const uint8_t> bytes)
{
    BmpLayout layout;
    platform::ByteReader in(bytes);
    if (in.U8() != 'B' || in.U8() != 'M')
        return layout;
    in.Skip(8);
    const uint32_t pixelOffset = in.U32();
    const uint32_t headerSize = in.U32();
    const int64_t width = in.I32();
    const int64_t height = in.I32();
    in.Skip(2);
    layout.bitCount = in.U16();
    const uint32_t compression = in.U32();
    in.Skip(12);
    const uint32_t used = in.U32();
    if (!in.ok() || headerSize < kInfoHeader)
        return layout;

    const int bits = layout.bitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool masked = compression == kBitFields && (bits == 16 || bits == 32);
    if (!knownDepth || (compression != kRgb && !masked)) {
        layout.status = Status::Unsupported;
        return layout;
    }
    // The format is supported from here on, so each early return below means a size or offset that
    // does not fit.
    layout.status = Status::Malformed;
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return layout;
    layout.width = static_cast<int>(width);
    layout.topDown = height < 0;
    layout.height = static_cast<int>(height < 0 ? -height : height);
    layout.stride = Stride(layout.width, bits);
    layout.tableOffset = kFileHeader + headerSize;
    layout.pixelOffset = pixelOffset;
    // These tests establish table <= pixels <= file size, which keeps the two subtractions below
    // from wrapping.
    if (layout.tableOffset > bytes.size() || pixelOffset < layout.tableOffset || pixelOffset > bytes.size())
        return layout;
    // Every row inside the file, without overflowing on the way.
    if (static_cast<size_t>(layout.height) > (bytes.size() - pixelOffset) / layout.stride)
        return layout;
    if (bits <= 8) {
        // The table is cut to the space before the pixels, not refused: an 8-bit image wanting 256
        // entries with 64 bytes of room gets 16.
        const size_t room = (pixelOffset - layout.tableOffset) / 4;
        size_t wanted = used != 0 ? used : (size_t{1} << bits);
        if (wanted > 256)
            wanted = 256;
        layout.tableEntries = static_cast<int>(wanted < room ? wanted : room);
    }
    layout.status = Status::Read;
    return layout;
}
