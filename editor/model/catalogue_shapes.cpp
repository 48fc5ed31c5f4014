/*
 * Looks an object sprite up in the borrowed catalogue and answers its cell size and the box that
 * one frame of the given row draws.
 */
#include "editor/model/catalogue_shapes.h"

#include "editor/model/sprite_catalogue.h"
#include "library/sprite.h"

#include <cstdlib>

using namespace library;

namespace editor::model {

bool CatalogueShapes::Shape(uint32_t sprite, uint32_t row, ObjectShape& shape) const
{
    shape = {};
    const Sprite* s = catalogue_ ? catalogue_->ObjectSprite(sprite) : nullptr;
    if (!s)
        return false;
    shape.width = s->Header().frameWidth;
    shape.height = s->Header().frameHeight;
    const int frame = s->LargestFrameInRow(static_cast<int>(row));
    // Without a usable frame the drawn box stays zero and the answer is still true: true promises
    // only the cell size.
    if (frame >= 0 && frame < s->FrameCount()) {
        const SpriteFrame& f = s->Frames()[static_cast<size_t>(frame)];
        shape.drawnX = f.x;
        shape.drawnY = f.y;
        shape.drawnWidth = std::abs(f.width);
        shape.drawnHeight = std::abs(f.height);
    }
    return true;
}

} // namespace editor::model
