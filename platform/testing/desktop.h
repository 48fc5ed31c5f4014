#pragma once
// The checks that run a program on a desktop of its own: an X server with a window manager
// (openbox), started by tools/desktop_session.sh for the ctest entries labelled "desktop". They
// read what the window manager did with the program's windows as any other client of the server
// reads it (xprop), and act as a user does there (xdotool, wmctrl): through the server, so the
// window manager sees each click. Elsewhere (offscreen) they are skipped.
//
// A check is a test of a suite named "<Program>Desktop" that starts with KES_DESKTOP_ONLY(),
// starts the program DesktopStarts() times through its own start code, and waits on what it
// expects with TurnUntil, never for a time. cmake's kes_add_desktop_tests runs it on each screen and
// font asked for.
#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace platform::testing_support {

// Qt runs on X11 under the harness; with a window manager unless the harness ran without one.
bool OnDesktop();
bool WithWindowManager();

// How many times a check starts the program: framing and stacking race, so one start shows
// little. KES_DESKTOP_STARTS, else 10.
int DesktopStarts();

using XWindow = quint64;

// The X window of a top-level widget (made when it has none yet).
XWindow WindowOf(QWidget& window);

// The managed windows as the window manager stacks them, the lowest first.
std::vector<XWindow> ClientStacking();
// Whether the window manager stacks `upper` above `lower` (both managed).
bool StackedAbove(XWindow upper, XWindow lower);
// The frame the window manager put round the window; none before it framed it.
std::optional<QMargins> FrameExtents(XWindow window);
// The window the window manager is told this one belongs to (WM_TRANSIENT_FOR); 0 without one.
XWindow TransientFor(XWindow window);
// The window's size on the server, without the window manager's frame.
QSize WindowSize(XWindow window);
// Whether the window manager keeps the window maximised both ways.
bool Maximized(XWindow window);

// Turns the event loop until `condition` holds, at most `rounds` turns (each waits a short tick
// for the server and the window manager); answers whether it held.
bool TurnUntil(const std::function<bool()>& condition, int rounds = 500);

// Runs a tool of the desktop (xprop, xdotool, wmctrl) with the arguments; its output in `out`.
bool RunDesktopTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr);
// Makes the screen this size (xrandr), as a monitor switched to another mode does; a size larger
// than the one the server started at is refused. Answers whether the server took it.
bool SetScreenSize(QSize size);
// A left click at a point of the screen, through the X server.
void ClickAt(QPoint global);
// The title bar's middle of a framed window, as the window manager drew it.
QPoint TitleBarOf(const QWidget& window);

} // namespace platform::testing_support

#define KES_DESKTOP_ONLY()                                                                                             \
    if (!::platform::testing_support::OnDesktop())                                                                     \
    GTEST_SKIP() << "runs on a desktop of its own (ctest -L desktop)"
