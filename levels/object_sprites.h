#pragma once
// What the object index asks of a level's object sprites: the box an animation row covers.
// The level's sprite table answers it; so can a test.
#include <cstdint>

namespace levels {

struct SpriteRowBox {
    // Smallest x and y, largest x + width and y + height over the frames of the row, relative
    // to the object's position.
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
};

class ObjectSprites {
public:
    virtual ~ObjectSprites() = default;
    // The box of animation row `row` of sprite `index`; false when the table has no sprite
    // there or the sprite has no such row.
    virtual bool RowBox(uint32_t index, uint32_t row, SpriteRowBox& box) const = 0;
};

} // namespace levels
