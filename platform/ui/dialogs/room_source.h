#pragma once
// Where a window the dialogs build without a room handed to them learns its room: the width a
// window has, before it shows, on the screen of a window near it. The application layer, which
// owns a window's room (WindowRoom), installs the answer; without it a window is not bounded.
class QWidget;

namespace platform {

class RoomSource {
public:
    using Answer = int (*)(const QWidget* near);
    static void Install(Answer answer);
    // The width for a window built in `near` (null: on the primary screen); 0 for no bound.
    static int For(const QWidget* near);
};

} // namespace platform
