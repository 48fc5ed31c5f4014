#pragma once
// A sprite file read whole for the header editor, or the reason it was not: a file the editor
// cannot show as it is is never opened, so nothing is shown, saved or decompiled from it.
#include "library/sprite.h"

#include <memory>
#include <string>

namespace spriteforge::model {

struct SpriteFileRead {
    std::unique_ptr<library::Sprite> sprite; // null when refused
    std::string refusal;                     // why, when refused: "the file is empty"

    static SpriteFileRead From(const std::string& path);
};

} // namespace spriteforge::model
