#pragma once
// Scrolling a view to the control that took the focus, one way everywhere: only as far as the
// control needs, the whole control where it fits (its start where it is larger than the view),
// and what is marked kept in sight (the tree beside a page) with it where the room allows.
#include <QPointer>
#include <vector>

class QScrollArea;
class QTabBar;
class QWidget;

namespace platform {

// Marks `w` as what a view that scrolls round it keeps in sight beside the control it scrolls to.
void KeepInSight(QWidget& w);

// Marks `w` (a help line, a message at its window's foot) as what stands at the foot of a view
// that scrolls round its window, whatever part of the window the view shows: against the view's
// foot, over what scrolls beneath it, until its own place comes into sight; a control the focus
// comes to scrolls into the room above it. Where the foot would take more than
// half the view it stays in its place, kept in sight down (not across) as KeepInSight keeps.
void KeepAtFoot(QWidget& w);
bool KeptAtFoot(const QWidget& w);

// Moves what is kept at the foot inside `area`'s widget to the foot of the part the view shows.
void PinToFoot(QScrollArea& area);

// The nearest scroll area round `control` moves to the nearest place to where it stands that
// shows, in this order of choice: the control and what is marked kept in sight, both whole; for a
// control too wide to be whole beside what is kept, what is kept and as much of the control from
// its start as fits; the control whole, what is kept giving way; its start. The control always
// comes into sight, above what stands at the view's foot over it. What is kept counts on an axis
// only where it lies before or after the control there (a tree beside a page counts across, not
// down; a help line under the fields down, not across). A tab bar shows its current tab.
void ScrollToShow(const QWidget& control);

// After a key turned the page of a sheet with the row `tabs`: as ScrollToShow, the control
// brought into sight with, in this order of choice as far as the room holds them, the row's
// current tab and the current row of what is kept in sight (a tree's selected record), so that
// the user sees where the key took them.
void ScrollToShowTurned(const QWidget& control, const QTabBar& tabs);

// While it lives, the views round `w` stay where they stand as the focus moves in them, so that a
// turn moves its view once, from where the user had it, to what ScrollToShowTurned shows.
class ScrollHeld {
public:
    explicit ScrollHeld(const QWidget& w);
    ~ScrollHeld();
    ScrollHeld(const ScrollHeld&) = delete;
    ScrollHeld& operator=(const ScrollHeld&) = delete;

    static bool Holds(const QScrollArea& area);

private:
    std::vector<QPointer<QScrollArea>> areas_;
};

} // namespace platform
