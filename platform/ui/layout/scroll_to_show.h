#pragma once
// Scrolling a view to the control that took the focus, one way everywhere: only as far as the
// control needs, the whole control where it fits (its start where it is larger than the view),
// and what is marked kept in sight (the tree beside a page) with it where the room allows.
class QWidget;

namespace platform {

// Marks `w` as what a view that scrolls round it keeps in sight beside the control it scrolls to.
void KeepInSight(QWidget& w);

// The nearest scroll area round `control` moves to the nearest place to where it stands that
// shows, in this order of choice: the control and what is marked kept in sight, both whole; for a
// control too wide to be whole beside what is kept, what is kept and as much of the control from
// its start as fits; the control whole, what is kept giving way; its start. The control always
// comes into sight. What is kept counts on an axis only where it lies before or after the control
// there (a tree beside a page counts across, not down; a help line under the fields down, not
// across). A tab bar shows its current tab.
void ScrollToShow(const QWidget& control);

} // namespace platform
