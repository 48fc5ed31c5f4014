#pragma once
// The compile settings taken from the sprite a sheet was compiled to before, so that compiling
// the sheet again starts from the same choices.
#include "spritetools/spriteforge/model/sprite_compile_settings.h"

#include <cstdint>
#include <span>

namespace spriteforge::model {

class CompilePrefill {
public:
    // False, with the settings untouched, when the bytes hold no readable sprite header.
    static bool FromSprite(std::span<const uint8_t> spriteBytes, SpriteCompileSettings& settings);
};

} // namespace spriteforge::model
