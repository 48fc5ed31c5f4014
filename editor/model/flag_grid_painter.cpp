/*
 * Paints or erases flags in a grid of cells, one cell per mouse position. Press fixes whether the
 * stroke paints or erases, and Move goes on with it. A cell's byte holds the physics flag in its
 * low five bits and the vision flag in the top three, so editing one kind keeps the other.
 */
#include "editor/model/flag_grid_painter.h"

#include <algorithm>

namespace editor::model {

int FlagGridPainter::Press(int x, int y, bool erase)
{
    if (!overlay_)
        return -1;
    stroke_ = erase ? kErase : kPaint;
    return Apply(x, y);
}

int FlagGridPainter::Move(int x, int y)
{
    if (!overlay_ || stroke_ == kNone)
        return -1;
    return Apply(x, y);
}

int FlagGridPainter::Apply(int x, int y)
{
    // A point off the grid changes nothing but does not end the stroke.
    if (x < 0 || y < 0 || x >= kCells * kCellSize || y >= kCells * kCellSize)
        return -1;
    const int cell = y / kCellSize * kCells + x / kCellSize;
    uint8_t& flags = grid_[static_cast<size_t>(cell)];
    const bool erase = stroke_ == kErase;
    if (physics_)
        flags = static_cast<uint8_t>((flags & 0xE0) | (erase ? 0 : physicsFlag_));
    else
        flags = static_cast<uint8_t>((flags & 0x1F) | (erase ? 0 : visionFlag_ << 5));
    changed_ = true;
    return cell;
}

int FlagGridPainter::Origin(int client, int frameSize, int frameOffset)
{
    const int at = client / 2 - frameSize / 2 - frameOffset;
    return at / 16 * 16;
}

void MoveLinked(std::array<int, 3>& colour, int moved, int position)
{
    // Taken before the loop overwrites the moved channel: moving the middle of 250, 100, 20 to 120
    // gives 255, 120, 40.
    const int delta = position - colour[static_cast<size_t>(moved)];
    for (size_t i = 0; i < colour.size(); ++i)
        colour[i] = static_cast<int>(i) == moved ? position : std::clamp(colour[i] + delta, 0, 255);
}

} // namespace editor::model
