/*
 * Holds copied tiles and objects until they are pasted. Copied objects are stored relative to
 * their group's corner, so a paste is one shift by an offset, which CentreOffset can supply, and
 * leaves the stored copies as they are.
 */
#include "editor/model/clipboards.h"

#include "editor/model/map_tile.h"
#include "library/floor_div.h"

#include <algorithm>

using namespace library;

namespace editor::model {

void SelectedObject::Offset(int dx, int dy)
{
    record.SetX(static_cast<int16_t>(record.X() + dx));
    record.SetY(static_cast<int16_t>(record.Y() + dy));
    bounds = Moved(bounds, dx, dy);
}

void TileClipboard::Set(SharedTiles tiles)
{
    tiles_ = std::move(tiles);
    area_ = tiles_ ? Rect{0, 0, tiles_->width * kTileSize, tiles_->height * kTileSize} : Rect{};
}

void TileClipboard::Clear()
{
    Set(nullptr);
}

Rect SelectionBounds(std::span<const SelectedObject> selection)
{
    if (selection.empty())
        return {};
    // Starts from real bounds: an empty rectangle would pull the point (0, 0) into the union.
    Rect r = selection.front().bounds;
    for (const SelectedObject& o : selection) {
        r.left = std::min(r.left, o.bounds.left);
        r.top = std::min(r.top, o.bounds.top);
        r.right = std::max(r.right, o.bounds.right);
        r.bottom = std::max(r.bottom, o.bounds.bottom);
    }
    return r;
}

void ObjectClipboard::Copy(std::span<const SelectedObject> selection)
{
    Clear();
    if (selection.empty())
        return;
    // A selection A, B, C is stored as C, B, A, so putting the copies at a head one by one
    // restores its order.
    objects_.assign(selection.rbegin(), selection.rend());
    // The one-pixel border comes off first, so the group's true corner lands on (0, 0) and its
    // bounds start at -1, as the area does.
    const Rect group = Deflated(SelectionBounds(selection));
    area_ = {-1, -1, group.Width() + 1, group.Height() + 1};
    for (SelectedObject& o : objects_)
        o.Offset(-group.left, -group.top);
}

void ObjectClipboard::Clear()
{
    objects_.clear();
    area_ = {};
}

std::vector<SelectedObject> ObjectClipboard::PasteAt(int dx, int dy) const
{
    std::vector<SelectedObject> out = objects_;
    for (SelectedObject& o : out)
        o.Offset(dx, dy);
    return out;
}

void ObjectClipboard::CentreOffset(int visibleWidth, int visibleHeight, int firstColumn, int firstRow, int& dx,
                                   int& dy) const
{
    const int width = area_.Width() - 2, height = area_.Height() - 2;
    // Down onto the tile grid, also below zero.
    dx = FloorDiv(visibleWidth / 2 - width / 2 + kTileSize * firstColumn, kTileSize) * kTileSize;
    // With 600 visible pixels, a group 40 high and first row 3, 300 - 20 + 48 = 328 goes down to
    // 320.
    dy = FloorDiv(visibleHeight / 2 - height / 2 + kTileSize * firstRow, kTileSize) * kTileSize;
}

} // namespace editor::model
