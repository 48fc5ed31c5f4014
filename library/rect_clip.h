#pragma once
// Cutting rectangles of the graphics layer without overflow: what every draw does to its
// destination and source before a pixel is touched.
#include "library/rect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace library {

inline Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Cuts `a` to `bounds` and moves the edges of `b` by the same amounts.
inline void CutAlike(Rect& a, Rect& b, const Rect& bounds)
{
    if (a.left < bounds.left) {
        b.left = SaturatingAdd(b.left, int64_t{bounds.left} - a.left);
        a.left = bounds.left;
    }
    if (a.top < bounds.top) {
        b.top = SaturatingAdd(b.top, int64_t{bounds.top} - a.top);
        a.top = bounds.top;
    }
    if (a.right > bounds.right) {
        b.right = SaturatingAdd(b.right, int64_t{bounds.right} - a.right);
        a.right = bounds.right;
    }
    if (a.bottom > bounds.bottom) {
        b.bottom = SaturatingAdd(b.bottom, int64_t{bounds.bottom} - a.bottom);
        a.bottom = bounds.bottom;
    }
}

} // namespace library
