/*
 * Converts a level header between its packed 5,152 bytes and the struct one field at a time, so
 * the struct's padding plays no part. FromBytes and ToBytes walk the fields in the same order, and
 * a change to one must be mirrored in the other. The version is read as it stands, without a
 * check.
 */
#include "levels/level_header.h"

#include "levels/physics_heights.h"
#include "platform/core/byte_reader.h"

#include <algorithm>

namespace levels {

LevelHeader LevelHeader::FromBytes(std::span<const uint8_t, kBytes> bytes)
{
    platform::ByteReader in(bytes);
    LevelHeader h;
    h.version = in.I32();
    h.width = in.I32();
    h.height = in.I32();
    h.objectCount = in.I32();
    h.floorSpriteCount = in.I32();
    h.objectSpriteCount = in.I32();
    for (uint32_t& c : h.radarPalette)
        c = in.U32();
    h.left = in.I32();
    h.top = in.I32();
    for (int32_t& t : h.terrain)
        t = in.I32();
    // The fields above take 24 + 2048 + 8 + 512 bytes, so the heights begin at 2592, which is
    // kHeightsAt.
    for (int16_t& v : h.lowHeight)
        v = in.I16();
    for (int16_t& v : h.highHeight)
        v = in.I16();
    for (uint32_t& c : h.lights)
        c = in.U32();
    in.Bytes(h.reserved.data(), h.reserved.size());
    return h;
}

std::array<uint8_t, LevelHeader::kBytes> LevelHeader::ToBytes() const
{
    platform::ByteWriter out;
    for (int32_t v : {version, width, height, objectCount, floorSpriteCount, objectSpriteCount})
        out.I32(v);
    for (uint32_t c : radarPalette)
        out.U32(c);
    out.I32(left);
    out.I32(top);
    for (int32_t t : terrain)
        out.I32(t);
    for (int16_t v : lowHeight)
        out.I16(v);
    for (int16_t v : highHeight)
        out.I16(v);
    for (uint32_t c : lights)
        out.U32(c);
    out.Bytes(reserved.data(), reserved.size());
    std::array<uint8_t, kBytes> bytes{};
    // Relies on the writes above adding up to kBytes: 2592 + 128 + 16 + 2416 = 5152.
    std::copy_n(out.bytes().begin(), kBytes, bytes.begin());
    return bytes;
}

void LevelHeader::SetOldFileDefaults()
{
    lowHeight.fill(0);
    highHeight = DefaultPhysicsHighHeights();
    lights = {0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF};
}

} // namespace levels
