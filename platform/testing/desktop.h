#pragma once
// The checks that run a program on a desktop of its own: an X server with a window manager
// (openbox, icewm or metacity) or without one, started by tools/desktop_session.sh for the ctest
// entries labelled "desktop". They read what the window manager did with the program's windows
// as any other client of the server reads it (xprop), and act as a user does there (xdotool,
// wmctrl): through the server, so the window manager sees each click and key. Elsewhere
// (offscreen) they are skipped.
//
// A check is a test of a suite named "<Program>Desktop" that starts with KES_DESKTOP_ONLY(),
// starts the program DesktopStarts() times through its own start code, and waits on what it
// expects with TurnUntil, in rounds of the event loop (below says what bounds them). cmake's
// kes_add_desktop_tests runs it on each screen, font and window manager asked for.
#include <QAbstractNativeEventFilter>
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
#include <memory>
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
// Whether the window offers the window manager the keyboard in a way a window manager reads as it
// maps it: the input hint on (or not given), or WM_TAKE_FOCUS among its protocols.
bool OffersTheKeyboard(XWindow window);
// Whether the window says it has no taskbar button (_NET_WM_STATE_SKIP_TASKBAR).
bool SkipsTheTaskbar(XWindow window);
// Watches, while it lives, the program's windows as the server maps them, and reads for each
// whether it offered the window manager the keyboard then: what the window manager read as it took
// the window on, before the program hears that the window is on the screen.
class MapWatch : public QAbstractNativeEventFilter {
public:
    MapWatch();
    ~MapWatch() override;
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    struct Mapped {
        XWindow window = 0;
        bool offeredTheKeyboard = false;
    };
    // The windows mapped since the last call, in the order they were.
    std::vector<Mapped> Take();

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    std::vector<Mapped> mapped_;
};

// A connection of its own listening to the root window's properties: the changes of `atom` another
// client sent as the server would (not the server's own), told once every request the program
// made is done.
class RootPropertyWatch {
public:
    explicit RootPropertyWatch(const char* atom);
    ~RootPropertyWatch();
    RootPropertyWatch(const RootPropertyWatch&) = delete;
    RootPropertyWatch& operator=(const RootPropertyWatch&) = delete;

    // The sent changes since the last call.
    int TakeSent();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// Whether the window manager has put the window into its frame (the window's parent is no longer
// the root): the frame extents may be announced before, while the window still stands where the
// program put it.
bool InItsFrame(XWindow window);
// The window's size on the server, without the window manager's frame.
QSize WindowSize(XWindow window);
// Whether the window manager keeps the window maximised both ways.
bool Maximized(XWindow window);
// The window's rectangle on the server, without the frame, in the server's pixels; empty where
// the server knows no such window.
QRect ServerRect(XWindow window);
// Whether the window stands on the server where and as large as the program holds it: every move
// and resize the program asked of the window manager was answered and the answer read. A window
// manager answers at its own pace, a busy one late.
bool StandsAsHeld(QWidget& window);

// The event loop is turned in rounds. A round first makes a round trip to the X server (what
// the program asked of it is done, and what it sent back is read), then delivers everything
// pending, then waits a tick (20 ms) for more. It counts only where it was quiet: nothing was
// delivered to any object of the program and no X event came during its tick. A program that
// keeps working does not use the bound up; one that never goes quiet fails the wait after ten
// times as many rounds. The window manager is another program: while it works the program may
// be quiet, and those rounds count, so what a wait allows the window manager is time, `rounds`
// ticks of it.
//
// Turns rounds until `condition` holds, at most `rounds` quiet ones; answers whether it held.
bool TurnUntil(const std::function<bool()>& condition, int rounds = 500);
// Turns until `rounds` rounds were quiet: what the program still had to do (a layout done once
// it heard of its frame, a scroll bar shown late) is done. A condition once seen to hold is
// checked again after this. Answers whether the program went quiet that often.
bool Settle(int rounds = 10);
// Turns until the window stands as the program holds it and the program, having heard so, went
// quiet with nothing more asked of the window manager: what both had to do at the window is
// done, however late the window manager answers. Each wait for the answer is bounded by `rounds`
// quiet rounds, as TurnUntil's; answers whether it all came.
bool SettleWith(QWidget& window, int rounds = 500);

// Runs a tool of the desktop (xprop, xdotool, wmctrl) with the arguments; its output in `out`.
bool RunDesktopTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr);
// Makes the screen this size (xrandr), as a monitor switched to another mode does; a size larger
// than the one the server started at is refused. Answers whether the server took it.
bool SetScreenSize(QSize size);
// A left click at a point of the screen, through the X server.
void ClickAt(QPoint global);
// A drag with the left button from one point of the screen to another, through the X server, in
// a few steps, each let through to the window manager before the next.
void DragOnScreen(QPoint from, QPoint to);
// The title bar's middle of a framed window, as the window manager says it drew it.
QPoint TitleBarOf(const QWidget& window);

// Types keys through the server as a user does (xdotool's names: "alt+f", "F10", "Tab"), to the
// window that has the keyboard.
void TypeKeys(const QString& keys);

// The program's first window, `window`, just shown by its start-up, takes the keyboard, with a
// window manager or without: once on the screen it is the active window, and keys typed through
// the server reach it. A window with a menu bar opens its first menu at Alt and the menu's letter
// and gives the bar the keys at F10; one without moves its focus at Tab. Fails naming what did
// not happen. Checks that start programs only for this run in a suite "<Program>DesktopStart",
// an entry of their own (few starts, every window manager).
void ExpectTakesTheKeyboard(QWidget& window);
// Starts the program DesktopStarts() times by `start`, which answers the window it showed first
// (null where it did not start), and checks each time that the window takes the keyboard, then
// runs `then` on it where given (a program's own keys at start).
void ExpectEachStartTakesTheKeyboard(const std::function<QWidget*()>& start,
                                     const std::function<void(QWidget&)>& then = {});

} // namespace platform::testing_support

#define KES_DESKTOP_ONLY()                                                                                             \
    if (!::platform::testing_support::OnDesktop())                                                                     \
    GTEST_SKIP() << "runs on a desktop of its own (ctest -L desktop)"
