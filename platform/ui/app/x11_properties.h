#pragma once
// What the program tells the window manager and reads from it through a window's X properties,
// where the program runs on X11; the property names stand here alone. Elsewhere (Wayland, the
// offscreen platform) nothing is told and nothing read.
#include <QMargins>
#include <QtGui/qwindowdefs.h>
#include <optional>

namespace platform {

// The frame the window manager says it put round the window (_NET_FRAME_EXTENTS); none where it
// says nothing.
std::optional<QMargins> StatedFrame(WId window);

// Tells the window manager that the window is about to show with no act of the user behind it
// (a user time of 0), and that it has no taskbar button of its own. Before the window is mapped:
// a window manager reads the state as it takes the window on.
void ShowUnasked(WId window);

// Once the window is on the screen, asks the window manager as a shown window asks (a message to the
// root) for the taskbar state ShowUnasked gave it, where the window manager took the window on
// without it: one that clears the state of a window it withdrew may do so after the window was
// asked onto the screen again.
void KeepOffTaskbar(WId window);

// Whether the window manager may give the window the keyboard or name it the active window (the
// WM_HINTS input hint, and WM_TAKE_FOCUS among its protocols): off for the moment of a showing,
// where a window manager gives every newly mapped window the focus whatever its user time.
void SetTakesInput(WId window, bool takes);

// Where Qt took no work area (its screens' available areas are the screens whole) but the window
// manager states one less than the screen (_NET_WORKAREA): Qt reads it only as it connects and then
// hears its changes, so one stated between the two is never heard of (icewm's, stated after its
// check window as its taskbar comes up). The root tells its listeners once more that the work
// area is set, which has Qt read it.
void HearStatedWorkArea();

// Whether a window manager runs on the screen, as it says on the root window
// (_NET_SUPPORTING_WM_CHECK, answered on its own window); none where the program does not run on
// X11.
std::optional<bool> WindowManagerRuns();

} // namespace platform
