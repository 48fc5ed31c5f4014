#pragma once
// The tile edits of a map view, without a window: flood fill, lifting and dropping rectangles
// of tiles, filling a selection, painting single tiles and the map-wide commands. Every edit
// records the old tiles in the history's pending step and marks the tiles it changed; tiles
// past the map's edges are never touched.
#include "editor/model/flag_stamps.h"
#include "editor/model/map_data.h"
#include "editor/model/tile_buffer.h"
#include "editor/model/undo_history.h"
#include "library/rect.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace editor::model {

// The part of a tile that the tile tools edit.
enum class TileLayer { kFloor, kPhysics, kVision };

uint16_t LayerValue(MapTile tile, TileLayer layer);
// Changes only the layer's bits (a vision value keeps its low three bits).
void SetLayerValue(MapTile& tile, TileLayer layer, uint16_t value);

// What an edit did.
struct TileEdit {
    // A tile's floor or flags changed: the document is modified.
    bool modified = false;
    // The edit's undo step was stored (an edit that recorded nothing stores nothing and counts
    // as stored).
    bool stored = true;
    // The tiles marked changed.
    TileRect changed;
};

// The whole map as a rectangle of tiles.
constexpr TileRect kWholeMap{0, 0, kMapSide, kMapSide};

// Map pixels (right and bottom exclusive) to the tiles they cover, cut to the map.
TileRect PixelsToTiles(const library::Rect& pixels);

class TileEditor {
public:
    // A fill that would change more tiles than this asks first.
    static constexpr int kFillQuestion = 200;
    static constexpr size_t kMisalignedLimit = 100;
    // A lift of a selection this big (pixels, its border included) or bigger asks first.
    static constexpr int64_t kHugeLift = 16 * 16 * 16384;

    TileEditor(MapData& map, UndoHistory& history) : map_(map), history_(history) {}

    // How many tiles a fill from (column, row) would change, counting up to one past the
    // question's limit; the map is left as it was.
    int ProbeFill(int column, int row, TileLayer layer, uint16_t value, const TileRect& bounds);
    // Fills the tiles of the clicked tile's layer value that are connected to it within
    // `bounds` with `value`, as one undo step; the changed box, one tile wider, is marked.
    // Nothing happens when the tile already holds the value or lies outside the bounds.
    TileEdit Fill(int column, int row, TileLayer layer, uint16_t value, const TileRect& bounds);

    // Takes the tiles under `pixels` (map pixels on tile corners) into a buffer. With `cut` the
    // map's tiles become 0 as one undo step; when that step cannot be stored the tiles are put
    // back and nothing is taken (null).
    SharedTiles Take(const library::Rect& pixels, bool cut, TileEdit* edit = nullptr);
    // Writes the buffer's layer values into the tiles under `pixels`, every tile recorded, as one
    // undo step.
    TileEdit Drop(const library::Rect& pixels, const TileBuffer& tiles, TileLayer layer);
    // Sets (or with `clear` zeroes) the layer of every tile under `pixels`, as one undo step.
    TileEdit FillSelection(const library::Rect& pixels, TileLayer layer, uint16_t value, bool clear);
    // Sets the layer of one tile, recorded in the pending step (stored when the stroke ends).
    // False past the map's edges.
    bool PaintTile(int column, int row, TileLayer layer, uint16_t value, TileEdit* edit);
    // Stores the pending step of a stroke.
    bool EndStroke() { return history_.PushPending(); }

    // The tiles with a vision flag but no physics flag, row by row, at most `limit` of them.
    std::vector<std::pair<int, int>> FindMisalignedVision(size_t limit = kMisalignedLimit) const;
    // Clears the vision flag of every such tile of the area, as one undo step.
    TileEdit ClearMisalignedVision(const TileRect& area);
    // Clears floors and flags from (column, row) to the map's end and removes the objects lying
    // wholly in that region. Not undoable.
    TileRect ClearExcessTiles(int column, int row);
    // The light colours back to white, red, green and blue.
    void ResetLightColors();
    // Writes the flags of default flag grids onto the map as one undo step, the physics or the
    // vision layer. A solid physics flag wins over any other but a solid one, and the opaque
    // vision flag over any vision flag; every other flag only fills tiles that have none. The
    // grids' whole area is marked changed when a tile changed.
    TileEdit StampFlags(std::span<const FlagStamp> stamps, TileLayer layer);
    // Gives every tile of floor pattern `floor` the physics flag: flag 0 clears every such tile,
    // another flag replaces a tile's flag only with `override` or where it has none. Not
    // undoable; true when a tile changed.
    bool SetFloorPhysics(uint8_t flag, uint16_t floor, bool override);

private:
    // The fill itself; with `limit` it stops once more than that many tiles changed.
    int FloodFill(int column, int row, TileLayer layer, uint16_t oldValue, uint16_t value, const TileRect& bounds,
                  int limit, TileRect& box);
    TileEdit Store(TileEdit edit);

    MapData& map_;
    UndoHistory& history_;
};

} // namespace editor::model
