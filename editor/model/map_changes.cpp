/*
 * Collects two kinds of change: tiles whose radar pixel is stale, and pixel rectangles to redraw.
 * MarkTiles records both, while Invalidate records only the second. Each kind is taken separately,
 * and taking one does not clear the other.
 */
#include "editor/model/map_changes.h"

#include <algorithm>

using namespace library;

namespace editor::model {

MapChanges::MapChanges()
    : changed_(static_cast<size_t>(kMapSide) * kMapSide, 1)
    , cellMarked_(static_cast<size_t>(kMarkCellsAcross) * kMarkCellsAcross, 1)
{
    // The list starts with every cell, matching the flags set above. A cell is in the list exactly
    // when its flag is set.
    markedCells_.resize(cellMarked_.size());
    for (size_t cell = 0; cell < markedCells_.size(); ++cell)
        markedCells_[cell] = static_cast<uint32_t>(cell);
}

void MapChanges::Invalidate(const Rect* pixels)
{
    if (everything_)
        return;
    // Once everything is to be redrawn the single rectangles are pointless, so the list is emptied
    // and later calls return at once.
    if (!pixels || dirty_.size() >= kDirtyLimit) {
        everything_ = true;
        dirty_.clear();
        return;
    }
    dirty_.push_back(*pixels);
}

void MapChanges::MarkTiles(int column, int row, int width, int height)
{
    const int left = std::max(column, 0), top = std::max(row, 0);
    // The sum is made in 64 bits so that a huge width cannot overflow before it is cut to the map.
    const int right = static_cast<int>(std::min<int64_t>(int64_t{column} + width, kMapSide));
    const int bottom = static_cast<int>(std::min<int64_t>(int64_t{row} + height, kMapSide));
    if (left >= right || top >= bottom)
        return;
    for (int r = top; r < bottom; ++r)
        std::fill_n(changed_.begin() + static_cast<std::ptrdiff_t>(Index(left, r)), right - left, uint8_t{1});
    // The last cell comes from the last tile inside, not from the exclusive edge: columns 15 and
    // 16 touch cells 0 and 1.
    for (int cellRow = top / kMarkCell; cellRow <= (bottom - 1) / kMarkCell; ++cellRow)
        for (int cellColumn = left / kMarkCell; cellColumn <= (right - 1) / kMarkCell; ++cellColumn) {
            const auto cell = static_cast<uint32_t>(cellRow * kMarkCellsAcross + cellColumn);
            // The flag keeps a cell from being listed twice.
            if (!cellMarked_[cell]) {
                cellMarked_[cell] = 1;
                markedCells_.push_back(cell);
            }
        }
    const Rect pixels{left * kTileSize, top * kTileSize, right * kTileSize, bottom * kTileSize};
    Invalidate(&pixels);
}

std::vector<uint32_t> MapChanges::TakeMarkedCells()
{
    // Clears only the cell flags, so a later mark can list the cell again.
    for (const uint32_t cell : markedCells_)
        cellMarked_[cell] = 0;
    std::vector<uint32_t> cells;
    cells.swap(markedCells_);
    return cells;
}

// The callback must not mark changes on this object: the list is being walked, and it is cleared
// afterwards.
void MapChanges::TakeDirty(const std::function<void(const Rect*)>& apply)
{
    if (everything_)
        apply(nullptr);
    else
        for (const Rect& r : dirty_)
            apply(&r);
    ForgetDirty();
}

void MapChanges::ForgetDirty()
{
    dirty_.clear();
    everything_ = false;
}

} // namespace editor::model
