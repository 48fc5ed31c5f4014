/*
 * Lets tests check their windows against a real X server. What the server and the window manager
 * say is read mostly through tools such as xprop and xwininfo, input goes through xdotool, and
 * waiting is done in rounds of the event loop. RunDesktopTool starts the tools, QuietRound is the
 * unit that TurnUntil and Settle count, and the keyboard checks at the end build on both. A tool
 * blocks the program while it runs, so the program's events are handled in the rounds between.
 */
#include "platform/testing/qt_printers.h"
#include "platform/testing/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform::testing_support {

namespace {

// A round's tick: long enough for the window manager to act, short beside its work.
constexpr int kTickMs = 20;
// A wait that asks for n quiet rounds gives up after this many times n rounds in all.
constexpr int kRoundsPerQuietRound = 10;
// What a round delivers before its tick, at most: a program that posts without end goes on in the
// next round.
constexpr int kDeliveryPasses = 100;

// Counts what reaches the program while it lives: every event delivered to one of its objects
// (but those of the tick's own timer) and every X event read.
class Activity : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Activity(const QObject* tick) : tick_(tick)
    {
        QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Activity() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        QCoreApplication::instance()->removeEventFilter(this);
    }
    int Seen() const { return seen_; }

    bool eventFilter(QObject* watched, QEvent*) override
    {
        // The tick's own timer event ends the wait of each round, and if it were counted no round
        // would be quiet.
        if (watched != tick_) {
            ++seen_;
        }
        return false;
    }
    bool nativeEventFilter(const QByteArray&, void*, qintptr*) override
    {
        ++seen_;
        return false;
    }

private:
    const QObject* tick_;
    int seen_ = 0;
};

// One round of the event loop; answers whether it was quiet (see desktop.h).
bool QuietRound()
{
    // Declared before the activity, which keeps a pointer to it, so the timer is destroyed last.
    QTimer tick;
    tick.setSingleShot(true);
    Activity activity(&tick);
    // A round trip: what the program asked of the server is done and what came back is read.
    QGuiApplication::sync();
    // Handling an event may post others, so delivery repeats until a pass sees nothing new.
    for (int pass = 0; pass < kDeliveryPasses; ++pass) {
        const int before = activity.Seen();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (activity.Seen() == before) {
            break;
        }
    }
    // The count starts afresh here: work delivered by the passes above does not spoil the round,
    // only what arrives during the tick does.
    const int before = activity.Seen();
    QEventLoop loop;
    QObject::connect(&tick, &QTimer::timeout, &loop, &QEventLoop::quit);
    tick.start(kTickMs);
    loop.exec();
    return activity.Seen() == before;
}

// The values of a property as xprop prints them ("NAME(TYPE) = a, b, c" or "... window id # a").
std::vector<quint64> PropertyValues(const QStringList& where, const char* property)
{
    QByteArray out;
    if (!RunDesktopTool(QStringLiteral("xprop"), where + QStringList{QString::fromLatin1(property)}, &out)) {
        return {};
    }
    // The values follow whichever mark is there; a missing one gives -1 and loses to the other.
    // Output with neither, as for a property that is not set, gives an empty list.
    const qsizetype at = std::max(out.indexOf('='), out.indexOf('#'));
    if (at < 0) {
        return {};
    }
    std::vector<quint64> values;
    for (const QByteArray& part : out.mid(at + 1).split(',')) {
        bool ok = false;
        const quint64 value = part.trimmed().toULongLong(&ok, 0);
        if (ok) {
            values.push_back(value);
        }
    }
    return values;
}

QStringList Window(XWindow window)
{
    return {QStringLiteral("-id"), QStringLiteral("0x%1").arg(window, 0, 16)};
}

} // namespace

bool OnDesktop()
{
    return qEnvironmentVariableIsSet("KES_DESKTOP") && QGuiApplication::platformName() == QLatin1String("xcb");
}

bool WithWindowManager()
{
    return OnDesktop() && qgetenv("KES_DESKTOP") != "none";
}

