#include "platform/ui/app/tool_placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/ui/app/window_placement.h"

namespace platform {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

std::vector<QRect> Joined(std::vector<QRect> rects, const std::vector<QRect>& more)
{
    rects.insert(rects.end(), more.begin(), more.end());
    std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
    return rects;
}

QSize Edges(const QMargins& frame)
{
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

// The tallest window of `shape`'s heights from `from` down to `least` that has a free place in
// `room`, at the place nearest to where it was asked.
std::optional<QRect> TallestFree(const auto& shape, int from, int least, const QRect& room,
                                 const std::vector<QRect>& taken)
{
    constexpr int kStep = 8;
    for (int height = from; height >= least; height = height == least ? least - 1 : std::max(height - kStep, least)) {
        if (const std::optional<QRect> place = NearestFreePlace(shape(height), room, taken)) {
            // The step may have passed over a taller one.
            std::optional<QRect> best = place;
            for (int taller = height + 1; taller < std::min(height + kStep, from + 1); ++taller) {
                if (const std::optional<QRect> more = NearestFreePlace(shape(taller), room, taken)) {
                    best = more;
                } else {
                    break;
                }
            }
            return best;
        }
    }
    return std::nullopt;
}

} // namespace

QRect ToolPlacement::Place(const QRect& wanted, const ToolSurroundings& around, const QRect& inSight,
                           const QMargins& frame)
{
    const QSize most = around.most.isEmpty() ? QSize() : around.most + Edges(frame);
    const QSize leastSize = around.least + Edges(frame);
    QSize size = wanted.size();
    if (!most.isEmpty()) {
        size = size.boundedTo(most);
    }
    size = size.expandedTo(leastSize);
    const QRect& room = around.room;
    if (room.isEmpty()) {
        return QRect(wanted.topLeft(), size);
    }
    // Cut shorter than it is, what the window holds scrolls down: a scroll bar's width more keeps
    // it from scrolling across too.
    const auto shape = [&](int height) {
        int width = size.width() + (height < size.height() ? around.scrollBar : 0);
        if (!most.isEmpty()) {
            width = std::min(width, std::max(most.width(), size.width()));
        }
        return FitIntoRoom(QRect(wanted.topLeft(), QSize(width, height)), room);
    };
    const int tallest = std::min(size.height(), room.height());
    const int least = std::min(std::max(leastSize.height(), 1), tallest);
    const QRect whole = shape(tallest);

    const std::vector<QRect> bars = Joined(around.bars, {});
    const std::vector<QRect> sight = Joined(bars, {inSight});
    const std::vector<QRect> all = Joined(sight, around.others);
    // Whole and clear of everything; else shorter, scrolling down, clear of everything still;
    // only where no such place is, whole in front of the other tool windows, the bars, the object
    // and what of those windows is to stay in sight (else shorter) still in sight.
    if (const std::optional<QRect> place = NearestFreePlace(whole, room, all)) {
        return *place;
    }
    if (const std::optional<QRect> cut = TallestFree(shape, tallest, least, room, all)) {
        return *cut;
    }
    const std::vector<QRect> kept = Joined(sight, around.othersKept);
    if (const std::optional<QRect> place = NearestFreePlace(whole, room, kept)) {
        return *place;
    }
    if (const std::optional<QRect> cut = TallestFree(shape, tallest, least, room, kept)) {
        return *cut;
    }
    if (const std::optional<QRect> place = NearestFreePlace(whole, room, sight)) {
        return *place;
    }
    if (const std::optional<QRect> cut = TallestFree(shape, tallest, least, room, sight)) {
        return *cut;
    }
    if (const std::optional<QRect> place = NearestFreePlace(whole, room, bars)) {
        return *place;
    }
    if (const std::optional<QRect> place = TallestFree(shape, tallest, least, room, bars)) {
        return *place;
    }
    return whole;
}

std::optional<QRect> ToolPlacement::Feed(const Event& event)
{
    const std::optional<QRect> user = user_, before = beforeMoves_;
    const std::optional<QRect> place = Take(event);
    if (beforeMoves_ && !before) {
        keptBeforeMoves_ = kept_;
    }
    // Given anew, or moved by the user: that rectangle, until the window stands placed from it;
    // moves a smaller room made, taken back, take back what was kept before them.
    if (user_ != user) {
        kept_ = before && !beforeMoves_ && user_ == before ? keptBeforeMoves_ : user_;
    }
    if (StandsAsGiven()) {
        kept_ = placed_;
    }
    return place;
}

std::optional<QRect> ToolPlacement::Take(const Event& event)
{
    return std::visit(Overloaded{
                          [&](const Given& given) { return OnGiven(given); },
                          [&](const Shown& shown) { return OnShown(shown); },
                          [&](const Hidden&) {
                              phase_ = FirstShowingOver() ? Phase::kHidden : Phase::kUnshown;
                              return std::optional<QRect>();
                          },
                          [&](const Around& changed) { return OnAround(changed); },
                          [&](const Framed& framed) { return OnFramed(framed); },
                          [&](const Reported& reported) { return OnReported(reported); },
                          [&](const Acted&) {
                              acted_ = true;
                              return std::optional<QRect>();
                          },
                          [&](const Exposed&) {
                              if (phase_ == Phase::kFirstMapping) {
                                  phase_ = Phase::kFirstShowing;
                              } else if (phase_ == Phase::kMapping) {
                                  phase_ = Phase::kShown;
                              }
                              return std::optional<QRect>();
                          },
                      },
                      event);
}

std::optional<QRect> ToolPlacement::OnGiven(const Given& given)
{
    // A client's rectangle takes the frame round it, the one known now, else the one expected.
    if (given.client && !framed_) {
        frame_ = given.frame;
    }
    const QRect rect = given.client ? given.rect.marginsAdded(frame_) : given.rect;
    if (given.inSight != inSight_) {
        inSightBefore_ = inSight_;
    }
    inSight_ = given.inSight;
    rounds_ = 0;
    // The rectangle it has, given again with another object to keep in sight (a pick): it stays
    // where it stands, unless that is over the object, hidden too (it stands there again as it
    // shows). Given again hidden with nothing to keep in sight, it is placed from it as it shows.
    if (placed_ && user_ && !given.client && rect == *user_) {
        if (!IsShown()) {
            standing_ = standing_ && !inSight_.isEmpty();
            return std::nullopt;
        }
        return standing_ && Displaced(*placed_) ? Aside() : std::nullopt;
    }
    user_ = rect;
    client_ = given.client ? std::optional<QRect>(given.rect) : std::nullopt;
    beforeMoves_.reset();
    standing_ = false;
    fitted_ = false;
    roomFitted_ = false;
    roomPlaced_ = false;
    if (IsShown()) {
        return Again();
    }
    // Placed once shown, where its room and the windows beside it are known; meanwhile it keeps
    // the rectangle, so that the window manager maps it there.
    return Ask(rect);
}

std::optional<QRect> ToolPlacement::OnShown(const Shown& shown)
{
    phase_ = FirstShowingOver() ? Phase::kMapping : Phase::kFirstMapping;
    around_ = shown.around;
    rounds_ = 0;
    if (!user_) {
        return std::nullopt;
    }
    // Shown again (after a drag, a pick, or by the user): where it stood, or the least away from
    // there that brings the object in sight.
    if (standing_ && placed_) {
        return Displaced(*placed_) ? Aside() : Ask(*placed_);
    }
    return Again();
}

std::optional<QRect> ToolPlacement::OnFramed(const Framed& framed)
{
    if (framed_ && framed.frame == frame_) {
        return std::nullopt;
    }
    frame_ = framed.frame;
    framed_ = true;
    rounds_ = 0;
    // A window given by its client keeps the client's size whatever frame comes round it (a frame
    // known as none at first, then another: the frame is never counted as the client).
    if (client_) {
        user_ = client_->marginsAdded(frame_);
        if (IsShown() && standing_) {
            return Again();
        }
    }
    // The first showing ends with a placement that knows the frame; a frame that changes while
    // the program starts (one first known as none, then the window manager's) is taken in too,
    // and after that moves nothing.
    if (IsShown() && (!FirstShowingOver() || (!acted_ && standing_))) {
        return Again();
    }
    return std::nullopt;
}

std::optional<QRect> ToolPlacement::OnReported(const Reported& reported)
{
    const QRect& rect = reported.rect;
    if (!IsShown() || !user_ || !placed_) {
        return std::nullopt;
    }
    if (rect == *placed_) {
        rounds_ = 0;
        return std::nullopt;
    }
    // An answer off by the frame's edges, what is reported while the window is mapped or framed
    // (its first showing not over, shown again and not on the screen yet, or a size that counts
    // the frame's sides in or out of one asked: the frame being put round it), or the window
    // manager's push while the room is short of the user's rectangle: asked again where the
    // placement stands.
    if (AnswersAPlacement(rect) || phase_ != Phase::kShown || BeingFramed(rect) || !around_.room.contains(*user_)) {
        if (++rounds_ <= kAnswerRounds) {
            return Ask(*placed_);
        }
        return std::nullopt;
    }
    // Moved or sized by someone other than the program (the user, a pager, the window manager):
    // the window stands there. Moved, it keeps the size the user gave, not one fitted to a short
    // room.
    client_.reset();
    if (!beforeMoves_) {
        beforeMoves_ = user_;
    }
    const bool sized = rect.size() != placed_->size();
    user_ = sized || !fitted_ ? rect : QRect(rect.topLeft(), user_->size());
    fitted_ = *user_ != rect;
    roomFitted_ = false;
    roomPlaced_ = false;
    placed_ = rect;
    inSight_ = QRect();
    asks_.clear();
    rounds_ = 0;
    return std::nullopt;
}

std::optional<QRect> ToolPlacement::OnAround(const Around& changed)
{
    const bool roomChanged = changed.around.room != around_.room;
    // A window manager moves the windows a smaller screen leaves out into it, sometimes before the
    // program knows the screen's new size: that place was the room's, not the user's.
    if (roomChanged) {
        if (beforeMoves_ && user_ && !changed.around.room.contains(*beforeMoves_)) {
            user_ = beforeMoves_;
            roomFitted_ = true;
        }
        beforeMoves_.reset();
    }
    around_ = changed.around;
    rounds_ = 0;
    if (!IsShown() || !standing_ || !placed_) {
        return std::nullopt;
    }
    // The program still starting: placed clear of the owner's bars as they come to lie.
    if (!acted_) {
        return Again();
    }
    // Placed by a room that changed, it keeps clear of the windows fitted before it as they move,
    // and of the owner's bars as the owner is laid out in the new room after it.
    if (!roomChanged) {
        const auto over = [&](const std::vector<QRect>& rects) {
            return std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.intersects(*placed_); });
        };
        return (roomFitted_ || roomPlaced_) && (over(around_.others) || over(around_.bars)) ? Again() : std::nullopt;
    }
    // The room shrank past the window, or holds again what it was fitted down from.
    if (!around_.room.contains(*placed_) || fitted_ || roomFitted_) {
        const std::optional<QRect> place = Again();
        roomFitted_ = place && place != user_;
        roomPlaced_ = true;
        return place;
    }
    return std::nullopt;
}

