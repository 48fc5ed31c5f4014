#pragma once
// Where a program's frame window stands and how large it is, decided from what happened to it,
// with no window in sight: the window feeds it events as values and does what it answers.
//
// The program places the window as it first shows it: its view at the size it asks for within
// the room (the room's owner, WindowRoom, says what the room is), centred where it asks, moved
// into the room where it was made outside it, or maximised. After that the window is the user's
// and the window manager's: the program sizes it again only while it is still at the size the
// program gave and the room changed (the frame the window manager gave differs from the one
// guessed, the screen changed), and centres it again only while it still stands where it was
// centred.
//
// The maximised state is asked of the window manager, never imitated: the window is given its
// normal rectangle (three quarters of the room each way, in its middle) before it shows, so that
// a window manager restores it there by itself, and a maximised window's geometry is never set.
// Only where nothing frames the window (no window manager) does the program give it the room. A
// window manager may map the window first and maximise it after, or answer a restore with its
// own rectangle, its size and its place apart: that rectangle is taken where the room holds it;
// only one beyond the room all round (the rectangle a window manager maximised the window to,
// kept with no answer of its own) is given the normal rectangle. Whatever comes after that answer
// (the user sizing the window) is kept. Every rectangle here is the window's own, its frame not
// included.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <variant>

#include "platform/ui/app/window_room.h"

namespace platform {

class FramePlacement {
public:
    // The program asks for its view's size: within the room (`withinRoom`: larger, the view
    // scrolls inside the room) or as it is.
    struct ClientAsked {
        QSize client;
        bool withinRoom = true;
        RoomFacts facts; // the room now, with what the window's bars take round the view
    };
    // The program asks for the window, at `geometry` now, to be centred on its screen's room.
    struct CentreAsked {
        QRect geometry;
        RoomFacts facts;
    };
    // The program asks for the maximised state.
    struct MaximiseAsked {
        RoomFacts facts;
    };
    // The window shows for the first time at `geometry`; `maximised`: in the maximised state asked.
    struct Shown {
        QRect geometry;
        bool maximised = false;
    };
    // The window was hidden: the room may change meanwhile, and it is placed again as it shows.
    struct Hidden {};
    // The room changed: the frame became known or changed (a frame still being built is none yet:
    // WindowRoom), the window went to another screen, or its room changed.
    struct RoomChanged {
        RoomFacts facts;
        QRect geometry; // the window's rectangle now
    };
    // The window's state as the window system reports it.
    struct StateChanged {
        bool maximised = false;
    };
    // The window system reports the window's rectangle: the window manager's answer or its own
    // move, or the user's moving or sizing.
    struct Reported {
        QRect geometry;
    };
    // The window took an answer: its rectangle now, as the program's layout made it.
    struct Took {
        QRect geometry;
    };
    using Event =
        std::variant<ClientAsked, CentreAsked, MaximiseAsked, Shown, Hidden, RoomChanged, StateChanged, Reported, Took>;

    // What the window is to do: its view sized (through its layout, which then reports what it
    // took), its rectangle set, and the maximised state asked, in that order.
    struct Answer {
        std::optional<QSize> client;
        std::optional<QRect> geometry;
        bool maximise = false;
    };

    // `facts`: the room as the window is made; `sizable`: false where the user cannot size the
    // window (a size other than the one given is then the window manager's, never the user's).
    explicit FramePlacement(const RoomFacts& facts = RoomFacts(), bool sizable = true);

    std::optional<Answer> Feed(const Event& event);

    void SetSizable(bool sizable) { sizable_ = sizable; }
    // Shown where it stands: in the maximised state asked, once the window manager maximised it
    // (or the room was given where nothing frames it). What is placed by the window's corners
    // (the tool windows' first places) waits for this.
    bool Placed() const { return shown_ && !awaitingMaximised_; }
    const RoomFacts& Facts() const { return facts_; }
    // The rectangle the window stands at as far as is known.
    const QRect& Geometry() const { return geometry_; }

    // Three quarters of the room each way, in its middle, the frame round it within it.
    static QRect NormalInRoom(const RoomFacts& facts);
    // `geometry` with its frame moved into the room, and shrunk to it where larger.
    static QRect IntoRoom(const QRect& geometry, const RoomFacts& facts);
    // `geometry` with its frame centred on the room; its frame's top left on the room where larger.
    static QRect Centred(const QRect& geometry, const RoomFacts& facts);

private:
    std::optional<Answer> OnClientAsked(const ClientAsked& asked);
    std::optional<Answer> OnMaximiseAsked(const MaximiseAsked& asked);
    std::optional<Answer> OnShown(const Shown& shown);
    std::optional<Answer> OnRoomChanged(const RoomChanged& changed);
    std::optional<Answer> OnStateChanged(const StateChanged& changed);
    std::optional<Answer> OnReported(const Reported& reported);
    std::optional<Answer> OnTook(const Took& took);
    // The room itself for a window the program maximised, once it is on the screen, where the
    // window system says no window manager runs: none maximises it.
    std::optional<Answer> RoomWithoutWindowManager();
    // The window manager's maximised rectangle seen: over the whole room.
    void SeeMaximised();
    // A centred window centred again where its frame stands above the room: its title bar out of
    // the user's reach is the window manager's doing, never the user's.
    std::optional<Answer> TitleBarBack();
    // The rectangle of a window restored from maximised judged; the normal one where it is none.
    std::optional<Answer> Restored(const QMargins& frame);

    RoomFacts facts_;
    bool sizable_ = true;
    QRect geometry_;
    // What the program asked for its view within the room, and the window's size that gave.
    std::optional<QSize> wanted_;
    QSize sized_;
    bool sizing_ = false;
    // Where the program centred the window, while it stands there.
    std::optional<QRect> centred_;
    // A re-fit waits for the layout's answer before it centres again.
    bool centreAfterTook_ = false;
    // The program asked for the maximised state and the room has not told yet whether a window
    // manager frames the window.
    bool maximiseAsked_ = false;
    bool awaitingMaximised_ = false;
    // The window's size as the maximised state was asked: the window manager's maximised one is
    // larger both ways.
    QSize unmaximisedSize_;
    bool maximisedOnce_ = false;
    bool seenMaximised_ = false;
    QMargins maximisedFrame_;
    bool maximised_ = false;
    // Restored from maximised: the window manager's rectangle is still to come.
    bool restoring_ = false;
    // Shown once (placed as it first showed), and shown now.
    bool shown_ = false;
    bool visible_ = false;
};

} // namespace platform
