/*
 * Writes a sprite as a version 4 file image from a header, palette, extra data, frame table and
 * pixels that the caller has ready. The version word goes first, then the header, then the body,
 * all into one writer, and nothing is checked against the header's counts.
 */
#include "library/sprite_file_v4.h"

#include "platform/core/byte_reader.h"

#include <cstring>

namespace library {

namespace {

// Writes exactly `width` bytes, zero-filled. At most width - 1 come from the text, so a zero
// always ends it, and textField bounds the search in a source without a terminator.
void FixedText(platform::ByteWriter& out, const char* text, size_t textField, size_t width)
{
    const size_t n = strnlen(text, std::min(textField, width - 1));
    out.Bytes(text, n);
    for (size_t i = n; i < width; ++i)
        out.U8(0);
}

} // namespace

void SpriteFileV4::WriteHeader(platform::ByteWriter& out, const SpriteHeader& h)
{
    for (int16_t v : {h.frameCount, h.animationTime, h.frameWidth, h.frameHeight, h.rows, h.columns, h.lightCount,
                      h.shadowCount, h.extraDataBytes})
        out.I16(v);
    // One byte here, as are blitMode and rowMeaning below; only their low bytes are kept.
    out.U8(static_cast<uint8_t>(h.compileFlags));
    out.U8(h.maxSolidIndex);
    out.I32(h.pixelDataSize);
    FixedText(out, h.name, sizeof h.name, 16);
    out.U8(static_cast<uint8_t>(h.blitMode));
    out.U8(static_cast<uint8_t>(h.rowMeaning));
    out.I16(h.ySortAdjust);
    out.U8(h.sortTransform);
    out.U8(h.userPaletteStart);
    out.U8(h.userPaletteLength);
    FixedText(out, h.info, sizeof h.info, 48);
    // These zeros bring the header to its 127 bytes: 95 come before them.
    for (int i = 0; i < 32; ++i)
        out.U8(0);
}

void SpriteFileV4::WriteBody(platform::ByteWriter& out, std::span<const uint8_t, 1024> palette,
                             std::span<const uint8_t> extra, std::span<const SpriteFrame> frames,
                             std::span<const uint8_t> pixels)
{
    out.Bytes(palette.data(), palette.size());
    out.Bytes(extra.data(), extra.size());
    for (const SpriteFrame& f : frames) {
        out.I16(f.x);
        out.I16(f.y);
        out.I16(f.width);
        out.I16(f.height);
        out.I32(f.offset);
    }
    out.Bytes(pixels.data(), pixels.size());
}

std::vector<uint8_t> SpriteFileV4::Build(const SpriteHeader& header, std::span<const uint8_t, 1024> palette,
                                         std::span<const uint8_t> extra, std::span<const SpriteFrame> frames,
                                         std::span<const uint8_t> pixels)
{
    platform::ByteWriter w;
    w.I16(4);
    WriteHeader(w, header);
    WriteBody(w, palette, extra, frames, pixels);
    return std::move(w.bytes());
}

} // namespace library
