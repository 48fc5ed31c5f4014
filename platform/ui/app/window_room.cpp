#include "platform/ui/app/window_room.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

#include "platform/ui/app/x11_properties.h"
#include "platform/ui/layout/room_fit.h"

namespace platform {

namespace {

QScreen* ScreenOf(const QWidget* window)
{
    if (window) {
        if (const QWindow* handle = window->windowHandle(); handle && handle->screen()) {
            return handle->screen();
        }
        if (QScreen* screen = window->screen()) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

QSize Shrunk(QSize size, const QMargins& margins)
{
    return QSize(size.width() - margins.left() - margins.right(), size.height() - margins.top() - margins.bottom());
}

// The frame round the shown window now, in the window's pixels: Qt's, else the one the window
// manager states; none where neither says.
QMargins FrameNow(const QWindow& handle)
{
    // Qt reads none round a window framed anew until it hears of the frame again; the window
    // manager's own word is in the screen's pixels, the window's rectangle in its own.
    const QMargins frame = handle.frameMargins();
    if (!frame.isNull()) {
        return frame;
    }
    const std::optional<QMargins> stated = StatedFrame(handle.winId());
    return stated ? WindowRoom::InWindowPixels(*stated, handle.devicePixelRatio()) : frame;
}

} // namespace

QSize RoomFacts::Client() const
{
    return Shrunk(screen.size(), Frame()) - bars.expandedTo(QSize(0, 0));
}

QSize RoomFacts::ClientFor(QSize wanted) const
{
    const QSize room = Client();
    return (room - ScrollBarsFor(wanted, room, scrollExtent).Taken(scrollExtent)).expandedTo(QSize(0, 0));
}

WindowRoom::WindowRoom(QWidget* window) : QObject(window), window_(window)
{
    if (window) {
        window->installEventFilter(this);
    }
    WatchScreen();
    lastRoom_ = ScreenRoom();
}

QMargins WindowRoom::GuessedFrame()
{
    const QStyle* style = QApplication::style();
    if (!style) {
        return QMargins();
    }
    const int side = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(side, style->pixelMetric(QStyle::PM_TitleBarHeight), side, side);
}

int WindowRoom::WidthBeforeShown(const QWidget* near)
{
    const QRect area = AreaBeforeShown(near);
    return area.isNull() ? 0 : std::max(area.width(), 1);
}

QRect WindowRoom::AreaBeforeShown(const QWidget* near)
{
    const QScreen* screen = ScreenOf(near ? near->window() : nullptr);
    return screen ? screen->availableGeometry().marginsRemoved(GuessedFrame()) : QRect();
}

bool WindowRoom::WindowManagerRuns()
{
    // Without X11 the platform frames and places the windows itself (a compositor, the offscreen
    // platform's frames).
    return platform::WindowManagerRuns().value_or(true);
}

std::optional<QMargins> WindowRoom::FrameFrom(const QMargins& reported, bool frameless,
                                              const std::optional<QMargins>& known)
{
    // While the window manager builds its frame round the window, the frame may still be smaller
    // than the window it holds (a 1x1 window it reparents into): no frame to go by yet.
    if (reported.left() < 0 || reported.top() < 0 || reported.right() < 0 || reported.bottom() < 0) {
        return known;
    }
    if (!reported.isNull() || (frameless && !known)) {
        return reported;
    }
    return known;
}

QRect WindowRoom::RoomUnder(const QRect& rect)
{
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (!screen) {
        // Off every screen: the nearest one takes it back.
        long long best = LLONG_MAX;
        for (QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const long long dx = std::max({g.left() - rect.center().x(), 0, rect.center().x() - g.right()});
            const long long dy = std::max({g.top() - rect.center().y(), 0, rect.center().y() - g.bottom()});
            if (dx * dx + dy * dy < best) {
                best = dx * dx + dy * dy;
                screen = s;
            }
        }
    }
    return screen ? screen->availableGeometry() : QRect();
}

QSize WindowRoom::KnownFrameSize() const
{
    const QMargins frame = frame_.value_or(QMargins());
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QRect WindowRoom::ScreenRoom() const
{
    const QScreen* screen = ScreenOf(window_);
    return screen ? screen->availableGeometry() : QRect();
}

RoomFacts WindowRoom::Facts(QSize bars) const
{
    RoomFacts facts;
    facts.screen = ScreenRoom();
    facts.frame = frame_;
    facts.guessedFrame = GuessedFrame();
    facts.bars = bars;
    facts.windowManager = WindowManagerRuns();
    if (const QStyle* style = window_ ? window_->style() : QApplication::style()) {
        facts.scrollExtent = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    return facts;
}

bool WindowRoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            // The window system's window exists now: its exposure says when the window is on the
            // screen as the window manager put it there.
            if (QWindow* handle = window_->windowHandle(); handle && handle != handle_) {
                if (handle_) {
                    handle_->removeEventFilter(this);
                }
                handle_ = handle;
                handle->installEventFilter(this);
            }
            Follow(false);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::ScreenChangeInternal: Follow(false); break;
        default: break;
        }
    } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
        Follow(true);
    }
    return QObject::eventFilter(watched, event);
}

void WindowRoom::Follow(bool exposed)
{
    if (!window_) {
        return;
    }
    bool changed = false;
    if (ScreenOf(window_) != screen_) {
        WatchScreen();
        changed = true;
    }
    // A frame is known once the window manager has put one round the shown window. A window on
    // the screen with none has none where no window manager runs, or where the one that runs says
    // it put none round it. A frame may still come later.
    const QWindow* handle = window_->windowHandle();
    if (window_->isVisible() && handle) {
        // Without X11 none reported on a window on the screen is none.
        const std::optional<bool> manager = platform::WindowManagerRuns();
        const bool frameless = exposed && (!manager || !*manager || StatedFrame(handle->winId()) == QMargins());
        if (const std::optional<QMargins> frame = FrameFrom(FrameNow(*handle), frameless, frame_); frame != frame_) {
            frame_ = frame;
            changed = true;
        }
    }
    const QRect room = ScreenRoom();
    if (room != lastRoom_) {
        lastRoom_ = room;
        changed = true;
    }
    if (changed) {
        emit Changed();
    }
}

QRect WindowRoom::FrameRect() const
{
    if (!window_) {
        return QRect();
    }
    const QWindow* handle = window_->windowHandle();
    if (!handle || !window_->isVisible()) {
        return window_->frameGeometry();
    }
    // The window system's frame as it stands now: a widget takes its frame in only as it moves or
    // is resized, so a window framed anew where it stood (shown again after a drag, its frame read
    // while the window manager had let it go) kept none. Where it reads none, the frame known.
    QMargins frame = FrameNow(*handle);
    if (frame.isNull() && frame_) {
        frame = *frame_;
    }
    return window_->geometry().marginsAdded(frame);
}

QMargins WindowRoom::InWindowPixels(const QMargins& stated, qreal ratio)
{
    if (ratio <= 0) {
        return stated;
    }
    const auto side = [ratio](int pixels) { return qRound(qreal(pixels) / ratio); };
    return QMargins(side(stated.left()), side(stated.top()), side(stated.right()), side(stated.bottom()));
}

void WindowRoom::WatchScreen()
{
    if (screen_) {
        disconnect(screen_, nullptr, this, nullptr);
    }
    screen_ = ScreenOf(window_);
    if (screen_) {
        connect(screen_, &QScreen::availableGeometryChanged, this, [this] { Follow(false); });
    }
}

} // namespace platform
