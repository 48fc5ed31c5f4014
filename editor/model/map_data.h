#pragma once
// The map the level editor edits: 2,048 x 2,048 tiles, the placed objects in their spatial
// index, the terrain type of every floor pattern, the header with the physics heights and light
// colours, the report of the last read and the grid options. Sprites come from the borrowed
// catalogue.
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

struct MapFileContents;

class PixelBuffer;
class ScrollSurface;
class Sprite;
class SpriteCatalogue;
class Surface;
class WindowDisplay;
struct Rect;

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

// What a level compile wrote; `error` says why a file that was asked for was not written.
struct LevelCompileResult {
    bool levelWritten = false;
    bool radarWritten = false;
    std::string error;
};

class MapData {
public:
    static constexpr size_t kTerrainBytes = 8192;
    // Floor patterns with a terrain type; the rest of the table is reserved and stays zero.
    static constexpr size_t kTerrainTypes = 2048;
    static constexpr size_t kReportLimit = 16384;
    // The object index covers a level of this many pixels each way.
    static constexpr int32_t kLevelPixels = 32767;

    // Builds a map and reads `path` into it (an empty path: a new map). `display` may be null
    // (no drawing); the catalogue is borrowed and must outlive the map. The overlay sprites
    // "physics.cfs" and "vision.cfs" are looked for in `workingFolder`.
    MapData(std::string_view path, WindowDisplay* display, SpriteCatalogue* catalogue,
            const std::filesystem::path& workingFolder);
    ~MapData();
    MapData(const MapData&) = delete;
    MapData& operator=(const MapData&) = delete;

    // Reads the map's path into the cleared tile grid. False when there is no file to read or
    // the file is damaged (reported through the message sink; the map then stays empty).
    bool ReadMapFile();
    // Reads and parses a map file. False only for a file that is there and damaged (reported
    // through the message sink); a file that is missing or cannot be read leaves `present` false.
    static bool ParseMapFile(const std::string& path, MapFileContents& file, bool& present);
    // Writes version 9 to `path` (when given it becomes the map's path) through a safe save.
    // False, with the reason in `error`, when nothing was written.
    bool WriteMapFile(std::string_view path, std::string* error = nullptr);

    // Compiles the map into the game's level file: `levelPath` (empty: the map's path) with its
    // extension made ".lvl". With a `radarPath`, the radar picture is saved there first. The
    // level covers the radar rectangle cut to the map. `report`, when given, receives the
    // report of the archive space used once the level is written; it is left as it was when
    // the level was not written. Both files are saved safely.
    LevelCompileResult CompileLevel(std::string_view levelPath, std::string_view radarPath, std::string* report);

    void SetGridOptions(int width, int height, int startColumn, int startRow);
    // The report of missing sprites when the last read made one; else one line per object of
    // a catalogued sprite whose animation row the sprite does not have, added to the report.
    // Nothing when the report stays empty.
    std::optional<std::string> BadObjectReport();
    // Removes every object without a catalogued sprite or whose row its sprite does not have.
    void StripBadObjects();
    // Erases the map: every tile zero and no objects. The header, terrain types, report and
    // grid options stay.
    void Reset();

    MapTile& Tile(int column, int row) { return tiles_[Index(column, row)]; }
    const MapTile& Tile(int column, int row) const { return tiles_[Index(column, row)]; }
    std::span<MapTile> Tiles() { return tiles_; }
    std::span<const MapTile> Tiles() const { return tiles_; }
    ObjectGrid& Objects() { return *objects_; }
    const ObjectGrid& Objects() const { return *objects_; }
    std::span<int8_t, kTerrainBytes> Terrain() { return std::span<int8_t, kTerrainBytes>(terrain_); }
    MapHeader& Header() { return header_; }
    const MapHeader& Header() const { return header_; }
    const std::string& Path() const { return path_; }
    const std::string& Report() const { return report_; }
    SpriteCatalogue* Catalogue() const { return catalogue_; }

    int GridWidth() const { return gridWidth_; }
    int GridHeight() const { return gridHeight_; }
    int GridStartColumn() const { return gridStartColumn_; }
    int GridStartRow() const { return gridStartRow_; }

    Sprite* PhysicsOverlay() const { return physicsOverlay_.get(); }
    Sprite* VisionOverlay() const { return visionOverlay_.get(); }

