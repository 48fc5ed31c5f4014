/*
 * Divides a bitmap surface into a grid and draws single cells from it. Both constructors let the
 * base set up the surface first, since CountCells derives the grid from width_ and height_.
 * DrawCell then turns a cell number into a source rectangle and hands it to DrawOnto.
 */
#include "library/tile_surface.h"

#include "library/rect_clip.h"

namespace library {

TileSurface::TileSurface(int cellWidth, int cellHeight, Surface* display, int width, int height, bool systemMemory)
    : BitmapSurface(display, width, height, systemMemory)
    , cellWidth_(cellWidth)
    , cellHeight_(cellHeight)
{
    CountCells();
}

TileSurface::TileSurface(int cellWidth, int cellHeight, Surface* display, const ResourceModule* module, int resourceId,
                         std::string_view path, int keyX, int keyY, const Rect* source, bool systemMemory)
    : BitmapSurface(display, module, resourceId, path, keyX, keyY, source, systemMemory)
    , cellWidth_(cellWidth)
    , cellHeight_(cellHeight)
{
    CountCells();
}

void TileSurface::CountCells()
{
    // A cell size of 0 or less holds no cells.
    columns_ = cellWidth_ > 0 ? width_ / cellWidth_ : 0;
    rows_ = cellHeight_ > 0 ? height_ / cellHeight_ : 0;
}

int TileSurface::CellCount() const
{
    return rows_ * columns_;
}

void TileSurface::DrawCell(int n, Surface& target, int x, int y, uint32_t flags, bool centre, const void* palette)
{
    // With no columns the count is 0, so this also returns before the division by columns_ below.
    if (n < 0 || n >= CellCount())
        return;
    if (centre) {
        x = SaturatingAdd(x, -(cellWidth_ / 2));
        y = SaturatingAdd(y, -(cellHeight_ / 2));
    }
    // With 4 columns of 16 by 16 cells, cell 6 is column 2, row 1, so left is 32 and top is 16.
    const int left = n % columns_ * cellWidth_, top = n / columns_ * cellHeight_;
    const Rect cell{left, top, left + cellWidth_, top + cellHeight_};
    DrawOnto(&cell, target, x, y, flags, palette);
}

} // namespace library
