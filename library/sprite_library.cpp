/*
 * Looks sprites up through the blob table, loads a missing one and hands out a pointer that items_
 * goes on owning; the last tint is kept for sprites loaded later.
 */
#include "library/sprite_library.h"

namespace library {

void SpriteLibrary::SetTint(int on, uint32_t rgb)
{
    tintOn_ = on;
    tintColor_ = rgb;
    for (const auto& sprite : items_)
        sprite->SetTint(on, rgb);
}

Sprite* SpriteLibrary::Find(std::string_view baseFolder, std::string_view archive, std::string_view sprite)
{
    BlobLibrary::Slot slot;
    if (!blobs_.Locate(baseFolder, archive, sprite, ".cfs", slot))
        return nullptr;
    if (slot.item >= 0)
        return items_[slot.item].get();
    if (!slot.archive->HasMember(slot.memberFile))
        return nullptr;
    auto loaded = std::make_unique<Sprite>(slot.archive, slot.memberFile, false);
    loaded->SetTint(tintOn_, tintColor_);
    // Key and sprite are added as a pair, since slot.item indexes items_.
    blobs_.AddKey(slot);
    items_.push_back(std::move(loaded));
    return items_.back().get();
}

} // namespace library
