// Drawing a frame: placing it in its cell, choosing the 16-bit palette to draw with (tinted,
// recoloured, offset, with the add colour), loading the shading level, or collecting the draw
// for later when its target is the deferred one.
#include "library/blit_flags.h"
#include "library/clock.h"
#include "library/color_hsv.h"
#include "library/palette_cache.h"
#include "library/pixel_format.h"
#include "library/rect_clip.h"
#include "library/shade_tables.h"
#include "library/sprite.h"
#include "library/sprite_draw_state.h"

#include <algorithm>
#include <cstdlib>

namespace library {

namespace {

// The box size behind a dimension whose sign only marks mirroring. The int result can hold 32768,
// the magnitude of -32768.
int Magnitude(int16_t v)
{
    return std::abs(static_cast<int>(v));
}

} // namespace

// Works out where the frame's box lands, then either records the draw in the deferred list or
// passes it to DrawFrameAt. An invalid frame number draws and records nothing.
void Sprite::Draw(int frame, Surface& target, int x, int y, uint32_t flags, int32_t tintKey, int sortBias,
                  const RecolorTable* recolor, PaletteEntry* paletteOverride)
{
    if (!ValidFrame(frame))
        return;
    if (flags & BlitFlags::kCentre) {
        x = SaturatingAdd(x, -(header_.frameWidth / 2));
        y = SaturatingAdd(y, -(header_.frameHeight / 2));
    }
    const SpriteFrame& f = frames_[frame];
    SpriteDrawState& drawing = g_spriteDrawState;
    // Once the list is full this test fails, and further draws on the same target are drawn at
    // once.
    if (drawing.deferredTarget == &target && drawing.deferredCount < drawing.deferredCapacity) {
        SpriteDrawItem& item = drawing.deferredItems[drawing.deferredCount++];
        item.sprite = this;
        // x and y are already centred here, so keeping the bit would shift the sprite a second
        // time when the item is drawn.
        item.flags = flags & ~BlitFlags::kCentre;
        item.frame = static_cast<int16_t>(frame);
        item.x = static_cast<int16_t>(x);
        item.y = static_cast<int16_t>(y);
        // Summed in 64 bits so that extreme coordinates or biases cannot overflow before the
        // narrowing.
        item.sortKey = static_cast<int16_t>(int64_t{y} + header_.ySortAdjust + sortBias + header_.frameHeight / 2);
        item.paletteOverride = paletteOverride;
        item.recolor = recolor;
        item.tintKey = tintKey;
        item.box.left = SaturatingAdd(x, f.x);
        item.box.top = SaturatingAdd(y, f.y);
        item.box.right = SaturatingAdd(item.box.left, Magnitude(f.width));
        item.box.bottom = SaturatingAdd(item.box.top, Magnitude(f.height));
        return;
    }
    // The frame's box in its cell, reflected within the cell when the draw mirrors it.
    const int64_t left =
        flags & BlitFlags::kHorizontalMirror ? int64_t{header_.frameWidth} - f.x - Magnitude(f.width) : f.x;
    // In a cell 64 high, a box at y 10 with height 20 moves to 64 - 10 - 20 = 34 when flipped.
    const int64_t top =
        flags & BlitFlags::kVerticalMirror ? int64_t{header_.frameHeight} - f.y - Magnitude(f.height) : f.y;
    DrawFrameAt(frame, target, SaturatingAdd(x, left), SaturatingAdd(y, top), flags, tintKey, recolor, paletteOverride);
}

// Here x and y are the corner of the frame's box itself, so centring and placement in the cell
// must already be done. The mirror flags now only turn the pixels within the box.
void Sprite::DrawFrameAt(int frame, Surface& target, int x, int y, uint32_t flags, int32_t tintKey,
                         const RecolorTable* recolor, PaletteEntry* paletteOverride)
{
    if (!ValidFrame(frame))
        return;
    // A tint key other than 0 wins over the override, unless the sprite has no pixels. If the
    // choice comes out null, the sprite's own palette is used.
    PaletteEntry* p =
        tintKey != 0 && !(header_.compileFlags & SpriteHeader::kNoPixels) ? TintedPalette(tintKey) : paletteOverride;
    if (!p)
        p = palette_;
    if (!p)
        return;
    const int offset = BlitFlags::PaletteOffset(flags);
    if (recolor && header_.userPaletteLength != 0) {
        // Into the cached entry itself: every sprite sharing it shows the new colours.
        const int start = header_.userPaletteStart;
        // Cut at the end of the 256 colours: a range starting at 250 with length 16 takes 6.
        const int count = std::min<int>(header_.userPaletteLength, 256 - start);
        // The entry holds two halves of 256 colours, and only the half in which the offset begins
        // is recoloured.
        uint16_t* half = p->colors + (offset >= 256 ? 256 : 0);
        std::copy_n(recolor->begin(), count, half + start);
    }

    // The drawing palette: 256 colours from the offset into the 512-entry block. An offset
    // whose colours would run past the block wraps round to its start, so that no offset
    // reads outside it.
    constexpr int kBlock = 512;
    std::array<uint16_t, 256> own;
    const uint16_t* drawPalette = p->colors + offset;
    // With offset 300, colours 300 to 511 fill the first 212 places and colours 0 to 43 the rest.
    if (offset + 256 > kBlock) {
        for (int i = 0; i < 256; ++i)
            own[i] = p->colors[(offset + i) % kBlock];
        drawPalette = own.data();
    }
    if (flags & BlitFlags::kAddColor) {
        const int format = LibraryPixelFormat();
        const uint32_t add = g_spriteDrawState.addColor;
        const int ar = (add >> 16) & 0xFF, ag = (add >> 8) & 0xFF, ab = add & 0xFF;
        // Each colour is read before its place in own is written, so this also works when
        // drawPalette already points at own. The cached palette keeps its colours, and channels
        // stop at 255.
        for (int i = 0; i < 256; ++i) {
            int r, g, b;
            UnpackRgb(format, drawPalette[i], r, g, b);
            own[i] = PackRgb(format, std::min(r + ar, 255), std::min(g + ag, 255), std::min(b + ab, 255));
        }
        drawPalette = own.data();
    }

    const SpriteFrame& f = frames_[frame];
    const Rect source{0, 0, Magnitude(f.width), Magnitude(f.height)};
    SpriteDrawState& drawing = g_spriteDrawState;
    drawing.frame = frame;
    // Two flips cancel out: an entry stored as upside down and drawn with the vertical flag comes
    // out upright. The blitter gets these switches through the shared state, so they must be set
    // before target.Draw.
    drawing.verticalMirror = (f.height < 0) != ((flags & BlitFlags::kVerticalMirror) != 0);
    drawing.horizontalMirror = (f.width < 0) != ((flags & BlitFlags::kHorizontalMirror) != 0);

    ShadeTables& shades = g_shadeTables;
    const int level = BlitFlags::ShadeLevel(flags);
    // The ramp is copied only when the level changes and the sprite has indices beyond its usable
    // colours. Otherwise currentLevel stays as it was, so that it still names the ramp that is
    // loaded.
    if (level != shades.currentLevel && usableColors_ < 256) {
        shades.currentLevel = level;
        std::copy_n(shades.levels[level], ShadeTables::kRampSteps, shades.indexTables + ShadeTables::kFirstLightIndex);
    }
    target.Draw(x, y, *this, &source, flags, drawPalette);
}

// Answers the palette for a tint key from a small cache of slots, making it on a miss. The slot
// holds the reference, so a later tint that reuses the slot releases the palette.
PaletteEntry* Sprite::TintedPalette(int32_t key)
{
    if (key == 0)
        return palette_;
    const int32_t now = GetCentiseconds();
    for (TintSlot& slot : tintSlots_) {
        if (slot.palette && slot.key == key) {
            slot.time = now;
            return slot.palette;
        }
    }
    // The least recently used slot (the lowest of equals, so empty slots first).
    TintSlot* oldest = &tintSlots_[0];
    for (TintSlot& slot : tintSlots_)
        if (slot.time < oldest->time)
            oldest = &slot;
    ReleasePalette(oldest->palette);

    std::array<uint32_t, 256> colours;
    ExportPalette(colours);
    // The key packs three signed bytes: 0x0AF600 means hue 10, saturation -10 and value 0.
    const int hue = static_cast<int8_t>(key >> 16), saturation = static_cast<int8_t>(key >> 8),
              value = static_cast<int8_t>(key);
    const int start = header_.tintExcludeStart;
    // Colours from start up to end keep their original look. With start 240 and length 32, end is
    // cut to 256 and the second shift below covers no colours.
    const int end = std::min(start + header_.tintExcludeLength, 256);
    if (header_.tintExcludeLength == 0) {
        ShiftColorsHsv(colours.data(), colours.size(), hue, saturation, value);
    } else {
        ShiftColorsHsv(colours.data(), static_cast<size_t>(start), hue, saturation, value);
        ShiftColorsHsv(colours.data() + end, static_cast<size_t>(256 - end), hue, saturation, value);
    }
    oldest->palette = AcquirePalette(colours, 0);
    oldest->key = key;
    oldest->time = now;
    return oldest->palette;
}

} // namespace library
