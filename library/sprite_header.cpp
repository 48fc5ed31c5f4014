/*
 * Converts the version 5 header between its file bytes and the struct, one field at a time.
 * Reading and writing must name the fields in the same order and widths, since nothing in the
 * bytes tells them apart. The version word is not part of these bytes.
 */
#include "library/sprite_header.h"

#include "platform/core/byte_reader.h"

#include <cstring>

namespace library {

SpriteHeader SpriteHeader::FromBytes(std::span<const uint8_t, kBytes> bytes)
{
    platform::ByteReader r(bytes);
    SpriteHeader h;
    h.pixelDataSize = r.I32();
    h.ReadCounts(r);
    h.ySortAdjust = r.I16();
    h.compileFlags = r.I32();
    h.blitMode = r.I16();
    h.rowMeaning = r.I16();
    h.reserved1 = r.I16();
    h.maxSolidIndex = r.U8();
    h.sortTransform = r.U8();
    h.userPaletteStart = r.U8();
    h.userPaletteLength = r.U8();
    r.Bytes(h.name, sizeof h.name);
    r.Bytes(h.info, sizeof h.info);
    h.tintExcludeStart = r.U8();
    h.tintExcludeLength = r.U8();
    r.Bytes(h.reserved2, sizeof h.reserved2);
    h.reserved3 = r.I16();
    return h;
}

// These nine words also open the version 4 header in the same order, so changing them here breaks
// the match with both writers.
void SpriteHeader::ReadCounts(platform::ByteReader& r)
{
    frameCount = r.I16();
    animationTime = r.I16();
    frameWidth = r.I16();
    frameHeight = r.I16();
    rows = r.I16();
    columns = r.I16();
    lightCount = r.I16();
    shadowCount = r.I16();
    extraDataBytes = r.I16();
}

void SpriteHeader::Write(platform::ByteWriter& out) const
{
    out.I32(pixelDataSize);
    // ySortAdjust rides along as the tenth word, where FromBytes reads it right after the counts.
    for (int16_t v : {frameCount, animationTime, frameWidth, frameHeight, rows, columns, lightCount, shadowCount,
                      extraDataBytes, ySortAdjust})
        out.I16(v);
    out.I32(compileFlags);
    out.I16(blitMode);
    out.I16(rowMeaning);
    out.I16(reserved1);
    out.U8(maxSolidIndex);
    out.U8(sortTransform);
    out.U8(userPaletteStart);
    out.U8(userPaletteLength);
    out.Bytes(name, sizeof name);
    out.Bytes(info, sizeof info);
    out.U8(tintExcludeStart);
    out.U8(tintExcludeLength);
    out.Bytes(reserved2, sizeof reserved2);
    out.I16(reserved3);
}

std::string SpriteHeader::Name() const
{
    // A name may fill its whole array with no terminator, so the search stops at the array's end.
    return std::string(name, strnlen(name, sizeof name));
}

std::string SpriteHeader::Info() const
{
    return std::string(info, strnlen(info, sizeof info));
}

} // namespace library
