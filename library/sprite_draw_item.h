#pragma once
// One sprite draw collected instead of drawn, so that the caller can order draws by depth.
#include "library/rect.h"

#include <array>
#include <cstdint>

namespace library {

class Sprite;
struct PaletteEntry;

// Colours copied over a sprite's user palette range (entry 0 goes to the range's start).
using RecolorTable = std::array<uint16_t, 256>;

struct SpriteDrawItem {
    Sprite* sprite = nullptr;
    uint32_t flags = 0; // as given, without the centre bit
    int16_t frame = 0;
    int16_t x = 0; // after centring, before the frame's placement in its cell
    int16_t y = 0;
    // y + the sprite's Y sort adjust + the sort bias + half the cell height.
    int16_t sortKey = 0;
    PaletteEntry* paletteOverride = nullptr;
    const RecolorTable* recolor = nullptr;
    int32_t tintKey = 0;
    Rect box; // the frame's box at (x, y), unmirrored
};

} // namespace library
