#pragma once
// Where a window the dialogs build without a room handed to them learns its room: the width a
// window has, before it shows, on the screen of a window near it, and the rectangle a top-level
// dialog's client may take there. The application layer, which owns a window's room
// (WindowRoom), installs the answers; without them a window is not bounded.
#include <QRect>

class QWidget;

namespace platform {

class RoomSource {
public:
    using Answer = int (*)(const QWidget* near);
    using AreaAnswer = QRect (*)(const QWidget* near);
    static void Install(Answer answer);
    static void InstallArea(AreaAnswer answer);
    // The width for a window built in `near` (null: on the primary screen); 0 for no bound.
    static int For(const QWidget* near);
    // Where the client of a top-level window `near` may stand, in screen coordinates, with the
    // frame a window manager puts round it still on the screen; empty for no bound.
    static QRect AreaFor(const QWidget* near);
};

} // namespace platform
