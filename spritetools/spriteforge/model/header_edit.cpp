/*
 * Copies a fixed set of sprite header fields into an editable struct and back, and writes the
 * sprite's file only when the edit changes something. FromHeader fills the struct, ApplyTo lays it
 * over a copy of a header so that the other fields survive, and SaveIfChanged compares both
 * headers as version-4 bytes before it touches the sprite.
 */
#include "spritetools/spriteforge/model/header_edit.h"

#include "library/sprite.h"
#include "library/sprite_file_v4.h"
#include "platform/core/byte_reader.h"

#include <cstring>

using namespace library;

namespace spriteforge::model {

namespace {

// Two headers are compared in this form, so struct padding and anything WriteHeader does not write
// cannot count as a change.
std::vector<uint8_t> V4Bytes(const SpriteHeader& h)
{
    platform::ByteWriter w;
    SpriteFileV4::WriteHeader(w, h);
    return std::move(w.bytes());
}

} // namespace

HeaderEdit HeaderEdit::FromHeader(const SpriteHeader& h)
{
    HeaderEdit e;
    e.animationTime = h.animationTime;
    e.sortAdjust = h.ySortAdjust;
    e.userPaletteStart = h.userPaletteStart;
    e.userPaletteLength = h.userPaletteLength;
    e.name = h.Name().substr(0, 15);
    e.info = h.Info().substr(0, 47);
    e.blitMode = static_cast<uint8_t>(h.blitMode);
    e.rowMeaning = static_cast<uint8_t>(h.rowMeaning);
    e.sortTransform = h.sortTransform;
    return e;
}

SpriteHeader HeaderEdit::ApplyTo(SpriteHeader h) const
{
    h.animationTime = static_cast<int16_t>(animationTime);
    h.ySortAdjust = static_cast<int16_t>(sortAdjust);
    h.userPaletteStart = static_cast<uint8_t>(userPaletteStart);
    h.userPaletteLength = static_cast<uint8_t>(userPaletteLength);
    // Clearing first keeps the tail of a longer old name out of the file when a shorter one
    // replaces it.
    std::memset(h.name, 0, sizeof h.name);
    std::memcpy(h.name, name.data(), std::min<size_t>(name.size(), 15));
    std::memset(h.info, 0, sizeof h.info);
    std::memcpy(h.info, info.data(), std::min<size_t>(info.size(), 47));
    // Going through uint8_t keeps the value in one byte, as FromHeader reads it: -1 becomes 255.
    h.blitMode = static_cast<int16_t>(static_cast<uint8_t>(blitMode));
    h.rowMeaning = static_cast<int16_t>(static_cast<uint8_t>(rowMeaning));
    h.sortTransform = static_cast<uint8_t>(sortTransform);
    return h;
}

HeaderEdit::Outcome HeaderEdit::SaveIfChanged(Sprite& sprite, const std::string& path, std::string* error) const
{
    const SpriteHeader changed = ApplyTo(sprite.Header());
    if (V4Bytes(changed) == V4Bytes(sprite.Header()))
        return Outcome::kUnchanged;
    // Copied before SetDescription, because a failed save has to put it back.
    const SpriteHeader before = sprite.Header();
    sprite.SetDescription(changed);
    if (sprite.SaveV4(path, error))
        return Outcome::kSaved;
    // Unsaved, the sprite stays as its file holds it, so a later save still sees the change.
    sprite.SetDescription(before);
    return Outcome::kWriteFailed;
}

} // namespace spriteforge::model
