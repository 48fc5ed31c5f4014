#pragma once
// A bitmap surface cut into equal cells, drawn by number: cell n is column n % columns, row
// n / columns.
#include "library/bitmap_surface.h"

namespace library {

class TileSurface : public BitmapSurface {
public:
    TileSurface(int cellWidth, int cellHeight, Surface* display, int width, int height, bool systemMemory);
    TileSurface(int cellWidth, int cellHeight, Surface* display, const ResourceModule* module, int resourceId,
                std::string_view path, int keyX, int keyY, const Rect* source, bool systemMemory);

    virtual int CellCount() const;
    // Draws cell n (0 to CellCount() - 1; others draw nothing) at (x, y), or centred there.
    virtual void DrawCell(int n, Surface& target, int x, int y, uint32_t flags, bool centre, const void* palette);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }

private:
    void CountCells();

    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace library