bool ToolPlacement::StandsAsGiven() const
{
    if (!FirstShowingOver() || !placed_ || !user_ || roomFitted_) {
        return false;
    }
    // The user's rectangle at the size the window takes (its least or largest, the frame known),
    // in a room that holds it, moved clear of what lies round it as it may be.
    ToolSurroundings unbounded;
    unbounded.least = around_.least;
    unbounded.most = around_.most;
    const QRect whole = Place(*user_, unbounded, QRect(), frame_);
    return (around_.room.isEmpty() || around_.room.contains(whole)) && placed_->size() == whole.size();
}

std::optional<QRect> ToolPlacement::Again(const std::optional<QRect>& from)
{
    if (!IsShown() || !user_) {
        return std::nullopt;
    }
    standing_ = true;
    // Placed with the frame known: the first showing is over.
    if (framed_ && phase_ == Phase::kFirstMapping) {
        phase_ = Phase::kMapping;
    } else if (framed_ && phase_ == Phase::kFirstShowing) {
        phase_ = Phase::kShown;
    }
    const QRect place = Place(from.value_or(*user_), around_, inSight_, frame_);
    fitted_ = place.width() < user_->width() || place.height() < user_->height();
    return Ask(place);
}

std::optional<QRect> ToolPlacement::Ask(const QRect& rect)
{
    if (asks_.size() >= kAsksKept) {
        asks_.erase(asks_.begin());
    }
    asks_.push_back({rect, frame_});
    placed_ = rect;
    return rect;
}

