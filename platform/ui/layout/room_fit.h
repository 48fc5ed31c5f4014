#pragma once
// A window within the room its screen leaves it: where a rectangle goes to be inside the room,
// and which scroll bars a view showing more than its room takes. Every window that is placed in
// the room (a frame, a tool window, a dialog) and every view that scrolls inside one asks here.
#include <QRect>
#include <QSize>

namespace platform {

// `rect` moved into `room` as little as it must, and shrunk to the room where it is larger; as it
// is where the room is empty (no screen).
QRect FitIntoRoom(QRect rect, const QRect& room);

// The scroll bars a view showing `content` in `room` takes, each `extent` wide: one way where the
// content is larger than the room, and so the other way too where that bar left the room short.
struct ScrollBarsShown {
    bool across = false;
    bool down = false;

    // What the bars take of a room, across and down.
    QSize Taken(int extent) const { return QSize(down ? extent : 0, across ? extent : 0); }
};
ScrollBarsShown ScrollBarsFor(QSize content, QSize room, int extent);

} // namespace platform
