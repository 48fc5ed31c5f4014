/*
 * Turns mouse positions into a rubber band, a shift of dragged content or an autoscroll step. A
 * band keeps an anchor and a moving corner, content keeps a drag point; both kinds of drag share
 * the axis lock, which starting either one frees. StartBand comes before MoveBand, and StartDrag
 * before LockAxis and Drag, because the later calls measure from the stored points.
 */
#include "editor/model/drag_tracker.h"

#include "editor/model/map_tile.h"
#include "editor/model/selected_object.h"

#include <cstdlib>

using namespace library;

namespace editor::model {

namespace {

// Drops the part below a whole tile, toward zero: 16 gives 0, 17 gives 16, 40 gives 32 and -40
// gives -32.
int SnapDelta(int delta)
{
    return std::abs(delta) > kTileSize ? delta / kTileSize * kTileSize : 0;
}

} // namespace

int SnapToTile(int pixel)
{
    return pixel / kTileSize * kTileSize;
}

Rect ClampRectToMap(Rect r)
{
    // The border is left out of the test, so a selection flush with the map's edge, whose stored
    // left is -1, is not pushed inward.
    r = Deflated(r);
    auto shift = [](int32_t& low, int32_t& high, int by) {
        low += by;
        high += by;
    };
    if (r.left < 0)
        shift(r.left, r.right, -r.left);
    if (r.top < 0)
        shift(r.top, r.bottom, -r.top);
    // The far edges come last and win: a rectangle larger than the map ends flush right and bottom
    // and sticks out at the left and top.
    if (r.bottom > kMapPixels)
        shift(r.top, r.bottom, kMapPixels - r.bottom);
    if (r.right > kMapPixels)
        shift(r.left, r.right, kMapPixels - r.right);
    return Inflated(r);
}

void DragTracker::StartBand(int x, int y)
{
    anchorX_ = SnapToTile(x);
    anchorY_ = SnapToTile(y);
    cornerX_ = anchorX_ + kTileSize;
    cornerY_ = anchorY_ + kTileSize;
    lock_ = kFree;
}

void DragTracker::MoveBand(int x, int y, bool keepSize)
{
    const int newX = SnapToTile(x), newY = SnapToTile(y);
    if (keepSize) {
        // The anchor takes the corner's step, so this must run before the corner is overwritten.
        anchorX_ += newX - cornerX_;
        anchorY_ += newY - cornerY_;
    }
    cornerX_ = newX;
    cornerY_ = newY;
    // Keeps the band from vanishing on its anchor: with the anchor at (32, 32), a move to (40, 40)
    // snaps onto it and the corner becomes (48, 48).
    if (cornerX_ == anchorX_ && cornerY_ == anchorY_) {
        cornerX_ = anchorX_ + kTileSize;
        cornerY_ = anchorY_ + kTileSize;
    }
}

void DragTracker::ShiftAnchor(int dx, int dy)
{
    anchorX_ += dx;
    anchorY_ += dy;
}

void DragTracker::ShiftDrag(int dx, int dy)
{
    dragX_ += dx;
    dragY_ += dy;
}

Rect DragTracker::Band() const
{
    return {std::min(anchorX_, cornerX_), std::min(anchorY_, cornerY_), std::max(anchorX_, cornerX_),
            std::max(anchorY_, cornerY_)};
}

void DragTracker::StartDrag(int x, int y)
{
    dragX_ = x;
    dragY_ = y;
    lock_ = kFree;
}

void DragTracker::LockAxis(int x, int y)
{
    // A lock once taken holds for the rest of the drag, even if the mouse turns the other way;
    // equal distances leave it open.
    if (lock_ != kFree)
        return;
    const int across = std::abs(x - dragX_), down = std::abs(y - dragY_);
    if (across > down)
        lock_ = kHorizontal;
    else if (down > across)
        lock_ = kVertical;
}

bool DragTracker::Drag(int x, int y, bool snap, Rect& rect)
{
    int dx = x - dragX_, dy = y - dragY_;
    if (snap) {
        dx = SnapDelta(dx);
        dy = SnapDelta(dy);
    }
    bool moved = false;
    // A locked axis leaves its drag coordinate behind, so the distance held back is made up in one
    // move if the lock is lifted.
    if (dx != 0 && lock_ != kVertical) {
        rect.left += dx;
        rect.right += dx;
        // From 100 to 140 with snap, the content moves 32 and the drag point stops at 132; a next
        // move to 150 then measures 18 and moves 16.
        dragX_ += dx;
        moved = true;
    }
    if (dy != 0 && lock_ != kHorizontal) {
        rect.top += dy;
        rect.bottom += dy;
        dragY_ += dy;
        moved = true;
    }
    return moved;
}

void DragTracker::Reset()
{
    *this = DragTracker();
}

ScrollZone ZoneOf(int clientWidth, int clientHeight, int x, int y)
{
    if (x < 0 || y < 0 || x >= clientWidth || y >= clientHeight)
        return ScrollZone::kOutside;
    if (x < kTileSize || y < kTileSize || x >= clientWidth - kTileSize || y >= clientHeight - kTileSize)
        return ScrollZone::kEdge;
    return ScrollZone::kInner;
}

int AutoscrollPeriod(ScrollZone zone)
{
    switch (zone) {
    case ScrollZone::kOutside: return 300;
    case ScrollZone::kEdge: return 55;
    case ScrollZone::kInner: break;
    }
    return 0;
}

ScrollStep AutoscrollStep(int first, int end, int pos, int low, int high, bool band)
{
    const bool canBack = first > 0, canForward = end < kMapSide;
    auto back = [&] {
        // With low at 0, positions 1 to 16 scroll a line and 0 or less a page, but nothing scrolls
        // once the first tile is showing.
        if (canBack && pos > low && pos <= low + kTileSize)
            return ScrollStep::kLineBack;
        if (canBack && pos <= low)
            return ScrollStep::kPageBack;
        return ScrollStep::kNone;
    };
    auto forward = [&] {
        if (canForward && pos >= high - kTileSize && pos < high)
            return ScrollStep::kLineForward;
        if (canForward && pos >= high)
            return ScrollStep::kPageForward;
        return ScrollStep::kNone;
    };
    // The order matters only in a client so narrow that the two edge strips overlap: from 0 to 24,
    // position 12 lies in both.
    if (band) {
        const ScrollStep step = forward();
        return step != ScrollStep::kNone ? step : back();
    }
    const ScrollStep step = back();
    return step != ScrollStep::kNone ? step : forward();
}

} // namespace editor::model
