#pragma once
// The compiled level (.lvl) the level editor writes at version 6 and the game reads: the
// header, the names of the object and floor sprites, three run-coded planes of tile bytes and
// the object records. Files of versions 1 to 6 are read and brought up to the current meaning.
#include "levels/level_header.h"
#include "levels/level_object_record.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ByteReader;
class ByteWriter;
} // namespace platform

namespace levels {

// A sprite as a level names it: the archive file and the member in it.
struct LevelSpriteName {
    std::string archive;
    std::string member;

    bool operator==(const LevelSpriteName&) const = default;
};

struct LevelContents {
    LevelHeader header;
    std::vector<LevelSpriteName> objectSprites;
    std::vector<LevelSpriteName> floorSprites;
    // Three bytes per tile, row by row: the tile word (bits 0-6 the level floor, 7-15 the radar
    // colour) little-endian, then the flags byte (physics bits 0-4, vision bits 5-7).
    std::vector<uint8_t> tiles;
    std::vector<LevelObjectRecord> objects;
};

class LevelFile {
public:
    static constexpr int32_t kVersion = LevelHeader::kVersion;
    static constexpr size_t kNameBytes = 32;
    static constexpr size_t kTileBytes = 3;
    // A level is cut from a map of 2,048 x 2,048 tiles.
    static constexpr int32_t kMaxSide = 2048;
    // No level is larger: a gigabyte is the tiles and over sixty million objects.
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 30;

    // What NeededBytes needs to see: the header.
    static constexpr size_t kHeadBytes = LevelHeader::kBytes;
    // The least a file whose first bytes (kHeadBytes, or all the file has) are `head` must hold:
    // its header, sprite names and objects (its tile planes, coded, hold at least a byte each); 0
    // for a head Parse refuses by itself.
    static uint64_t NeededBytes(std::span<const uint8_t> head);
    // The image of the contents; the header is written as it is given.
    static std::vector<uint8_t> Write(const LevelContents& contents);
    // Reads a file image of any version from 1 to 6. `fileName` (without its folder) names the
    // archive of the sprites of files that stored no names. A file whose version, sizes, counts
    // or runs do not fit its data is refused: false, with the reason in `error`.
    static bool Parse(std::span<const uint8_t> bytes, std::string_view fileName, LevelContents& out,
                      std::string& error);
};

// Run coding of one plane, byte `plane` of every `stride`-byte element of `elements`: runs of
// 1-255 as (count, value), of 256-65,535 as (0, count high, count low, value). A run never
// leaves its plane.
void EncodeLevelPlane(std::span<const uint8_t> elements, size_t stride, size_t plane, platform::ByteWriter& out);
// Decodes runs into byte `plane` of every element until the plane is full; false when the data
// ends first or a run would pass the plane's end.
bool DecodeLevelPlane(platform::ByteReader& in, std::span<uint8_t> elements, size_t stride, size_t plane);

} // namespace levels
