/*
 * Turns flag numbers into pixel rectangles and points back into flag numbers, with cells numbered
 * row by row.
 */
#include "editor/model/flag_palette_layout.h"

using namespace library;

namespace editor::model {

int FlagPaletteLayout::FlagAt(int x, int y) const
{
    if (x < 0 || y < 0)
        return -1;
    const int row = y / kPitch;
    // In the physics palette, point (30, 30) is column 1 of row 1: flag 1 + 16 = 17.
    const int flag = x / kPitch + columns_ * row;
    if (flag >= count_ || row >= count_ / columns_)
        return -1;
    return flag;
}

Rect FlagPaletteLayout::CellRect(int flag) const
{
    // The 2-pixel inset is the frame's border: flag 17's picture spans 28 to 52, its frame 26 to
    // 54.
    const int left = 2 + kPitch * (flag % columns_);
    const int top = 2 + kPitch * (flag / columns_);
    return {left, top, left + kCell, top + kCell};
}

Rect FlagPaletteLayout::FrameRect(int flag) const
{
    const int left = kPitch * (flag % columns_);
    const int top = kPitch * (flag / columns_);
    return {left, top, left + 28, top + 28};
}

} // namespace editor::model
