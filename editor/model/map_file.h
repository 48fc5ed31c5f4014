#pragma once
// The map file (.map): written at version 9, read at versions 1 to 9. It stores sprites by
// catalogue name, not by index; resolving the names is the map's work (MapData).
#include "editor/model/map_header.h"
#include "editor/model/map_tile.h"
#include "levels/level_object_record.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace editor::model {

struct MapFileObject {
    levels::LevelObjectRecord record;
    std::string spriteName;
};

// What a map file holds, in the current forms: old object records upgraded, old physics codes
// remapped, and the floor pattern index of every tile still the file's own slot number.
struct MapFileContents {
    static constexpr size_t kTerrainBytes = 8192;
    static constexpr int kFloorSlots = 2048;
    // Files before version 4 name their floors by number.
    static constexpr int kNumberedFloorSlots = 5000;

    int32_t version = 0; // as stored
    // Before version 6 only the first six fields come from the file.
    MapHeader header;
    bool fullHeader = false;
    std::vector<int8_t> terrain = std::vector<int8_t>(kTerrainBytes, 0);
    std::vector<std::string> floorNames;
    // Files from version 4 on name their floors; a floor they name that is not catalogued is
    // reported. The numbered names of older files are not.
    bool namedFloors = false;
    // The used rectangle's tiles, row by row (header.usedWidth x header.usedHeight).
    std::vector<MapTile> tiles;
    std::vector<MapFileObject> objects;
};

class MapFile {
public:
    static constexpr int32_t kVersion = 9;
    static constexpr size_t kNameBytes = 64;
    // No map is larger: a gigabyte is the tiles and over thirteen million objects.
    static constexpr uint64_t kMaxFileBytes = uint64_t{1} << 30;

    // The most a map file's image can hold before its tiles: what ImageBytes needs to see.
    static constexpr size_t kHeadBytes =
        MapHeader::kBytes + MapFileContents::kTerrainBytes + MapFileContents::kFloorSlots * kNameBytes + 4;
    // The length of the image whose first bytes (kHeadBytes, or all the file has) are `head`,
    // as its version, header and counts say; no more than the head for one that is no map, so
    // that a file is refused before the rest of it is read. Parse reads nothing beyond.
    static uint64_t ImageBytes(std::span<const uint8_t> head);
    // Reads a whole file image. A file whose sizes, counts or rectangle do not fit its data or
    // the map is refused: false, with the reason in `error`.
    static bool Parse(std::span<const uint8_t> bytes, MapFileContents& out, std::string& error);
    // The version-9 image of the contents; the header is written as it is given.
    static std::vector<uint8_t> Write(const MapFileContents& contents);
};

} // namespace editor::model
