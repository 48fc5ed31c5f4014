#pragma once
// The room a top-level window has on the desktop, reckoned in one place: the available area of
// the window's own screen, less the frame the window manager puts round the window (guessed from
// the style until the window manager has framed it, then the frame it gave), less what the
// window's bars take, and less a scroll bar where what the window shows is larger than the room
// the other way. The window manager frames a window as it shows, or soon after, and may change
// its mind: Changed() tells the window's users whenever the room it reckons changes.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <optional>

class QScreen;
class QWidget;

namespace platform {

// What a window's room is reckoned from.
struct RoomFacts {
    QRect screen;                  // the available area of the window's screen
    std::optional<QMargins> frame; // the window manager's frame, once it is known
    QMargins guessedFrame;         // what is taken for it until then
    QSize bars;                    // what the window's menu, toolbars and status bar take round its client
    int scrollExtent = 0;          // a scroll bar's width
    bool windowManager = true;     // a window manager runs, as the window system says

    QMargins Frame() const { return frame.value_or(guessedFrame); }
    // The room of the window's client area, its bars and frame taken off the screen's room.
    QSize Client() const;
    // The room of a client that shows `wanted` and scrolls where that is larger than the room:
    // a scroll bar one way takes its width from the room the other way.
    QSize ClientFor(QSize wanted) const;
};

class WindowRoom : public QObject {
    Q_OBJECT
public:
    // Follows `window` (a top-level window): its screen, its frame and the screen's room.
    explicit WindowRoom(QWidget* window);

    // The frame a window manager is taken to put round a window it has not framed yet: a title
    // bar and a border each side as wide as the style's own window frame.
    static QMargins GuessedFrame();
    // The width a window laid out before it shows may take (its frame guessed) on the screen of
    // `near`'s window, or on the primary screen; 0 without a screen.
    static int WidthBeforeShown(const QWidget* near = nullptr);
    // Where the client of a top-level window not framed yet may stand on the screen of `near`'s
    // window, or on the primary screen, its frame guessed: the screen's available area less that
    // frame; empty without a screen.
    static QRect AreaBeforeShown(const QWidget* near = nullptr);

    // The available area of the screen under `rect` (under its centre, else the screen nearest to
    // it); empty without a screen.
    static QRect RoomUnder(const QRect& rect);

    // The frame known once the window system reports `reported` round the window, `known` the
    // frame known before; `frameless`: the window came on the screen where nothing frames it (no
    // window manager runs, or the one that runs says it put no frame round it). None reported is
    // no frame at all only so; a frame still being built round the window, a side of it negative,
    // tells nothing.
    static std::optional<QMargins> FrameFrom(const QMargins& reported, bool frameless,
                                             const std::optional<QMargins>& known);
    // Whether a window manager runs, as the window system says.
    static bool WindowManagerRuns();
    // A frame the window manager states in the screen's pixels, in the window's own (as Qt has
    // its geometry) at `ratio` device pixels to one: each side rounded as Qt rounds its own.
    static QMargins InWindowPixels(const QMargins& stated, qreal ratio);

    // What the room is reckoned from, now; `bars` is what the window's bars take round its client.
    RoomFacts Facts(QSize bars = QSize()) const;
    bool FrameKnown() const { return frame_.has_value(); }
    // The frame: the window manager's, else the guess.
    QMargins Frame() const { return frame_.value_or(GuessedFrame()); }
    // What the frame takes of a rectangle given with it (a place kept in the settings): the
    // window manager's frame, nothing before it is known, when the window's own rectangle is all
    // there is on the screen.
    QSize KnownFrameSize() const;
    // The available area of the window's own screen; empty without one.
    QRect ScreenRoom() const;
    // The window's rectangle with the frame round it now, as the window system has it (a widget's
    // own copy of its frame may be stale); where that reads as none, the frame the window manager
    // says it put round the window, else the frame known.
    QRect FrameRect() const;

signals:
    // The frame became known or changed, the window went to another screen, or that screen's
    // available area changed.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the frame the window manager gave (none, on a window `exposed` without one) and the
    // screen's room; announces a change.
    void Follow(bool exposed);
    void WatchScreen();

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    QPointer<QScreen> screen_;
    std::optional<QMargins> frame_;
    QRect lastRoom_;
};

} // namespace platform