int DesktopStarts()
{
    bool ok = false;
    const int starts = qEnvironmentVariableIntValue("KES_DESKTOP_STARTS", &ok);
    // Unset, unreadable, zero or negative values all fall back to ten starts.
    return ok && starts > 0 ? starts : 10;
}

XWindow WindowOf(QWidget& window)
{
    return static_cast<XWindow>(window.winId());
}

std::vector<XWindow> ClientStacking()
{
    return PropertyValues({QStringLiteral("-root")}, "_NET_CLIENT_LIST_STACKING");
}

bool StackedAbove(XWindow upper, XWindow lower)
{
    const std::vector<XWindow> stacking = ClientStacking();
    const auto u = std::find(stacking.begin(), stacking.end(), upper);
    const auto l = std::find(stacking.begin(), stacking.end(), lower);
    // The window manager lists windows from bottom to top, so the later one is above. A window not
    // in the list makes the answer false.
    return u != stacking.end() && l != stacking.end() && u > l;
}

std::optional<QMargins> FrameExtents(XWindow window)
{
    // left, right, top, bottom
    const std::vector<quint64> v = PropertyValues(Window(window), "_NET_FRAME_EXTENTS");
    if (v.size() != 4) {
        return std::nullopt;
    }
    // The property's order is not that of QMargins (left, top, right, bottom): 1, 2, 30, 4 becomes
    // 1, 30, 2, 4.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

XWindow TransientFor(XWindow window)
{
    const std::vector<quint64> v = PropertyValues(Window(window), "WM_TRANSIENT_FOR");
    return v.empty() ? 0 : v.front();
}

bool OffersTheKeyboard(XWindow window)
{
    // The flags and the input field as numbers; a window without hints takes the keyboard.
    const std::vector<quint64> hints =
        PropertyValues(Window(window) +
                           QStringList{QStringLiteral("-f"), QStringLiteral("WM_HINTS"), QStringLiteral("32i"),
                                       QStringLiteral(" = $0, $1\n")},
                       "WM_HINTS");
    // The lowest flag bit says whether the input field means anything: flags 1 with input 0
    // refuses the keyboard, flags 2 with input 0 does not.
    const bool input = hints.size() < 2 || !(hints[0] & 1) || hints[1] != 0;
    QByteArray out;
    RunDesktopTool(QStringLiteral("xprop"), Window(window) + QStringList{QStringLiteral("WM_PROTOCOLS")}, &out);
    // A window that refuses the input focus may still take it itself when the window manager sends
    // it this message.
    return input || out.contains("WM_TAKE_FOCUS");
}

bool SkipsTheTaskbar(XWindow window)
{
    QByteArray out;
    RunDesktopTool(QStringLiteral("xprop"), Window(window) + QStringList{QStringLiteral("_NET_WM_STATE")}, &out);
    return out.contains("_NET_WM_STATE_SKIP_TASKBAR");
}

MapWatch::MapWatch()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MapWatch::~MapWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

std::vector<MapWatch::Mapped> MapWatch::Take()
{
    // Leaves the list empty, so each call answers only for the windows mapped since the one
    // before.
    return std::exchange(mapped_, {});
}

bool MapWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by a client rather than made by the server; masking it lets
    // both count.
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        // A map event can also be reported to the parent, so only the window's own report counts.
        // Override-redirect windows, such as menus and tooltips, bypass the window manager and are
        // left out.
        if (map->event == map->window && !map->override_redirect) {
            // The hints are read now, while the event is handled, and not at Take, when they may
            // have changed.
            mapped_.push_back({map->window, OffersTheKeyboard(map->window)});
        }
    }
    return false;
}

// A connection of its own, apart from the one Qt reads, so its events stay in its queue until
// TakeSent polls them.
struct RootPropertyWatch::Connection {
    xcb_connection_t* x = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t atom = XCB_ATOM_NONE;
};

