#pragma once
// Drawing a map: its view through the display's scroll surface (only what the map marked is
// drawn again), floors, objects and overlays onto any surface, and the radar image of one pixel
// per tile, kept up to date from the tiles the map marked changed. The renderer belongs to
// whoever draws the map; the map knows nothing of it.
#include "editor/model/map_data.h"
#include "editor/model/map_tile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace levels {
class LevelObjectRecord;
}
namespace library {
class PixelBuffer;
class ScrollSurface;
class Sprite;
class Surface;
class WindowDisplay;
struct Rect;
} // namespace library

namespace editor::model {

class MapRenderer {
public:
    // `display` may be null (no drawing). The overlay sprites "physics.cfs" and "vision.cfs"
    // are looked for in `workingFolder`. The map is borrowed and outlives the renderer.
    MapRenderer(MapData& map, library::WindowDisplay* display, const std::filesystem::path& workingFolder);
    ~MapRenderer();
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    library::Sprite* PhysicsOverlay() const { return physicsOverlay_.get(); }
    library::Sprite* VisionOverlay() const { return visionOverlay_.get(); }

    // The scroll surface is the view's back buffer, the size of the display; only its dirty
    // rectangles are drawn again.
    // Follows the display's window; a new size makes a new scroll surface, all dirty.
    void FitScrollSurface();
    // The pixels the map marked to be drawn again since the last drawing go onto the scroll
    // surface's list.
    void TakeChanges();
    // The view onto the display's window (its front surface without one), scrolled to a tile,
    // with the four display switches: the window's contents scroll along and only what was drawn
    // again is shown.
    void Draw(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid);
    // The same onto any target at (x, y): the dirty rectangles of the scroll surface are drawn
    // again (everything when a switch changed), then the whole view goes onto the target.
    void DrawView(library::Surface& target, int x, int y, int scrollColumn, int scrollRow, bool physics, bool vision,
                  bool objectFrames, bool grid);
    // The floor patterns of the tiles meeting a world rectangle; (originX, originY) is the world
    // pixel drawn at the target's (0, 0). Tiles outside the given grid are black; in radar mode
    // so are floors whose sprite's info text is "nr".
    void DrawFloors(library::Surface& target, int originX, int originY, const library::Rect& rect,
                    std::span<const MapTile> tiles, int tilesAcross, int tilesDown, int patternOffsetX,
                    int patternOffsetY, bool radarMode);
    // The objects whose drawn box meets the rectangle, layer by layer and within a layer from
    // the highest middle down, each as the largest frame of its row; with `objectFrames` each
    // framed in green.
    void DrawObjects(library::Surface& target, int originX, int originY, const library::Rect& rect, bool objectFrames);
    // Grid lines and the physics and vision flag sprites of the tiles meeting the rectangle.
    void DrawOverlays(library::Surface& target, int originX, int originY, const library::Rect& rect,
                      std::span<const MapTile> tiles, int tilesAcross, int tilesDown, bool physics, bool vision,
                      bool grid);
    // Brings the radar image up to date: the blocks of 16 x 16 tiles holding a changed tile are
    // drawn again and their changed tiles averaged into one pixel each.
    void BuildRadarImage();
    // Null before the first build.
    library::Surface* RadarImage() const { return radarImage_.get(); }
    const library::PixelBuffer* RadarMemory() const { return radarMemory_.get(); }
    const TileRect& RadarRect() const { return radarRect_; }
    // With what the map marked since taken onto its list.
    library::ScrollSurface* ScrollView()
    {
        TakeChanges();
        return scroll_.get();
    }

private:
    // Draws a FindInRect answer as DrawObjects does; the list is sorted in place.
    void DrawObjectList(library::Surface& target, int originX, int originY, levels::LevelObjectRecord** list,
                        int32_t count, bool objectFrames);
    // Scrolls the scroll surface to a tile and draws what is out of date; false when that was the
    // whole surface, so nothing is listed in `drawn`.
    bool DrawDirty(int scrollColumn, int scrollRow, bool physics, bool vision, bool objectFrames, bool grid,
                   std::vector<library::Rect>* drawn);

    MapData& map_;
    library::WindowDisplay* display_;
    library::Surface* front_ = nullptr;
    std::unique_ptr<library::Sprite> physicsOverlay_;
    std::unique_ptr<library::Sprite> visionOverlay_;
    std::unique_ptr<library::ScrollSurface> scroll_;
    // Where the last view was drawn.
    struct DrawnAt {
        library::Surface* target = nullptr;
        int x = 0, y = 0, column = -1, row = -1;
        bool operator==(const DrawnAt&) const = default;
    };
    DrawnAt lastDrawn_;
    // The switches of the last drawing: physics, vision, object frames, grid.
    std::array<bool, 4> lastSwitches_{};
    std::unique_ptr<library::PixelBuffer> radarMemory_;
    std::unique_ptr<library::Surface> radarImage_;
    TileRect radarRect_;
};

} // namespace editor::model
