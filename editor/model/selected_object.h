#pragma once
// One object of a view's selection or of the object clipboard: its record, where it lies and
// which frame of its row is drawn.
#include "levels/level_object_record.h"
#include "library/rect.h"

namespace editor::model {

struct SelectedObject {
    levels::LevelObjectRecord record;
    // Which placed object of the map it is (the object index's handle); 0 for a new object or
    // a copy, which gets its own handle when it is put down.
    uint32_t handle = 0;
    // Map pixels from the record's position over the sprite's frame size, kept one pixel larger
    // on every side.
    library::Rect bounds;
    // The one object that alignment and the object dialog use.
    bool main = false;
    // The largest frame of the row: its offset from the bounds' corner and its size.
    int frameX = 0;
    int frameY = 0;
    int frameWidth = 0;
    int frameHeight = 0;

    // Moves the record and the bounds together.
    void Offset(int dx, int dy);
};

// A rectangle kept one pixel larger on every side, such as the bounds above, and its inside.
inline library::Rect Deflated(const library::Rect& r)
{
    return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

inline library::Rect Inflated(const library::Rect& r)
{
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

} // namespace editor::model
