#pragma once
// The header of a compiled level (.lvl): 5,152 bytes, little-endian. Colours are held as
// 0x00RRGGBB, which is how the file's (blue, green, red, 0) entries read as a 32-bit word.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace levels {

struct LevelHeader {
    static constexpr size_t kBytes = 5152;
    static constexpr int32_t kVersion = 6;
    static constexpr int kPaletteColours = 512;
    static constexpr int kFloorSprites = 128;
    static constexpr int kPhysicsValues = 32;
    static constexpr int kLights = 4;
    // Where the blocks that files before version 4 lack begin, and the reserved tail.
    static constexpr size_t kHeightsAt = 2592;
    static constexpr size_t kReservedAt = 2736;

    int32_t version = 0;
    int32_t width = 0;  // tiles
    int32_t height = 0; // tiles
    int32_t objectCount = 0;
    int32_t floorSpriteCount = 0;
    int32_t objectSpriteCount = 0;
    std::array<uint32_t, kPaletteColours> radarPalette{};
    int32_t left = 0; // column of the map the level starts at
    int32_t top = 0;  // row of the map the level starts at
    std::array<int32_t, kFloorSprites> terrain{};
    std::array<int16_t, kPhysicsValues> lowHeight{};
    std::array<int16_t, kPhysicsValues> highHeight{};
    std::array<uint32_t, kLights> lights{};
    std::array<uint8_t, kBytes - kReservedAt> reserved{};

    static LevelHeader FromBytes(std::span<const uint8_t, kBytes> bytes);
    std::array<uint8_t, kBytes> ToBytes() const;

    // Files before version 4 have neither heights nor light colours: the ones every map
    // started with.
    void SetOldFileDefaults();

    bool operator==(const LevelHeader&) const = default;
};

} // namespace levels
