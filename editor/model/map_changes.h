#pragma once
// What changed on a map since its renderer last looked: the tiles whose radar pixel is out of
// date (kept by cells of 16 x 16 tiles, so that a radar build visits only those), and the map
// pixels to draw again, in the order they were marked.
#include "editor/model/map_tile.h"
#include "library/rect.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace editor::model {

class MapChanges {
public:
    static constexpr int kMarkCell = 16;
    static constexpr int kMarkCellsAcross = kMapSide / kMarkCell;

    // Every tile starts marked.
    MapChanges();

    // A rectangle of map pixels (null: everything) to draw again.
    void Invalidate(const library::Rect* pixels);
    // Tiles whose radar pixel must be computed again; their pixels are drawn again too.
    void MarkTiles(int column, int row, int width, int height);
    bool TileChanged(int column, int row) const { return changed_[Index(column, row)] != 0; }
    // A tile's radar mark, for the radar build to read and clear.
    uint8_t& Mark(int column, int row) { return changed_[Index(column, row)]; }
    // The cells holding marks since the last call; their tiles' marks stay until cleared.
    std::vector<uint32_t> TakeMarkedCells();
    // Hands the pixels to draw again, marked since the last call, to `apply` in order (null:
    // everything).
    void TakeDirty(const std::function<void(const library::Rect*)>& apply);
    // Forgets the pixels to draw again: a new drawing surface draws everything anyway.
    void ForgetDirty();

private:
    // Past this many rectangles everything is drawn again.
    static constexpr size_t kDirtyLimit = 65536;
    static size_t Index(int column, int row)
    {
        return static_cast<size_t>(row) * kMapSide + static_cast<size_t>(column);
    }

    std::vector<uint8_t> changed_;
    std::vector<uint8_t> cellMarked_;
    std::vector<uint32_t> markedCells_;
    std::vector<library::Rect> dirty_;
    bool everything_ = false;
};

} // namespace editor::model
