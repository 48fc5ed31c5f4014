/*
 * Pulls the palette out of a BMP in one forward pass over a bounds-checked reader: optional file
 * header, information header, then the table. The result is marked Malformed at the start and
 * changes to NoTable or Read only after the checks for that answer, so an early return needs no
 * status of its own.
 */
#include "library/bmp_color_table.h"

#include "platform/core/byte_reader.h"

namespace library {

BmpColorTable BmpColorTable::Read(std::span<const uint8_t> bytes, bool withFileHeader)
{
    BmpColorTable table;
    table.status = Status::Malformed;
    platform::ByteReader in(bytes);
    if (withFileHeader) {
        if (in.U8() != 'B' || in.U8() != 'M' || !in.Skip(12))
            return table;
    }
    const size_t headerStart = in.pos();
    const uint32_t headerSize = in.U32();
    // The size counts its own four bytes, which are already consumed, hence the + 4.
    if (!in.ok() || headerSize < 4 || headerSize > in.remaining() + 4)
        return table;
    if (headerSize < 40) {
        table.status = Status::NoTable;
        return table;
    }
    in.Skip(10); // width, height, planes
    const uint16_t bitCount = in.U16();
    in.Skip(16); // compression, image size, resolution
    const uint32_t used = in.U32();
    if (!in.ok())
        return table;
    if (bitCount > 8) {
        table.status = Status::NoTable;
        return table;
    }
    // With the field at 0, a 4-bit image has 1 << 4 = 16 entries.
    const uint32_t count = used ? used : 1u << bitCount;
    if (count > table.colors.size() || !in.Seek(headerStart + headerSize) || !in.CanRead(size_t{count} * 4))
        return table;
    for (uint32_t i = 0; i < count; ++i) {
        // Declarators are evaluated left to right, so the stored blue, green, red order holds.
        const uint32_t blue = in.U8(), green = in.U8(), red = in.U8();
        in.Skip(1);
        table.colors[i] = red << 16 | green << 8 | blue;
    }
    table.count = static_cast<int>(count);
    table.status = Status::Read;
    return table;
}

} // namespace library
