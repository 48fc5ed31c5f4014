#pragma once
// The controls a template gives a rectangle of their own: each at its rectangle, a field widened
// into free room at its right to show what it holds, and the labels of those that take one.
#include <QRect>
#include <vector>

#include "platform/ui/layout/dialog_page.h"

namespace platform::layout {

struct FixedControls {
    std::vector<QRect> rects;     // by index; null for a flowing control
    std::vector<QRect> labels;    // likewise
    std::vector<QRect> obstacles; // what the flowing blocks pass by
};

// Fixed rectangles, and the labels of those that take one: at the left of the control where it
// stays in the window clear of the other controls, else over it. On a page `grow` wider than its
// template, what stands against the template's right margin keeps to the page's.
FixedControls PlaceFixed(const Page& p, int grow = 0);

// How much wider than its template a page must be for its fixed fields to show what they hold,
// where what stands beside them can move aside and no more than `limit` makes it whole; 0 where
// none needs it.
int FixedShortfall(const Page& p, int limit);

} // namespace platform::layout
