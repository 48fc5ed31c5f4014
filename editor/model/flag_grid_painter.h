#pragma once
// Painting an object's default flag grid on its 320 x 320-pixel picture, one 16 x 16 cell per
// map tile: the left button paints the current flag of the mode's kind, the right one clears it,
// and a drag goes on doing so while the button is held. Nothing happens while the overlay is off.
#include <array>
#include <cstdint>

#include "editor/model/object_defaults_file.h"

namespace editor::model {

class FlagGridPainter {
public:
    static constexpr int kCells = 20;
    static constexpr int kCellSize = 16;

    explicit FlagGridPainter(DefaultFlagGrid& grid) : grid_(grid) {}

    void SetPhysicsMode(bool physics) { physics_ = physics; }
    bool PhysicsMode() const { return physics_; }
    void SetOverlay(bool on) { overlay_ = on; }
    bool Overlay() const { return overlay_; }
    const DefaultFlagGrid& Grid() const { return grid_; }
    void SetPhysicsFlag(uint8_t flag) { physicsFlag_ = flag & 0x1F; }
    void SetVisionFlag(uint8_t flag) { visionFlag_ = flag & 7; }

    // A button went down at a picture pixel: paints (or with `erase` clears) the cell there.
    // Answers the cell's index, -1 when nothing was painted.
    int Press(int x, int y, bool erase);
    // The mouse moved with the button held.
    int Move(int x, int y);
    void Release() { stroke_ = kNone; }
    // A cell was painted since the grid was given.
    bool Changed() const { return changed_; }

    // Where the object's origin goes on the picture so that it falls on a cell corner: the
    // frame centred in `client` pixels, moved back by its offset, rounded toward zero to 16.
    static int Origin(int client, int frameSize, int frameOffset);

private:
    enum Stroke { kNone, kPaint, kErase };
    int Apply(int x, int y);

    DefaultFlagGrid& grid_;
    bool physics_ = true;
    bool overlay_ = true;
    uint8_t physicsFlag_ = 0;
    uint8_t visionFlag_ = 0;
    Stroke stroke_ = kNone;
    bool changed_ = false;
};

// Moves one of three linked colour components to `position`: the others move by the same amount,
// each kept within 0-255.
void MoveLinked(std::array<int, 3>& colour, int moved, int position);

} // namespace editor::model
