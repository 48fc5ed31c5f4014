#pragma once
// A floating tool window (a palette, the radar) owned by the main frame: it stays above its
// owner (shown after it), closing it only hides it, it can be shown without taking the activation, it reports
// every move and resize of its rectangle (to be remembered in the settings), limits the size
// of its client area, and may hold a toolbar whose commands it answers itself. Whenever it is
// shown or given a rectangle it goes whole into its screen's available room, clear of the
// owner's other floating windows, bars and scroll bars (window_placement.h); a client larger
// than that scrolls.
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/app/frame_window.h"

namespace platform {

class ToolWindow : public FrameWindow {
    Q_OBJECT
public:
    // The timer that ends the time after ShowNoActivate in which an activation is taken back.
    static constexpr int kActivationGraceTimerId = 0x7FFD;
    static constexpr int kActivationGraceMs = 250;

    explicit ToolWindow(QWidget* owner);

    // Every key typed in the window goes to its controls, as in a dialog's own window: the
    // owner's shortcuts, which reach through a tool window otherwise, take none of them (Tab
    // moves the focus, Space presses the focused button). Alt with a letter or digit still
    // reaches the mnemonics.
    void KeepKeys(bool keep = true) { keepKeys_ = keep; }

    // The area under the toolbar.
    void SetClient(QWidget* client);
    QWidget* Client() const { return centralWidget(); }
    void SetClientSizeLimits(QSize minimum, QSize maximum);

    // Shows the window and leaves the active window active, or `keepActive`'s window where one
    // is given (it may have asked for the activation that has not come yet).
    void ShowNoActivate(QWidget* keepActive = nullptr);

    // Hides the window for a while (a drag): the windows shown meanwhile keep clear of its place.
    void HideForNow();

    // Shown before its owner is, the window goes up right after the owner: a window manager takes a
    // window as another's, and keeps it above it, only when it manages that other already.
    void setVisible(bool visible) override;

    // The window's size, its frame included, for a client of this size: measured laid out, also
    // before the window was first shown.
    QSize WindowSizeFor(QSize client);

    // The frame the window manager puts round the window; before it is known, the room owner's
    // guess, so that a size asked for a client before the window is framed leaves it that client.
    QSize FrameGuess() const;

    // The window's rectangle on the screen, its frame included.
    QRect WindowRect() const { return frameGeometry(); }
    // Asks for a rectangle: the window takes it, or the place on the screen nearest to it,
    // keeping clear of `inSight` too (what the window is about) where the room allows.
    void SetWindowRect(const QRect& rect, const QRect& inSight = QRect());
    // Called with the user's rectangle whenever it changes: the one asked for, or the one the user
    // moved or sized the window to; never one the window was fitted to while the room is short
    // (a smaller screen, another window or the object in sight in the way).
    void SetRectListener(std::function<void(const QRect&)> listener) { rectListener_ = std::move(listener); }
    // The rectangle the user gave, which the window takes again as the room allows.
    QRect Wanted() const;

protected:
    void PreCreateWindow(FrameStyle& style) override;
    // Hides the window; it is destroyed only with its owner.
    void OnClose() override;

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    // The owner shown after the window, or a scroll bar of the owner shown, moved or resized:
    // placed again, clear of the owner's bars as they now lie.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the window goes when it asks for `wanted`.
    QRect Placed(QRect wanted, const QRect& inSight) const;
    void Apply(const QRect& rect);
    void SetUserRect(const QRect& rect);
    // A move or size the window system made, taken as the user's.
    void TakeFromWindowSystem(const QRect& rect);
    // Places the window again where the window manager's frame came round it or changed since the
    // last time; whether it did.
    bool FrameCame();
    // A move or size the window system made that answers a placement; one that leaves the window
    // off the latest placement places it again.
    void AnswerCame();
    // The screen's size or room changed.
    void RoomChanged();
    // The room of the screen the window is on, as the program knows it.
    QRect Room() const;
    // The window was moved (or sized) by the user, or the window manager, not by the program nor
    // the window system's answer to a placement.
    bool ByUser(const QEvent& event, bool moved);
    void PlaceAgainSoon();
    // Another tool window over the same owner moved: placed again where this one is fitted.
    void PlaceAgainBeside();
    void PlaceAgainLater();
    static void ShowThoseWaitingFor(QWidget& owner);

    std::function<void(const QRect&)> rectListener_;
    QPointer<QWidget> keepActive_;
    // A rectangle given while hidden, placed again once the frame around the window is known.
    std::optional<QRect> pendingRect_;
    // What the last placement asked to keep in sight; placing again keeps it so.
    QRect inSight_;
    QSize decoration_; // the frame the window was last placed with
    std::optional<QRect> userRect_;
    // The user's rectangle before the window system's moves since the last room change.
    std::optional<std::optional<QRect>> beforeWindowSystem_;
    // The user's rectangle before the window system's moves since the last placement.
    std::optional<std::optional<QRect>> beforeAnswer_;
    // What a placement asked for: the window's corner and its client's size, the frame known or not.
    struct Placement {
        QPoint corner;
        QSize client;
        bool framed = false;
    };
    // Whether the window's corner is where `placement` put it as the window system reports it.
    bool CornerAnswers(const Placement& placement) const;
    // The last placements.
    static constexpr std::size_t kPlacementsRemembered = 8;
    std::vector<Placement> placements_;
    bool placing_ = false;
    bool awaitsMapPlace_ = false;
    static constexpr int kBesideRounds = 3;
    int besideRounds_ = 0;
    // Never answered back and forth for ever with a window manager that keeps its own place.
    static constexpr int kAnswerRounds = 3;
    int answerRounds_ = 0;
    bool keepKeys_ = false;
    bool placeAgain_ = false;
    // Asked to show while the owner was hidden.
    bool waitsForOwner_ = false;
    quint64 waitOrder_ = 0;
};

} // namespace platform
