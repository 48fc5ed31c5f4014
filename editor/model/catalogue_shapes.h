#pragma once
// The shapes of the catalogue's object sprites: the header's frame cell and the box of the
// row's frame with the longest run-length code.
#include "editor/model/object_shapes.h"

namespace editor::model {

class SpriteCatalogue;

class CatalogueShapes : public ObjectShapes {
public:
    // The catalogue is borrowed.
    explicit CatalogueShapes(const SpriteCatalogue* catalogue) : catalogue_(catalogue) {}
    bool Shape(uint32_t sprite, uint32_t row, ObjectShape& shape) const override;

private:
    const SpriteCatalogue* catalogue_;
};

} // namespace editor::model
