/*
 * Holds the one state record that sprite draws share and the functions that set it. Only one
 * deferred list exists at a time: a second begin replaces the first and restarts its count.
 */
#include "library/sprite_draw_state.h"

#include <algorithm>

namespace library {

SpriteDrawState g_spriteDrawState;

void SetSpriteAddColor(uint32_t rgb)
{
    g_spriteDrawState.addColor = rgb;
}

void SetStippleTranslucency(int on)
{
    g_spriteDrawState.stipple = on;
}

void SetStippleParity(int a, int b)
{
    // Only the low bits count: 3 and 5 give 1, 3 and 4 give 0.
    g_spriteDrawState.stippleParity = (a & 1) == (b & 1) ? 1 : 0;
}

void BeginDeferredSprites(Surface* target, SpriteDrawItem* items, int capacity)
{
    SpriteDrawState& s = g_spriteDrawState;
    s.deferredTarget = target;
    s.deferredItems = items;
    // Without an array the capacity is 0, so draws go straight to the target.
    s.deferredCapacity = items ? std::max(capacity, 0) : 0;
    s.deferredCount = 0;
}

int EndDeferredSprites()
{
    SpriteDrawState& s = g_spriteDrawState;
    const int count = s.deferredCount;
    s.deferredTarget = nullptr;
    s.deferredItems = nullptr;
    s.deferredCapacity = 0;
    s.deferredCount = 0;
    return count;
}

void ResetSpriteDrawState()
{
    SpriteDrawState& s = g_spriteDrawState;
    s.addColor = 0;
    s.stipple = 0;
    s.deferredTarget = nullptr;
    s.deferredItems = nullptr;
    s.deferredCapacity = 0;
    s.deferredCount = 0;
}

} // namespace library
