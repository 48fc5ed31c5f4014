#pragma once
// A floating tool window (a palette, the radar) owned by the main frame: it stays above its
// owner (shown after it, and transient for it), closing it only hides it, it can be shown without
// taking the activation, it reports every move and resize of its rectangle (to be remembered in
// the settings), limits the size of its client area, and may hold a toolbar whose commands it
// answers itself. Where it stands
// is its placement's answer (tool_placement.h), which the window tells what happens to it and
// round it; a client larger than the room it is given scrolls.
#include <QRect>

#include <functional>

#include "platform/ui/app/command_window.h"
#include "platform/ui/app/tool_placement.h"
#include "platform/ui/app/tool_window_group.h"

namespace platform {

class ToolWindow : public CommandWindow, private ToolWindowGroup::Member {
    Q_OBJECT
public:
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
    // The client scrolls where the window's placement makes the window smaller than `client`
    // (a short room); the window is sized for all of it until it is placed.
    void ScrollClient(QSize client);

    // Shows the window and leaves the active window active.
    void ShowNoActivate();

    // Hides the window for a while (a drag): the windows shown meanwhile keep clear of its place.
    void HideForNow();
    // Given a place (a rectangle asked): until then the window shows where it may, and takes no
    // place from the others.
    bool HasPlace() const override { return hasPlace_; }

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
    QRect WindowRect() const override { return RoomOwner().FrameRect(); }
    // What of the window is to stay in sight where a tool window shown after it stands in front
    // of it: all of it, unless a window says less.
    virtual QRect KeptInSight() const { return WindowRect(); }
    // Asks for a rectangle: the window takes it, or the place on the screen nearest to it,
    // keeping clear of `inSight` too (what the window is about) where the room allows.
    void SetWindowRect(const QRect& rect, const QRect& inSight = QRect());
    // Asks for the client area at `rect`, the frame round it once the window manager gives one.
    void SetClientRect(const QRect& rect, const QRect& inSight = QRect());
    // Called with the rectangle to keep whenever it changes: the frame the window was placed in
    // from the one asked for, or the one the user moved or sized the window to; never one the
    // window was fitted to while the room is short (a smaller screen, another window or the
    // object in sight in the way).
    void SetRectListener(std::function<void(const QRect&)> listener) { rectListener_ = std::move(listener); }
    // The rectangle the user gave, which the window takes again as the room allows.
    QRect Wanted() const { return placement_.User().value_or(WindowRect()); }

protected:
    void PreCreateWindow(FrameStyle& style) override;
    // Hides the window; it is destroyed only with its owner.
    void OnClose() override;

    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    // The window came on the screen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What lies round the window now; the owner's scroll bars are watched from now on.
    ToolSurroundings Surroundings();
    // Gives the placement a rectangle, with what lies round the window now where it is shown.
    void Give(const ToolPlacement::Given& given);
    // Tells the placement what happened, and takes the rectangle it answers.
    void Feed(const ToolPlacement::Event& event);
    void Apply(const QRect& rect);
    // The frame known, else the one a window manager is taken to give.
    QMargins FrameMarginsGuess() const;
    // The window system moved or sized the window.
    void Reported(const QEvent& event);
    // The frame the window manager gives, once known.
    void FeedFrame();
    // Once the owner's layout has settled; one placement for all that changed meanwhile.
    void PlaceAgainLater() override;
    void UserActed() override;
    void ShowNow() override;

    ToolWindowGroup& group_;
    ToolPlacement placement_;
    std::function<void(const QRect&)> rectListener_;
    // Shown taking no keyboard, until it is on the screen.
    bool inputOff_ = false;
    bool keepKeys_ = false;
    bool placeAgain_ = false;
    // Being shown: what is asked now is where the window maps.
    bool showing_ = false;
    bool hasPlace_ = false;
};

} // namespace platform
