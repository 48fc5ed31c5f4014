/*
 * Converts the map header between MapHeader and its 4,168-byte file block, field by field in one
 * order that FromBytes and ToBytes must share, and supplies the starting values of a new map.
 */
#include "editor/model/map_header.h"

#include "levels/physics_heights.h"
#include "platform/core/byte_reader.h"

#include <algorithm>

using namespace levels;

namespace editor::model {

// Low heights, counts and reserved bytes stay zero.
MapHeader MapHeader::Defaults()
{
    MapHeader h;
    h.highHeight = DefaultHighHeights();
    h.lights = DefaultLights();
    return h;
}

std::array<int16_t, MapHeader::kPhysicsValues> MapHeader::DefaultHighHeights()
{
    return DefaultPhysicsHighHeights();
}

// The initialisers run blue, green, red, so {0, 0, 255, 0} is red.
std::array<LightColor, MapHeader::kLights> MapHeader::DefaultLights()
{
    // White, red, green, blue.
    return {LightColor{255, 255, 255, 0}, LightColor{0, 0, 255, 0}, LightColor{0, 255, 0, 0}, LightColor{255, 0, 0, 0}};
}

MapHeader MapHeader::FromBytes(std::span<const uint8_t, kBytes> bytes)
{
    platform::ByteReader r(bytes);
    MapHeader h;
    for (int32_t* field : {&h.version, &h.usedWidth, &h.usedHeight, &h.usedLeft, &h.usedTop, &h.objectCount})
        *field = r.I32();
    for (int16_t& v : h.lowHeight)
        v = r.I16();
    for (int16_t& v : h.highHeight)
        v = r.I16();
    for (LightColor& c : h.lights) {
        c.blue = r.U8();
        c.green = r.U8();
        c.red = r.U8();
        c.unused = r.U8();
    }
    r.Bytes(h.reserved.data(), h.reserved.size());
    return h;
}

std::array<uint8_t, MapHeader::kBytes> MapHeader::ToBytes() const
{
    platform::ByteWriter w;
    for (int32_t field : {version, usedWidth, usedHeight, usedLeft, usedTop, objectCount})
        w.I32(field);
    for (int16_t v : lowHeight)
        w.I16(v);
    for (int16_t v : highHeight)
        w.I16(v);
    for (const LightColor& c : lights)
        w.Bytes(&c, sizeof c);
    w.Bytes(reserved.data(), reserved.size());
    std::array<uint8_t, kBytes> out{};
    // The fields come to 168 bytes (24 + 64 + 64 + 16) and reserved to 4,000; a new field must
    // take its room from reserved by raising kReservedAt, or this copy cuts off the tail.
    std::copy_n(w.bytes().begin(), kBytes, out.begin());
    return out;
}

} // namespace editor::model
