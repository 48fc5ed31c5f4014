#pragma once
// Cutting rectangles of the graphics layer without overflow: what every draw does to its
// destination and source before a pixel is touched.
#include "library/rect.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// a + b held to the range of a coordinate.
inline int32_t OffsetCoord(int32_t a, int64_t b)
{
    return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Cuts `a` to `bounds` and moves the edges of `b` by the same amounts.
inline void CutAlike(Rect& a, Rect& b, const Rect& bounds)
{
    if (a.left < bounds.left) {
        b.left = OffsetCoord(b.left, int64_t{bounds.left} - a.left);
        a.left = bounds.left;
    }
    if (a.top < bounds.top) {
        b.top = OffsetCoord(b.top, int64_t{bounds.top} - a.top);
        a.top = bounds.top;
    }
    if (a.right > bounds.right) {
        b.right = OffsetCoord(b.right, int64_t{bounds.right} - a.right);
        a.right = bounds.right;
    }
    if (a.bottom > bounds.bottom) {
        b.bottom = OffsetCoord(b.bottom, int64_t{bounds.bottom} - a.bottom);
        a.bottom = bounds.bottom;
    }
}
