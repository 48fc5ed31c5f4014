#pragma once
// What the object selection asks of the object sprites: the frame cell of a sprite and the box
// of the frame that represents one of its animation rows.
#include <cstdint>

namespace editor::model {

struct ObjectShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t drawnX = 0;
    int32_t drawnY = 0;
    int32_t drawnWidth = 0;
    int32_t drawnHeight = 0;
};

class ObjectShapes {
public:
    virtual ~ObjectShapes() = default;
    // False when there is no such sprite; the shape is then all zero.
    virtual bool Shape(uint32_t sprite, uint32_t row, ObjectShape& shape) const = 0;
};

} // namespace editor::model