RootPropertyWatch::RootPropertyWatch(const char* atom) : connection_(std::make_unique<Connection>())
{
    connection_->x = xcb_connect(nullptr, nullptr);
    connection_->root = xcb_setup_roots_iterator(xcb_get_setup(connection_->x)).data->root;
    // The 0 asks the server to create the atom if it does not exist yet, so a name first used
    // later still matches.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_->x, xcb_intern_atom(connection_->x, 0, static_cast<uint16_t>(std::strlen(atom)), atom), nullptr);
    connection_->atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_->x, connection_->root, XCB_CW_EVENT_MASK, &mask);
    // The reply comes only after the server has handled the requests before it, so the watch is in
    // force once the constructor returns.
    std::free(xcb_get_input_focus_reply(connection_->x, xcb_get_input_focus(connection_->x), nullptr));
}

RootPropertyWatch::~RootPropertyWatch()
{
    xcb_disconnect(connection_->x);
}

int RootPropertyWatch::TakeSent()
{
    // The program's requests done, then this connection's answer: what the program sent comes
    // before it.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
    }
    std::free(xcb_get_input_focus_reply(connection_->x, xcb_get_input_focus(connection_->x), nullptr));
    int sent = 0;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_->x)) {
        // Only events a client sent carry the 0x80 bit; the server's own notice of a changed
        // property comes without it and is not counted.
        if (event->response_type == (XCB_PROPERTY_NOTIFY | 0x80)) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            sent += notify->window == connection_->root && notify->atom == connection_->atom ? 1 : 0;
        }
        std::free(event);
    }
    return sent;
}

QSize WindowSize(XWindow window)
{
    return ServerRect(window).size();
}

bool InItsFrame(XWindow window)
{
    QByteArray out;
    if (!RunDesktopTool(QStringLiteral("xwininfo"), Window(window) + QStringList{QStringLiteral("-children")}, &out)) {
        return false;
    }
    const qsizetype at = out.indexOf("Parent window id:");
    // A window manager that draws frames puts the window inside one of its own, so the parent is
    // no longer the root.
    return at >= 0 && !out.mid(at).split('\n').front().contains("(the root window)");
}

QRect ServerRect(XWindow window)
{
    QByteArray out;
    if (!RunDesktopTool(QStringLiteral("xwininfo"), Window(window), &out)) {
        return {};
    }
    auto value = [&](const char* name) {
        const qsizetype at = out.indexOf(name);
        return at < 0 ? 0 : out.mid(at + qstrlen(name)).split('\n').front().trimmed().toInt();
    };
    return QRect(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"), value("Height:"));
}

bool StandsAsHeld(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible()) {
        return false;
    }
    // The server counts its own pixels; at a fractional scale the program's rectangle rounds.
    const qreal scale = handle->devicePixelRatio();
    const QRect held = handle->geometry();
    const QRect server = ServerRect(WindowOf(window));
    // At scale 1.5 a held 101 becomes 151.5, rounds to 152, and the slack of 1 accepts 151 to 153
    // from the server. At whole scales the match must be exact.
    const int slack = scale == std::round(scale) ? 0 : int(std::ceil(scale / 2));
    auto near = [&](int program, int onServer) { return std::abs(qRound(program * scale) - onServer) <= slack; };
    // An empty rectangle means the server gave none, so it never passes as a match.
    return !server.isEmpty() && near(held.x(), server.x()) && near(held.y(), server.y()) &&
        near(held.width(), server.width()) && near(held.height(), server.height());
}

