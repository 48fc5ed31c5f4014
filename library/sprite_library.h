#pragma once
// Sprites named by (archive, member), each archive opened once and each sprite loaded once and
// kept until the library goes. Archive names are resolved under the base folder each Find is
// given; an archive keeps the folder it was first opened in.
#include "library/blob_library.h"
#include "library/sprite.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace library {

class SpriteLibrary {
public:
    SpriteLibrary() = default;
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // Tints every sprite held and every one loaded later (colour 0x00RRGGBB).
    void SetTint(int on, uint32_t rgb);
    // The sprite of member "<sprite>.cfs", or null: for the archive names "", "0" and "NONE",
    // names of more than 27 characters or holding a path, a missing member, or full tables.
    // Failures are not remembered.
    Sprite* Find(std::string_view baseFolder, std::string_view archive, std::string_view sprite);

    int ItemCount() const { return blobs_.ItemCount(); }
    int ArchiveCount() const { return blobs_.ArchiveCount(); }

private:
    // Declared first so that the sprites go before their archives.
    BlobLibrary blobs_;
    std::vector<std::unique_ptr<Sprite>> items_;
    int tintOn_ = 0;
    uint32_t tintColor_ = 0;
};

} // namespace library
