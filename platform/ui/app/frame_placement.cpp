#include "platform/ui/app/frame_placement.h"

#include <algorithm>

#include "platform/ui/layout/room_fit.h"

namespace platform {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

} // namespace

FramePlacement::FramePlacement(const RoomFacts& facts, bool sizable) : facts_(facts), sizable_(sizable)
{
}

QRect FramePlacement::NormalInRoom(const RoomFacts& facts)
{
    QRect normal(QPoint(), facts.screen.size() * 3 / 4);
    normal.moveCenter(facts.screen.center());
    return normal.marginsRemoved(facts.Frame());
}

QRect FramePlacement::IntoRoom(const QRect& geometry, const RoomFacts& facts)
{
    const QMargins frame = facts.Frame();
    const QRect outer = geometry.marginsAdded(frame);
    const QRect fitted = FitIntoRoom(outer, facts.screen);
    return fitted == outer ? geometry : fitted.marginsRemoved(frame);
}

QRect FramePlacement::Centred(const QRect& geometry, const RoomFacts& facts)
{
    const QMargins frame = facts.Frame();
    const QRect& room = facts.screen;
    if (room.isEmpty()) {
        return geometry;
    }
    QRect outer = geometry.marginsAdded(frame);
    outer.moveCenter(room.center());
    outer.moveTopLeft(QPoint(std::max(outer.left(), room.left()), std::max(outer.top(), room.top())));
    return outer.marginsRemoved(frame);
}

std::optional<FramePlacement::Answer> FramePlacement::Feed(const Event& event)
{
    return std::visit(Overloaded{
                          [&](const ClientAsked& asked) { return OnClientAsked(asked); },
                          [&](const CentreAsked& asked) {
                              facts_ = asked.facts;
                              geometry_ = asked.geometry;
                              centred_ = Centred(geometry_, facts_);
                              return std::optional<Answer>(Answer{std::nullopt, *centred_, false});
                          },
                          [&](const MaximiseAsked& asked) { return OnMaximiseAsked(asked); },
                          [&](const Shown& shown) { return OnShown(shown); },
                          [&](const Hidden&) {
                              visible_ = false;
                              return std::optional<Answer>();
                          },
                          [&](const RoomChanged& changed) { return OnRoomChanged(changed); },
                          [&](const StateChanged& changed) { return OnStateChanged(changed); },
                          [&](const Reported& reported) { return OnReported(reported); },
                          [&](const Took& took) { return OnTook(took); },
                      },
                      event);
}

std::optional<FramePlacement::Answer> FramePlacement::OnClientAsked(const ClientAsked& asked)
{
    facts_ = asked.facts;
    if (!asked.withinRoom) {
        wanted_.reset();
        return Answer{asked.client, std::nullopt, false};
    }
    wanted_ = asked.client;
    sizing_ = true;
    return Answer{asked.client.boundedTo(facts_.Client()), std::nullopt, false};
}

std::optional<FramePlacement::Answer> FramePlacement::OnMaximiseAsked(const MaximiseAsked& asked)
{
    facts_ = asked.facts;
    maximisedOnce_ = true;
    awaitingMaximised_ = true;
    if (!shown_) {
        // The rectangle a window manager restores it to by itself.
        maximiseAsked_ = true;
        const QRect normal = NormalInRoom(facts_);
        unmaximisedSize_ = normal.size();
        return Answer{std::nullopt, normal, true};
    }
    unmaximisedSize_ = geometry_.size();
    // Shown, its rectangle is the window manager's; without one the room is given below.
    maximiseAsked_ = true;
    if (std::optional<Answer> room = RoomWithoutWindowManager()) {
        return room;
    }
    return Answer{std::nullopt, std::nullopt, true};
}

std::optional<FramePlacement::Answer> FramePlacement::RoomWithoutWindowManager()
{
    if (!maximiseAsked_ || !visible_ || !facts_.frame) {
        return std::nullopt;
    }
    maximiseAsked_ = false;
    if (facts_.windowManager) {
        return std::nullopt;
    }
    awaitingMaximised_ = false;
    if (facts_.screen.isEmpty() || geometry_ == facts_.screen) {
        return std::nullopt;
    }
    return Answer{std::nullopt, facts_.screen, true};
}

void FramePlacement::SeeMaximised()
{
    // The frame it had then is kept: a restore's frame may come before the restore is reported.
    // Asked for, it is maximised once it grew both ways and the room holds the window (its size may
    // come before its place): the window manager may keep room the program never heard of (a
    // toolkit that connected while the window manager stated its room keeps the whole screen as the
    // room), and the tool windows placed by its corners wait for it.
    if (seenMaximised_ || !maximised_ || !facts_.frame || facts_.screen.isEmpty()) {
        return;
    }
    const bool grown = awaitingMaximised_ && geometry_.width() > unmaximisedSize_.width() &&
        geometry_.height() > unmaximisedSize_.height() && facts_.screen.contains(geometry_);
    if (grown || geometry_.marginsAdded(*facts_.frame).contains(facts_.screen)) {
        awaitingMaximised_ = false;
        seenMaximised_ = true;
        maximisedFrame_ = *facts_.frame;
    }
}