bool Maximized(XWindow window)
{
    QByteArray out;
    RunDesktopTool(QStringLiteral("xprop"), Window(window) + QStringList{QStringLiteral("_NET_WM_STATE")}, &out);
    return out.contains("_NET_WM_STATE_MAXIMIZED_VERT") && out.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool TurnUntil(const std::function<bool()>& condition, int rounds)
{
    // Quiet rounds add up and need not follow each other. With rounds at 3 the wait ends after 3
    // quiet rounds or 30 in all, or as soon as the condition holds.
    int quiet = 0;
    for (int round = 0; quiet < rounds && round < rounds * kRoundsPerQuietRound; ++round) {
        if (condition()) {
            return true;
        }
        quiet += QuietRound() ? 1 : 0;
    }
    return condition();
}

bool Settle(int rounds)
{
    int quiet = 0;
    for (int round = 0; round < rounds * kRoundsPerQuietRound; ++round) {
        quiet += QuietRound() ? 1 : 0;
        // The answer is false when the program stays busy: for 2 quiet rounds it gives up after
        // 20.
        if (quiet == rounds) {
            return true;
        }
    }
    return false;
}

bool SettleWith(QWidget& window, int rounds)
{
    // Each pass waits for the window manager's answer, then lets the program act on it; a program
    // that asks again on hearing it (a layout that changes the window's size) takes another pass.
    constexpr int kPasses = 10;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (!TurnUntil([&] { return StandsAsHeld(window); }, rounds)) {
            return false;
        }
        // Checked again, as the events handled by Settle may have moved or resized the window.
        if (Settle() && StandsAsHeld(window)) {
            return true;
        }
    }
    return false;
}

bool RunDesktopTool(const QString& program, const QStringList& arguments, QByteArray* out)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::SeparateChannels);
    run.start(program, arguments);
    // Waits without limit and without turning the event loop. A tool that cannot be started or
    // crashes answers false.
    if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit) {
        return false;
    }
    if (out) {
        *out = run.readAllStandardOutput();
    }
    return run.exitCode() == 0;
}

bool SetScreenSize(QSize size)
{
    QByteArray out;
    if (!RunDesktopTool(QStringLiteral("xrandr"), {}, &out)) {
        return false;
    }
    // The server's one output, named on the line that says it is connected.
    QString output;
    for (const QByteArray& line : out.split('\n')) {
        // The leading space keeps out lines that say disconnected.
        if (line.contains(" connected")) {
            output = QString::fromLatin1(line.left(line.indexOf(' ')));
        }
    }
    const QString mode = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    // The spaces keep 800x600 from being found inside 1800x600.
    if (!out.contains(" " + mode.toLatin1() + " ")) {
        // Any timing will do for a virtual screen.
        const int w = size.width(), h = size.height();
        QStringList line{QStringLiteral("--newmode"), mode, QStringLiteral("40")};
        // The display size, sync start, sync end and total, across and then down: 800x600 gives
        // 800 840 968 1056 600 601 605 628.
        for (int v : {w, w + 40, w + 168, w + 256, h, h + 1, h + 5, h + 28}) {
            line << QString::number(v);
        }
        if (!RunDesktopTool(QStringLiteral("xrandr"), line) ||
            !RunDesktopTool(QStringLiteral("xrandr"), {QStringLiteral("--addmode"), output, mode})) {
            return false;
        }
    }
    return RunDesktopTool(QStringLiteral("xrandr"),
                          {QStringLiteral("--output"), output, QStringLiteral("--mode"), mode});
}

