/*
 * Carries the header of an earlier sprite over into the compile settings, and changes nothing
 * until that header has been read.
 */
#include "spritetools/spriteforge/model/compile_prefill.h"

#include "library/sprite.h"

using namespace library;

namespace spriteforge::model {

bool CompilePrefill::FromSprite(std::span<const uint8_t> bytes, SpriteCompileSettings& s)
{
    const std::optional<SpriteHeader> read = Sprite::ReadHeader(bytes);
    if (!read)
        return false;
    const SpriteHeader& h = *read;
    const int version = bytes[0] | bytes[1] << 8;
    s.frameWidth = h.frameWidth;
    s.frameHeight = h.frameHeight;
    // -1 stands for a full grid: 4 rows of 8 with 32 frames give -1, while 30 frames stay 30.
    s.frameCount = h.rows * h.columns == h.frameCount ? -1 : h.frameCount;
    s.animationTime = h.animationTime;
    s.lightCount = h.lightCount;
    s.shadowCount = h.shadowCount;
    s.extraData = h.extraDataBytes;
    s.compileFlags = h.compileFlags & 0xFF;
    // Up to version 2 the name, info, blit mode and row meaning are not taken over and keep the
    // values the settings came with.
    if (version <= 2) {
        s.userPaletteStart = 0;
        s.userPaletteLength = 0;
        s.sortAdjust = 0;
        s.sortTransform = 0;
        return true;
    }
    s.name = h.Name().substr(0, 15);
    s.info = h.Info().substr(0, 47);
    s.blitMode = h.blitMode;
    s.rowMeaning = h.rowMeaning;
    s.sortAdjust = h.ySortAdjust;
    s.sortTransform = h.sortTransform;
    s.userPaletteStart = h.userPaletteStart;
    s.userPaletteLength = h.userPaletteLength;
    return true;
}

} // namespace spriteforge::model
