#pragma once
// The header fields the header editor changes, and saving them into the sprite's file at
// version 4 when any byte of the version-4 header differs.
#include "library/sprite_header.h"

#include <cstdint>
#include <string>

namespace library {
class Sprite;
}

namespace spriteforge::model {

struct HeaderEdit {
    int32_t animationTime = 0;
    int32_t sortAdjust = 0;
    int32_t userPaletteStart = 0;
    int32_t userPaletteLength = 0;
    std::string name; // 15 characters kept
    std::string info; // 47 characters kept
    int32_t blitMode = 0;
    int32_t rowMeaning = 0;
    int32_t sortTransform = 0;

    enum class Outcome { kUnchanged, kSaved, kWriteFailed };

    static HeaderEdit FromHeader(const library::SpriteHeader& header);
    library::SpriteHeader ApplyTo(library::SpriteHeader header) const;
    // A refused write says why in `error`.
    Outcome SaveIfChanged(library::Sprite& sprite, const std::string& path, std::string* error = nullptr) const;
};

} // namespace spriteforge::model
