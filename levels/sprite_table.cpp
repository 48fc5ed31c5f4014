/*
 * Answers an animation row's box from the sprite's own row bounds.
 */
#include "levels/sprite_table.h"

#include "library/sprite.h"

using namespace library;

namespace levels {

bool SpriteTable::RowBox(uint32_t index, uint32_t row, SpriteRowBox& box) const
{
    const Sprite* sprite = At(index);
    // The null test must come first; on false, box stays untouched.
    if (!sprite || row >= sprite->RowBounds().size())
        return false;
    const SpriteRowBounds& bounds = sprite->RowBounds()[row];
    box = {bounds.left, bounds.top, bounds.right, bounds.bottom};
    return true;
}

} // namespace levels
