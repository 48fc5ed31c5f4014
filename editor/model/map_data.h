#pragma once
// The map data of one open map: 2,048 x 2,048 tiles, the placed objects in their spatial index,
// the terrain type of every floor pattern, the header with the physics heights and light colours,
// the report of missing sprites made when it was read, and the grid options. It reads itself
// from a parsed map file (floor names and sprite names to the borrowed catalogue's indexes) and
// writes the map file back; it keeps the changed area for whoever draws it. Editing, selection
// and undo are the session's; drawing is the renderer's.
#include "editor/model/map_changes.h"
#include "editor/model/map_header.h"
#include "editor/model/map_tile.h"
#include "levels/object_grid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {
struct Rect;
} // namespace library

namespace editor::model {

struct MapFileContents;

class SpriteCatalogue;

// A rectangle of tiles; right and bottom exclusive.
struct TileRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const TileRect&) const = default;
};

inline TileRect CutToMap(const TileRect& r)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kMapSide), std::min(r.bottom, kMapSide)};
}

class MapData {
public:
    static constexpr size_t kTerrainBytes = 8192;
    // Floor patterns with a terrain type; the rest of the table is reserved and stays zero.
    static constexpr size_t kTerrainTypes = 2048;
    static constexpr size_t kReportLimit = 16384;
    // The object index covers a level of this many pixels each way.
    static constexpr int32_t kLevelPixels = 32767;

    // Builds a map and reads `path` into it (an empty path: a new map). The catalogue is
    // borrowed and must outlive the map.
    MapData(std::string_view path, SpriteCatalogue* catalogue);
    // Builds the map of `path` from its file, already read and parsed (null: none was there).
    MapData(std::string_view path, SpriteCatalogue* catalogue, const MapFileContents* file);
    ~MapData();
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    // Reads and parses a map file. False for a file that is there and damaged or cannot be read
    // (reported through the message sink); a file that is missing leaves `present` false.
    static bool ParseMapFile(const std::string& path, MapFileContents& file, bool& present);
    // Writes version 9 to `path` (when given it becomes the map's path) through a safe save.
    // False, with the reason in `error`, when nothing was written.
    bool WriteMapFile(std::string_view path, std::string* error = nullptr);

    void SetGridOptions(int width, int height, int startColumn, int startRow);
    // The report of missing sprites when the last read made one; else one line per object of
    // a catalogued sprite whose animation row the sprite does not have, added to the report.
    // Nothing when the report stays empty.
    std::optional<std::string> BadObjectReport();
    // Removes every object without a catalogued sprite or whose row its sprite does not have.
    void StripBadObjects();
    // Erases the map: every tile zero and no objects, every tile marked changed. The header,
    // terrain types, report and grid options stay.
    void Reset();

    MapTile& Tile(int column, int row) { return tiles_[Index(column, row)]; }
    const MapTile& Tile(int column, int row) const { return tiles_[Index(column, row)]; }
    std::span<MapTile> Tiles() { return tiles_; }
    std::span<const MapTile> Tiles() const { return tiles_; }
    levels::ObjectGrid& Objects() { return *objects_; }
    const levels::ObjectGrid& Objects() const { return *objects_; }
    std::span<int8_t, kTerrainBytes> Terrain() { return std::span<int8_t, kTerrainBytes>(terrain_); }
    std::span<const int8_t, kTerrainBytes> Terrain() const { return std::span<const int8_t, kTerrainBytes>(terrain_); }
    MapHeader& Header() { return header_; }
    const MapHeader& Header() const { return header_; }
    const std::string& Path() const { return path_; }
    const std::string& Report() const { return report_; }
    SpriteCatalogue* Catalogue() const { return catalogue_; }

    int GridWidth() const { return gridWidth_; }
    int GridHeight() const { return gridHeight_; }
    int GridStartColumn() const { return gridStartColumn_; }
    int GridStartRow() const { return gridStartRow_; }

    // What changed since whoever draws the map last looked.
    MapChanges& Changes() { return changes_; }
    // Marks a rectangle of map pixels (null: everything) to be drawn again.
    void Invalidate(const library::Rect* pixels);
    // Marks tiles whose radar pixel must be computed again, and their pixels to be drawn again.
    void MarkTilesChanged(int column, int row, int width, int height);
    void MarkTilesChanged(const TileRect& tiles);
    bool TileChanged(int column, int row) const;
    // The tiles holding a floor, widened by every object; right and bottom inclusive.
    void RadarBounds(int& left, int& top, int& right, int& bottom) const;

private:
    static size_t Index(int column, int row)
    {
        return static_cast<size_t>(row) * kMapSide + static_cast<size_t>(column);
    }
    void NewObjectGrid();
    // Takes the parsed file into the empty map.
    void Load(const MapFileContents& file);
    // Adds a line unless the report already holds it, while the report has room.
    void AddReportLine(const std::string& line, bool once);
    bool IsBadObject(const levels::LevelObjectRecord& record) const;

    std::vector<MapTile> tiles_;
    std::unique_ptr<levels::ObjectGrid> objects_;
    std::array<int8_t, kTerrainBytes> terrain_{};
    MapHeader header_;
    SpriteCatalogue* catalogue_;
    MapChanges changes_;
    std::string path_;
    std::string report_;
    int gridWidth_ = 30;
    int gridHeight_ = 21;
    int gridStartColumn_ = 0;
    int gridStartRow_ = 0;
};

} // namespace editor::model
