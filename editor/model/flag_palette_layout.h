#pragma once
// The cells of a flag palette: 24 x 24-pixel pictures 26 pixels apart in rows of 16 (physics,
// two rows) or 8 (vision, one row), and the frame that marks the selected one.
#include "library/rect.h"

namespace editor::model {

class FlagPaletteLayout {
public:
    static constexpr int kPitch = 26;
    static constexpr int kCell = 24;
    static constexpr int kWidth = 418;
    static constexpr int kHeight = 54;

    static FlagPaletteLayout Physics() { return {16, 32}; }
    static FlagPaletteLayout Vision() { return {8, 8}; }

    int Count() const { return count_; }
    // The flag under a client point; -1 outside the cells' rows or past the last flag.
    int FlagAt(int x, int y) const;
    // Where flag n's picture goes.
    library::Rect CellRect(int flag) const;
    // The selection frame around flag n (2 pixels wide, drawn inside).
    library::Rect FrameRect(int flag) const;

private:
    FlagPaletteLayout(int columns, int count) : columns_(columns), count_(count) {}

    int columns_;
    int count_;
};

} // namespace editor::model
