/*
 * Keeps an object's top-left in level pixels and its extent while scroll bars and keys change
 * them. The constructor turns a stored centre in map pixels into a grid position, and OnKey passes
 * its unshifted moves to OnScroll, so both inputs share the same edge tests. Moves are whole
 * multiples of kStep, which keeps the position on the grid the constructor set. View and the
 * scroll getters derive their results from that state on each call.
 */
#include "propwright/placement/coordinate_placement.h"

#include "levels/level_header.h"

#include <algorithm>

using namespace library;
using namespace levels;

namespace propwright::placement {

CoordinatePlacement::CoordinatePlacement(const LevelHeader& level, int frameWidth, int frameHeight, int centreX,
                                         int centreY, int width, int height)
    : levelLeft_(level.left)
    , levelTop_(level.top)
    , levelWidth_(level.width * kStep)
    , levelHeight_(level.height * kStep)
    , frameWidth_(frameWidth)
    , frameHeight_(frameHeight)
    , halfWidth_(frameWidth / 2)
    , halfHeight_(frameHeight / 2)
    , width_(std::clamp(width, 0, kMostExtent))
    , height_(std::clamp(height, 0, kMostExtent))
{
    int left = centreX - halfWidth_, top = centreY - halfHeight_;
    // The test is against map pixel 0, not the level's corner, so a position can come out
    // negative: with level.left 4 and a 32-pixel sprite, centreX 40 leaves 24, and (24 - 64) / 16
    // * 16 gives -32.
    if (left <= 0)
        left = kStep * levelLeft_;
    if (top <= 0)
        top = kStep * levelTop_;
    // Toward zero, as the stored positions always snapped.
    x_ = (left - kStep * levelLeft_) / kStep * kStep;
    y_ = (top - kStep * levelTop_) / kStep * kStep;
}

void CoordinatePlacement::OnScroll(Axis axis, Scroll code, int thumb, int client)
{
    int& position = Position(axis);
    const bool roomForward = position + Frame(axis) < LevelExtent(axis);
    switch (code) {
    case Scroll::kLineBack:
        if (position > 0)
            position -= kStep;
        break;
    case Scroll::kLineForward:
        if (roomForward)
            position += kStep;
        break;
    case Scroll::kPageBack:
        if (position > 0)
            position -= kStep * std::min(position / kStep, client / kStep);
        break;
    case Scroll::kPageForward:
        if (roomForward) {
            // From 32 in a 160-pixel level with a 32-pixel frame and a client of 100, both terms
            // are 6 and the position becomes 128.
            const int n = std::min(client / kStep, (LevelExtent(axis) - position - Frame(axis)) / kStep);
            position += kStep * std::max(n, 0);
        }
        break;
    // The thumb counts as a change from the current scroll position: at 80, a thumb of 2 adds 16 *
    // (2 - 5) and gives 32. No bound is applied here.
    case Scroll::kThumbTrack: position += kStep * (thumb - ScrollPosition(axis)); break;
    case Scroll::kOther: break;
    }
}

bool CoordinatePlacement::OnKey(Key key, bool shift, int clientWidth, int clientHeight)
{
    switch (key) {
    case Key::kLeft: shift ? Shrink(width_) : OnScroll(Axis::kX, Scroll::kLineBack, 0, clientWidth); return true;
    case Key::kRight: shift ? Grow(width_) : OnScroll(Axis::kX, Scroll::kLineForward, 0, clientWidth); return true;
    case Key::kUp: shift ? Grow(height_) : OnScroll(Axis::kY, Scroll::kLineBack, 0, clientHeight); return true;
    case Key::kDown: shift ? Shrink(height_) : OnScroll(Axis::kY, Scroll::kLineForward, 0, clientHeight); return true;
    case Key::kPageUp:
        shift ? OnScroll(Axis::kX, Scroll::kPageBack, 0, clientWidth)
              : OnScroll(Axis::kY, Scroll::kPageBack, 0, clientHeight);
        return true;
    case Key::kPageDown:
        shift ? OnScroll(Axis::kX, Scroll::kPageForward, 0, clientWidth)
              : OnScroll(Axis::kY, Scroll::kPageForward, 0, clientHeight);
        return true;
    case Key::kPadPlus:
        Grow(width_);
        Grow(height_);
        return true;
    case Key::kPadMinus:
        Shrink(width_);
        Shrink(height_);
        return true;
    case Key::kOther: break;
    }
    return false;
}

int CoordinatePlacement::ScrollMax(Axis axis, int client) const
{
    const int tiles = LevelExtent(axis) / kStep;
    // On a bar whose thumb stops at max - page + 1, a 640-pixel level, 32-pixel frame and client
    // of 200 give 49 - 12 + 1 = 38, exactly (640 - 32) / 16.
    return (client - Frame(axis)) / kStep + tiles - 1;
}

int CoordinatePlacement::ScrollPosition(Axis axis) const
{
    const int position = Position(axis);
    return position > 0 ? position / kStep : 0;
}

Rect CoordinatePlacement::View(int clientWidth, int clientHeight) const
{
    const auto start = [](int position, int half, int client, int level) {
        // The far-edge case below may leave the grid or go negative: a 640-pixel level in a
        // 700-pixel client can start at -60.
        int first = (position + half - client / 2) / kStep * kStep;
        if (first < 0)
            first = 0;
        else if (first + client >= level)
            first = level - client;
        return first;
    };
    const int left = start(x_, halfWidth_, clientWidth, levelWidth_);
    const int top = start(y_, halfHeight_, clientHeight, levelHeight_);
    return Rect{left, top, left + clientWidth, top + clientHeight};
}

} // namespace propwright::placement
