#pragma once
// Scrolling a view to the control that took the focus, one way everywhere: only as far as the
// control needs, the whole control where it fits (its start where it is larger than the view),
// and what is marked kept in sight (the tree beside a page) with it where the room allows.
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Marks `w` as what a view that scrolls round it keeps in sight beside the control it scrolls to.
void KeepInSight(QWidget& w);

// Where the part `shown` of a view goes to show `control` and, beside it, `keep` (may be empty):
// the nearest place to where it stands that shows, in this order of choice, the two whole; `keep`
// and as much of the control from its start as fits beside it; the control whole; its start.
// On each axis apart: `keep` counts on an axis only where it lies before or after the control.
// The top left corner of the new `shown`, not bounded by the view's size.
QPoint ScrolledTo(const QRect& shown, const QRect& control, const QRect& keep);

// The nearest scroll area round `control` scrolls as ScrolledTo says, keeping in sight what is
// marked so in it. A tab bar shows its current tab.
void ScrollToShow(const QWidget& control);

} // namespace platform
