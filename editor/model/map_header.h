#pragma once
// The header of a map: what the map file's writer found (version, used rectangle, object count),
// the low and high height of every physics flag value and the light colours of the four shading
// ramps. 4,168 bytes little-endian, read and written as one block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace editor::model {

// A light colour as the file holds it: blue, green, red and a fourth byte.
struct LightColor {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t unused = 0;

    // 0x00RRGGBB.
    uint32_t Rgb() const { return static_cast<uint32_t>(red) << 16 | static_cast<uint32_t>(green) << 8 | blue; }
    bool operator==(const LightColor&) const = default;
};

struct MapHeader {
    static constexpr size_t kBytes = 4168;
    // The first six fields, all that the oldest files hold.
    static constexpr size_t kOldBytes = 88;
    static constexpr size_t kReservedAt = 168;
    static constexpr int kPhysicsValues = 32;
    static constexpr int kLights = 4;

    int32_t version = 0;
    int32_t usedWidth = 0;
    int32_t usedHeight = 0;
    int32_t usedLeft = 0;
    int32_t usedTop = 0;
    int32_t objectCount = 0;
    std::array<int16_t, kPhysicsValues> lowHeight{};
    std::array<int16_t, kPhysicsValues> highHeight{};
    std::array<LightColor, kLights> lights{};
    std::array<uint8_t, kBytes - kReservedAt> reserved{};

    // The header of a new map: zero, with the default heights and light colours.
    static MapHeader Defaults();
    static std::array<int16_t, kPhysicsValues> DefaultHighHeights();
    static std::array<LightColor, kLights> DefaultLights();

    static MapHeader FromBytes(std::span<const uint8_t, kBytes> bytes);
    std::array<uint8_t, kBytes> ToBytes() const;

    bool operator==(const MapHeader&) const = default;
};

} // namespace editor::model