    // Drawing. The scroll surface is the view's back buffer, the size of the display; only its
    // dirty rectangles are drawn again.
    // Follows the display's window; a new size makes a new scroll surface, all dirty.
    void FitScrollSurface();
    // Marks a rectangle of map pixels (null: everything) to be drawn again.
    void Invalidate(const Rect* pixels);
    // Marks tiles whose radar pixel must be computed again, and their pixels to be drawn again.
    void MarkTilesChanged(int column, int row, int width, int height);
    void MarkTilesChanged(const TileRect& tiles);
    bool TileChanged(int column, int row) const { return changed_[Index(column, row)] != 0; }
    // The tiles holding a floor, widened by every object; right and bottom inclusive.
    void RadarBounds(int& left, int& top, int& right, int& bottom) const;
    // The view onto the display's window (its front surface without one), scrolled to a tile,
    // with the four display switches: the window's contents scroll along and only what was drawn
    // again is shown.
    void Draw(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid);
    // The same onto any target at (x, y): the dirty rectangles of the scroll surface are drawn
    // again (everything when a switch changed), then the whole view goes onto the target.
    void DrawView(Surface& target, int x, int y, int scrollColumn, int scrollRow, bool physics, bool vision,
                  bool objectFrames, bool grid);
    // The floor patterns of the tiles meeting a world rectangle; (originX, originY) is the world
    // pixel drawn at the target's (0, 0). Tiles outside the given grid are black; in radar mode
    // so are floors whose sprite's info text is "nr".
    void DrawFloors(Surface& target, int originX, int originY, const Rect& rect, std::span<const MapTile> tiles,
                    int tilesAcross, int tilesDown, int patternOffsetX, int patternOffsetY, bool radarMode);
    // The objects whose drawn box meets the rectangle, layer by layer and within a layer from
    // the highest middle down, each as the largest frame of its row; with `objectFrames` each
    // framed in green.
    void DrawObjects(Surface& target, int originX, int originY, const Rect& rect, bool objectFrames);
    // Grid lines and the physics and vision flag sprites of the tiles meeting the rectangle.
    void DrawOverlays(Surface& target, int originX, int originY, const Rect& rect, std::span<const MapTile> tiles,
                      int tilesAcross, int tilesDown, bool physics, bool vision, bool grid);
    // Brings the radar image up to date: the blocks of 16 x 16 tiles holding a changed tile are
    // drawn again and their changed tiles averaged into one pixel each.
    void BuildRadarImage();
    // Null before the first build.
    Surface* RadarImage() const { return radarImage_.get(); }
    const TileRect& RadarRect() const { return radarRect_; }
    ScrollSurface* ScrollView() const { return scroll_.get(); }
    WindowDisplay* ViewDisplay() const { return display_; }

private:
    static size_t Index(int column, int row)
    {
        return static_cast<size_t>(row) * kMapSide + static_cast<size_t>(column);
    }
    void NewObjectGrid();
    // Adds a line unless the report already holds it, while the report has room.
    void AddReportLine(const std::string& line, bool once);
    // Draws a FindInRect answer as DrawObjects does; the list is sorted in place.
    void DrawObjectList(Surface& target, int originX, int originY, LevelObjectRecord** list, int32_t count,
                        bool objectFrames);
    bool IsBadObject(const LevelObjectRecord& record) const;
    // Scrolls the scroll surface to a tile and draws what is out of date; false when that was the
    // whole surface, so nothing is listed in `drawn`.
    bool DrawDirty(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid,
                   std::vector<Rect>* drawn);

    std::vector<MapTile> tiles_;
    std::unique_ptr<ObjectGrid> objects_;
    std::array<int8_t, kTerrainBytes> terrain_{};
    MapHeader header_;
    SpriteCatalogue* catalogue_;
    WindowDisplay* display_;
    Surface* front_ = nullptr;
    std::unique_ptr<Sprite> physicsOverlay_;
    std::unique_ptr<Sprite> visionOverlay_;
    std::unique_ptr<ScrollSurface> scroll_;
    // Where the last view was drawn.
    struct DrawnAt {
        Surface* target = nullptr;
        int x = 0, y = 0, column = -1, row = -1;
        bool operator==(const DrawnAt&) const = default;
    };
    DrawnAt lastDrawn_;
    // The switches of the last drawing: physics, vision, object frames, grid.
    std::array<bool, 4> lastSwitches_{};
    std::vector<uint8_t> changed_;
    // Cells of tiles holding a changed mark, so that a radar build visits only those.
    static constexpr int kMarkCell = 16;
    static constexpr int kMarkCellsAcross = kMapSide / kMarkCell;
    std::vector<uint8_t> cellMarked_;
    std::vector<uint32_t> markedCells_;
    std::unique_ptr<PixelBuffer> radarMemory_;
    std::unique_ptr<Surface> radarImage_;
    TileRect radarRect_;
    std::string path_;
    std::string report_;
    int gridWidth_ = 30;
    int gridHeight_ = 21;
    int gridStartColumn_ = 0;
    int gridStartRow_ = 0;
};