std::optional<FramePlacement::Answer> FramePlacement::OnShown(const Shown& shown)
{
    const bool first = !shown_;
    shown_ = true;
    visible_ = true;
    geometry_ = shown.geometry;
    if (first && awaitingMaximised_) {
        // As its layout allowed the rectangle given: nothing the window manager answered yet.
        unmaximisedSize_ = unmaximisedSize_.expandedTo(geometry_.size());
    }
    maximised_ = shown.maximised;
    if (std::optional<Answer> room = RoomWithoutWindowManager()) {
        return room;
    }
    if (!first || maximised_ || maximiseAsked_) {
        return std::nullopt;
    }
    // On the screen within the room, whatever place it was made at, so that no window manager
    // finds it off the screen and keeps it there.
    const QRect into = IntoRoom(geometry_, facts_);
    if (into == geometry_) {
        return std::nullopt;
    }
    return Answer{std::nullopt, into, false};
}

std::optional<FramePlacement::Answer> FramePlacement::OnRoomChanged(const RoomChanged& changed)
{
    facts_ = changed.facts;
    geometry_ = changed.geometry;
    if (std::optional<Answer> room = RoomWithoutWindowManager()) {
        return room;
    }
    SeeMaximised();
    // Sized again below, a centred window is centred again once its layout took the size.
    std::optional<Answer> back = TitleBarBack();
    if (!visible_ || maximised_ || maximiseAsked_ || !wanted_) {
        return back;
    }
    // Only a window still at the size it was given: one the user sized is left as it is. A window
    // the user cannot size at another size has the window manager's answer to an older one.
    if (sizable_ && geometry_.size() != sized_) {
        return back;
    }
    sizing_ = true;
    centreAfterTook_ = centred_.has_value();
    return Answer{wanted_->boundedTo(facts_.Client()), std::nullopt, false};
}

std::optional<FramePlacement::Answer> FramePlacement::OnStateChanged(const StateChanged& changed)
{
    const bool was = maximised_;
    maximised_ = changed.maximised;
    if (maximised_) {
        restoring_ = false;
        SeeMaximised();
        return std::nullopt;
    }
    // Restored from the maximised state the window manager gave: a window manager that maps a
    // window first and maximises it after reports it not maximised on the way, which is none.
    restoring_ = was && seenMaximised_ && maximisedOnce_;
    seenMaximised_ = false;
    // A window manager may keep the rectangle it maximised the window to, and report none: judged
    // with the frame it had then (the restored window's frame may come first).
    return restoring_ ? Restored(maximisedFrame_) : std::nullopt;
}

std::optional<FramePlacement::Answer> FramePlacement::OnReported(const Reported& reported)
{
    geometry_ = reported.geometry;
    SeeMaximised();
    if (!visible_ || maximised_ || !facts_.frame) {
        // Before the frame came round it the window manager is still mapping the window.
        return std::nullopt;
    }
    const QMargins frame = *facts_.frame;
    if (std::optional<Answer> back = TitleBarBack()) {
        return back;
    }
    if (centred_) {
        // The window manager puts the window where it was asked, or its frame's corner there; any
        // other place is the user's.
        const QPoint asked = centred_->topLeft();
        const QPoint at = reported.geometry.topLeft();
        if (at != asked && at != asked + QPoint(frame.left(), frame.top())) {
            centred_.reset();
        }
    }
    return restoring_ ? Restored(frame) : std::nullopt;
}

std::optional<FramePlacement::Answer> FramePlacement::TitleBarBack()
{
    // While it maps the window, openbox may stand it with its view at the screen's corner and its
    // title bar above it, a place never asked for.
    if (!centred_ || !visible_ || maximised_ || maximiseAsked_ || restoring_ || !facts_.frame ||
        facts_.screen.isEmpty() || geometry_.marginsAdded(*facts_.frame).top() >= facts_.screen.top()) {
        return std::nullopt;
    }
    centred_ = Centred(geometry_, facts_);
    if (*centred_ == geometry_) {
        return std::nullopt;
    }
    return Answer{std::nullopt, *centred_, false};
}

std::optional<FramePlacement::Answer> FramePlacement::Restored(const QMargins& frame)
{
    // The window manager's rectangle after a restore, its size and its place perhaps apart: one
    // the room holds is the one taken; one beyond the room all round is none (the rectangle it
    // maximised the window to, its frame beyond the screen's edges); the room itself or one
    // between may be on its way.
    const QRect& room = facts_.screen;
    const QRect framed = geometry_.marginsAdded(frame);
    if (framed == room) {
        return std::nullopt;
    }
    if (room.isEmpty() || room.contains(framed)) {
        restoring_ = false;
        return std::nullopt;
    }
    if (framed.left() < room.left() && framed.top() < room.top() && framed.right() > room.right() &&
        framed.bottom() > room.bottom()) {
        restoring_ = false;
        return Answer{std::nullopt, NormalInRoom(facts_), false};
    }
    return std::nullopt;
}

std::optional<FramePlacement::Answer> FramePlacement::OnTook(const Took& took)
{
    geometry_ = took.geometry;
    if (sizing_) {
        sizing_ = false;
        sized_ = geometry_.size();
    }
    if (!centreAfterTook_) {
        return std::nullopt;
    }
    centreAfterTook_ = false;
    // The window manager may still be placing it: a centred window is centred again at its size.
    if (!centred_) {
        return std::nullopt;
    }
    const QRect centred = Centred(geometry_, facts_);
    centred_ = centred;
    if (centred == geometry_) {
        return std::nullopt;
    }
    return Answer{std::nullopt, centred, false};
}

} // namespace platform
