#include "editor/model/clipboards.h"

#include "editor/model/map_tile.h"

#include <algorithm>

namespace {

// Down onto the tile grid, also below zero.
int SnapDown(int pixel)
{
    return (pixel >= 0 ? pixel : pixel - (kTileSize - 1)) / kTileSize * kTileSize;
}

} // namespace

void SelectedObject::Offset(int dx, int dy)
{
    record.SetX(static_cast<int16_t>(record.X() + dx));
    record.SetY(static_cast<int16_t>(record.Y() + dy));
    bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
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
    objects_.assign(selection.rbegin(), selection.rend());
    const Rect b = SelectionBounds(selection);
    const Rect group{b.left + 1, b.top + 1, b.right - 1, b.bottom - 1};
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
    dx = SnapDown(visibleWidth / 2 - width / 2 + kTileSize * firstColumn);
    dy = SnapDown(visibleHeight / 2 - height / 2 + kTileSize * firstRow);
}
