#pragma once
// What every sprite draw shares (one GUI thread draws): the frame and mirror switches handed
// from the draw call to the blitter, the add colour, the stipple switches and the deferred list.
#include "library/sprite_draw_item.h"

#include <cstdint>

namespace library {

class Surface;

struct SpriteDrawState {
    int frame = 0;
    bool verticalMirror = false;
    bool horizontalMirror = false;
    uint32_t addColor = 0; // 0x00RRGGBB
    // On: translucent modes draw stipple patterns instead of mixing.
    int stipple = 0;
    int stippleParity = 0;
    Surface* deferredTarget = nullptr;
    SpriteDrawItem* deferredItems = nullptr;
    int deferredCapacity = 0;
    int deferredCount = 0;
};

extern SpriteDrawState g_spriteDrawState;

// The colour (0x00RRGGBB) that draws with BlitFlags::kAddColor add to every palette colour.
void SetSpriteAddColor(uint32_t rgb);
void SetStippleTranslucency(int on);
// Parity 1 when a and b have equal low bits.
void SetStippleParity(int a, int b);

// Draws of sprites on `target` from now on fill the caller's items instead of drawing, while
// there is room.
void BeginDeferredSprites(Surface* target, SpriteDrawItem* items, int capacity);
// Stops collecting; answers the number of items collected.
int EndDeferredSprites();

// No add colour, no deferred list, stipple off: the state the shade tables start with.
void ResetSpriteDrawState();

} // namespace library
