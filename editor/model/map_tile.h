#pragma once
// One tile of a map, 32 bits little-endian: bytes 0-1 the floor pattern index, byte 2 the flags
// (physics bits 0-4, vision bits 5-7), byte 3 a spare byte that only the map file keeps.
#include <cstdint>

namespace editor::model {

// A map is this many tiles across and down, each 16 x 16 pixels.
constexpr int kMapSide = 2048;
constexpr int kTileSize = 16;
constexpr int kMapPixels = kMapSide * kTileSize;

struct MapTile {
    uint32_t value = 0;

    uint16_t Floor() const { return static_cast<uint16_t>(value); }
    uint8_t Flags() const { return static_cast<uint8_t>(value >> 16); }
    uint8_t Physics() const { return Flags() & 0x1F; }
    uint8_t Vision() const { return static_cast<uint8_t>(Flags() >> 5); }
    uint8_t Spare() const { return static_cast<uint8_t>(value >> 24); }

    void SetFloor(uint16_t floor) { value = (value & 0xFFFF0000u) | floor; }
    void SetFlags(uint8_t flags) { value = (value & 0xFF00FFFFu) | static_cast<uint32_t>(flags) << 16; }
    void SetPhysics(uint8_t physics) { SetFlags(static_cast<uint8_t>((Flags() & 0xE0) | (physics & 0x1F))); }
    void SetVision(uint8_t vision) { SetFlags(static_cast<uint8_t>((Flags() & 0x1F) | (vision & 7) << 5)); }
    void SetSpare(uint8_t spare) { value = (value & 0x00FFFFFFu) | static_cast<uint32_t>(spare) << 24; }

    // Byte i of the tile as the map file stores it.
    uint8_t Byte(int i) const { return static_cast<uint8_t>(value >> (8 * i)); }
    void SetByte(int i, uint8_t b) { value = (value & ~(0xFFu << (8 * i))) | static_cast<uint32_t>(b) << (8 * i); }

    // The map file keeps a tile that has a floor or a flag.
    bool IsUsed() const { return Floor() != 0 || Flags() != 0; }

    bool operator==(const MapTile&) const = default;
};

static_assert(sizeof(MapTile) == 4);

} // namespace editor::model