std::optional<QRect> ToolPlacement::Aside()
{
    // Out of the room, it goes back into it from the user's rectangle, as at any change of room.
    if (!IsShown() || !user_ || !placed_ || (!around_.room.isEmpty() && !around_.room.contains(*placed_))) {
        return Again();
    }
    // Over the object: the nearest place clear of it, at the user's size, never onto the object
    // kept in sight before (where the user looked a moment ago).
    const ToolSurroundings around = around_;
    if (!inSightBefore_.isEmpty()) {
        around_.others.push_back(inSightBefore_);
        around_.othersKept.push_back(inSightBefore_);
    }
    const std::optional<QRect> place = Again(QRect(placed_->topLeft(), user_->size()));
    around_ = around;
    return place;
}

bool ToolPlacement::Displaced(const QRect& rect) const
{
    return (!around_.room.isEmpty() && !around_.room.contains(rect)) ||
        (!inSight_.isEmpty() && rect.intersects(inSight_));
}

bool ToolPlacement::BeingFramed(const QRect& rect) const
{
    if (placed_ && rect.size() == placed_->size()) {
        return false;
    }
    // Each way on its own: a window manager may count the frame into one way of the size only, and
    // one side of the frame only (openbox its bottom edge, as it puts the frame round a window).
    const QSize sides = Edges(frame_);
    const auto near = [](int size, int asked, int side, int otherSide) {
        const int off = std::abs(size - asked);
        return off == 0 || off == side || off == otherSide || off == side + otherSide;
    };
    return std::any_of(asks_.begin(), asks_.end(), [&](const Asked& asked) {
        const QSize asks = asked.rect.size();
        const QSize unframed = asks - Edges(asked.frame) + sides;
        return (near(rect.width(), asks.width(), frame_.left(), frame_.right()) || rect.width() == unframed.width()) &&
            (near(rect.height(), asks.height(), frame_.top(), frame_.bottom()) || rect.height() == unframed.height());
    });
}

bool ToolPlacement::AnswersAPlacement(const QRect& rect) const
{
    const QPoint edges(frame_.left(), frame_.top());
    const QSize sides = Edges(frame_);
    // A window manager may carry out a move and a size one after the other: the corner of one
    // placement and the size of another are an answer too.
    bool corner = false, size = false;
    for (const Asked& asked : asks_) {
        // The frame's corner where the window's was asked (the frame known then or not), or the
        // window's a frame's edges up and left of it, once or twice.
        const QPoint then(asked.frame.left(), asked.frame.top());
        const QPoint at = asked.rect.topLeft();
        const std::array corners{at, at - edges, at - 2 * edges, at + edges, at + then - edges};
        const QSize asks = asked.rect.size();
        const std::array sizes{asks, asks - sides, asks + sides, asks - Edges(asked.frame) + sides};
        corner = corner || std::find(corners.begin(), corners.end(), rect.topLeft()) != corners.end();
        size = size || std::find(sizes.begin(), sizes.end(), rect.size()) != sizes.end();
    }
    return corner && size;
}

} // namespace platform