void ClickAt(QPoint global)
{
    RunDesktopTool(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

void DragOnScreen(QPoint from, QPoint to)
{
    const auto xdotool = [](const QStringList& arguments) { RunDesktopTool(QStringLiteral("xdotool"), arguments); };
    const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
    xdotool(QStringList{QStringLiteral("mousemove")} + at(from) +
            QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
    // Lets the program take in the press before the pointer moves, and below, each move before the
    // next.
    Settle(2);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplied before dividing, so the last step lands exactly on the end point: from 0 to
        // 100 it goes 25, 50, 75, 100.
        xdotool(QStringList{QStringLiteral("mousemove")} + at(from + (to - from) * step / kSteps));
        Settle(2);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

QPoint TitleBarOf(const QWidget& window)
{
    // The frame the window manager says it drew: Qt's copy of it is stale on a window shown again
    // where it stood (framed anew, not moved).
    const std::optional<QMargins> stated = window.internalWinId() ? FrameExtents(window.internalWinId()) : std::nullopt;
    const QRect client = window.geometry();
    const QRect frame = stated ? client.marginsAdded(*stated) : window.frameGeometry();
    // With the frame's top at 100 and the client's at 130 the point is at 115; without a title bar
    // it is one pixel below the top.
    const int title = client.top() - frame.top();
    return {frame.center().x(), frame.top() + std::max(title / 2, 1)};
}

void TypeKeys(const QString& keys)
{
    // No window is named, so the keys go to the one that holds the focus, as typed keys would.
    RunDesktopTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

void ExpectTakesTheKeyboard(QWidget& window)
{
    // At a desktop's first start the window manager may still be reading its settings and theme
    // on a busy machine (it names its check window before): its answer is waited for a minute.
    ASSERT_TRUE(TurnUntil(
        [&] {
            return window.windowHandle() && window.windowHandle()->isExposed() &&
                (!WithWindowManager() || FrameExtents(WindowOf(window)));
        },
        3000))
        << "the window never came on the screen";
    Settle();
    if (!TurnUntil([&] { return QApplication::activeWindow() == &window; })) {
        QWidget* active = QApplication::activeWindow();
        ADD_FAILURE() << "the window never became the active one: "
                      << (active ? active->windowTitle() : QStringLiteral("none is"));
        return;
    }
    auto* main = qobject_cast<QMainWindow*>(&window);
    // The menu widget is asked for, since menuBar would make a bar in a window that has none.
    QMenuBar* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    QAction* first = nullptr;
    for (QAction* action : bar ? bar->actions() : QList<QAction*>()) {
        if (action->menu() && action->isVisible()) {
            first = action;
            break;
        }
    }
    // Without a menu to open, Tab has to move the focus to another widget of the same window.
    if (!first) {
        QWidget* before = QApplication::focusWidget();
        TypeKeys(QStringLiteral("Tab"));
        EXPECT_TRUE(TurnUntil([&] {
            QWidget* focus = QApplication::focusWidget();
            return focus && focus != before && focus->window() == &window;
        })) << "Tab did not move the focus";
        return;
    }
    const QKeySequence letter = QKeySequence::mnemonic(first->text());
    ASSERT_FALSE(letter.isEmpty()) << first->text() << " has no letter";
    // From &File the mnemonic is Alt+F; taking the key alone gives f, typed as alt+f.
    const QString alt = QKeySequence(letter[0].key()).toString().toLower();
    TypeKeys(QStringLiteral("alt+") + alt);
    EXPECT_TRUE(TurnUntil([&] { return QApplication::activePopupWidget() == first->menu(); }))
        << "Alt+" << alt << " opened nothing";
    // The first Escape closes the menu and leaves the keys with the bar; the second, sent after
    // the wait for the menu to go, leaves the bar.
    TypeKeys(QStringLiteral("Escape"));
    TurnUntil([&] { return !QApplication::activePopupWidget(); });
    TypeKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(TurnUntil([&] { return !bar->hasFocus(); })) << "Escape did not leave the menu bar";
    TypeKeys(QStringLiteral("F10"));
    EXPECT_TRUE(TurnUntil([&] { return bar->hasFocus() && bar->activeAction() == first; }))
        << "F10 did not give the menu bar the keys";
    TypeKeys(QStringLiteral("F10"));
    EXPECT_TRUE(TurnUntil([&] { return !bar->hasFocus(); })) << "F10 again did not give the keys back";
}

void ExpectEachStartTakesTheKeyboard(const std::function<QWidget*()>& start, const std::function<void(QWidget&)>& then)
{
    // A failure ends the starts, one recorded earlier in the same test included.
    for (int i = 1; i <= DesktopStarts() && !::testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(::testing::Message() << "start " << i);
        QWidget* window = start();
        ASSERT_NE(window, nullptr) << "the program did not start";
        ExpectTakesTheKeyboard(*window);
        // An ASSERT that fails in the call above returns only from there, so it is checked here
        // before going on.
        if (then && !::testing::Test::HasFatalFailure()) {
            then(*window);
        }
    }
}

} // namespace platform::testing_support
