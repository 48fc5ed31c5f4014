#pragma once
// Draws collected sprite draws in depth order: an item whose picture overlaps another's is drawn
// after it when it lies further down (or, for sprites that sort along a diagonal, further along
// that diagonal); items that do not overlap keep the order they were collected in.
#include "library/sprite_draw_item.h"

#include <span>

namespace library {
class Surface;
}

namespace propwright::placement {

// Positive when `a` is to be drawn after `b`; 0 when their boxes do not meet (edges inclusive)
// or both sprites have sort transform 5.
int CompareDeferredItems(const library::SpriteDrawItem& a, const library::SpriteDrawItem& b);

// Draws every item onto the target: pass j takes slot j - 1 and exchanges it for any later item
// not yet moved in this pass that must come before it, then draws it.
void DrawDeferred(std::span<const library::SpriteDrawItem> items, library::Surface& target);

} // namespace propwright::placement
