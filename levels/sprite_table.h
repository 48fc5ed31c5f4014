#pragma once
// A level's object sprites by sprite index, as the object index asks for them: borrowed sprite
// pointers, where a null entry or an index past the table means the object has no sprite.
#include "levels/object_sprites.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace library {
class Sprite;
}

namespace levels {

class SpriteTable : public ObjectSprites {
public:
    SpriteTable() = default;
    // The sprites must outlive the table and every grid that uses it.
    explicit SpriteTable(std::span<library::Sprite* const> sprites) : sprites_(sprites) {}

    // The sprite of an index, or null.
    library::Sprite* At(uint32_t index) const { return index < sprites_.size() ? sprites_[index] : nullptr; }
    size_t Count() const { return sprites_.size(); }

    // The sprite's bounds of the row; none for a row the sprite does not have.
    bool RowBox(uint32_t index, uint32_t row, SpriteRowBox& box) const override;

private:
    std::span<library::Sprite* const> sprites_;
};

} // namespace levels
