#include "platform/ui/app/tool_placement.h"

#include <algorithm>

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
    // only where no such place is, whole in front of the other tool windows, the bars and the
    // object still in sight.
    if (const std::optional<QRect> place = NearestFreePlace(whole, room, all)) {
        return *place;
    }
    if (const std::optional<QRect> cut = TallestFree(shape, tallest, least, room, all)) {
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
    return std::visit(Overloaded{
                          [&](const Given& given) { return OnGiven(given); },
                          [&](const Shown& shown) { return OnShown(shown); },
                          [&](const Hidden&) {
                              shown_ = false;
                              return std::optional<QRect>();
                          },
                          [&](const Around& changed) { return OnAround(changed); },
                          [&](const Framed& framed) { return OnFramed(framed); },
                          [&](const Reported& reported) { return OnReported(reported); },
                          [&](const Acted&) {
                              acted_ = true;
                              return std::optional<QRect>();
                          },
                      },
                      event);
}

std::optional<QRect> ToolPlacement::OnGiven(const Given& given)
{
    user_ = given.rect;
    beforeMoves_.reset();
    inSight_ = given.inSight;
    client_ = given.client;
    if (client_ && framed_) {
        user_ = user_->marginsAdded(frame_);
        client_ = false;
    }
    rounds_ = 0;
    if (shown_) {
        return Again();
    }
    // Placed once shown, where its room and the windows beside it are known; meanwhile it keeps
    // the rectangle, so that the window manager maps it there.
    Ask(given.rect);
    return given.rect;
}

std::optional<QRect> ToolPlacement::OnShown(const Shown& shown)
{
    shown_ = true;
    around_ = shown.around;
    rounds_ = 0;
    return Again();
}

std::optional<QRect> ToolPlacement::OnFramed(const Framed& framed)
{
    if (framed_ && framed.frame == frame_) {
        return std::nullopt;
    }
    frame_ = framed.frame;
    framed_ = true;
    if (client_ && user_) {
        user_ = user_->marginsAdded(frame_);
        client_ = false;
    }
    rounds_ = 0;
    return Again();
}

std::optional<QRect> ToolPlacement::OnReported(const Reported& reported)
{
    const std::optional<QRect> before = reported_;
    reported_ = reported.rect;
    if (!shown_ || !user_) {
        return std::nullopt;
    }
    const bool moved = !before || before->topLeft() != reported.rect.topLeft();
    const bool sized = !before || before->size() != reported.rect.size();
    if (!moved && !sized) {
        return std::nullopt;
    }
    // Until the user first clicks or types in the program the window manager is still mapping and
    // framing the program's windows: an answer to a placement asked before the frame was known
    // comes after the one asked with it, and a window is reported for a moment where it never
    // stood. While the room is short of the user's rectangle, it keeps the window in the room.
    const bool byUser = framed_ && acted_ && around_.room.contains(*user_) &&
        ((moved && !CornerAnswers(reported.rect)) || (sized && !SizeAnswers(reported.rect)));
    if (byUser) {
        if (!beforeMoves_) {
            beforeMoves_ = user_;
        }
        // Moved by the user, the window keeps the size the user gave, not one fitted to a short room.
        user_ = sized ? reported.rect : QRect(reported.rect.topLeft(), user_->size());
        inSight_ = QRect();
        rounds_ = 0;
        asks_.clear();
        return Again();
    }
    // A late answer to an older placement, or the window manager's own place: put back where the
    // latest placement asked.
    if (placed_ && reported.rect != *placed_ && ++rounds_ <= kAnswerRounds) {
        Ask(*placed_);
        return placed_;
    }
    return std::nullopt;
}

std::optional<QRect> ToolPlacement::OnAround(const Around& changed)
{
    // A window manager moves the windows a smaller screen leaves out into it, sometimes before the
    // program knows the screen's new size: that place was the room's, not the user's.
    if (changed.around.room != around_.room) {
        if (beforeMoves_ && user_ && !changed.around.room.contains(*beforeMoves_)) {
            user_ = beforeMoves_;
        }
        beforeMoves_.reset();
    }
    around_ = changed.around;
    rounds_ = 0;
    return Again();
}

std::optional<QRect> ToolPlacement::Again()
{
    if (!shown_ || !user_) {
        return std::nullopt;
    }
    const QRect place = Place(*user_, around_, inSight_, frame_);
    placed_ = place;
    Ask(place);
    return place;
}

void ToolPlacement::Ask(const QRect& rect)
{
    if (asks_.size() >= kAsksKept) {
        asks_.erase(asks_.begin());
    }
    asks_.push_back({rect, frame_});
}

bool ToolPlacement::CornerAnswers(const QRect& rect) const
{
    // The window manager puts the frame's corner where it was asked, or the window's (the frame's
    // corner less its edges), the frame known or not when it was asked.
    const QPoint edges(frame_.left(), frame_.top());
    return std::any_of(asks_.begin(), asks_.end(), [&](const Asked& asked) {
        const QPoint corner = asked.rect.topLeft();
        return rect.topLeft() == corner ||
            rect.topLeft() + edges == corner + QPoint(asked.frame.left(), asked.frame.top());
    });
}

bool ToolPlacement::SizeAnswers(const QRect& rect) const
{
    const QSize client = rect.size() - Edges(frame_);
    return std::any_of(asks_.begin(), asks_.end(), [&](const Asked& asked) {
        return rect.size() == asked.rect.size() || client == asked.rect.size() - Edges(asked.frame);
    });
}

} // namespace platform
