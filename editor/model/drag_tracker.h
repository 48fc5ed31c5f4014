#pragma once
// The mechanics every drag in a map view shares: the rubber band that runs between tile
// corners, the drag point that moves content by whole tiles with an optional axis lock,
// keeping a rectangle on the map, and the zones and steps of autoscrolling. Client pixels
// unless said otherwise.
#include "library/rect.h"

namespace editor::model {

// Rounds toward zero onto the tile grid, so that a point left of or above the window snaps
// toward 0.
int SnapToTile(int pixel);

// Moves a selection rectangle (map pixels, kept one pixel larger on every side) back onto the
// 32,768 x 32,768-pixel map without changing its size.
library::Rect ClampRectToMap(library::Rect selection);

class DragTracker {
public:
    enum Axis { kFree = 0, kHorizontal = 1, kVertical = 2 };

    // A band starts on the tile under the point and covers at least that tile.
    void StartBand(int x, int y);
    // The moving corner goes to the tile corner under the point; with `keepSize` (the right
    // button held) the anchor moves along and the band follows the mouse.
    void MoveBand(int x, int y, bool keepSize);
    // Moves the anchor (an autoscroll keeps it on its map tile).
    void ShiftAnchor(int dx, int dy);
    // The band normalised (right and bottom exclusive).
    library::Rect Band() const;
    int AnchorX() const { return anchorX_; }
    int AnchorY() const { return anchorY_; }

    // A drag of content starts at the point, unlocked.
    void StartDrag(int x, int y);
    // Moves the drag point (an autoscroll moves the dragged content with the view).
    void ShiftDrag(int dx, int dy);
    // With Shift held, the first move that is longer one way than the other locks that axis.
    void LockAxis(int x, int y);
    Axis Lock() const { return lock_; }
    void SetLock(Axis lock) { lock_ = lock; }
    // Moves `rect` by the way from the drag point to (x, y); with `snap` only by whole tiles,
    // a component of 16 or less counting as none. The drag point moves by what the rectangle
    // moved, so a remainder carries over to the next move. Answers whether anything moved.
    bool Drag(int x, int y, bool snap, library::Rect& rect);
    void Reset();

private:
    int anchorX_ = 0, anchorY_ = 0, cornerX_ = 0, cornerY_ = 0;
    int dragX_ = 0, dragY_ = 0;
    Axis lock_ = kFree;
};

// Where a point lies for autoscrolling: the inner area is the client rectangle less one tile on
// every side.
enum class ScrollZone { kInner, kEdge, kOutside };
ScrollZone ZoneOf(int clientWidth, int clientHeight, int x, int y);
// The timer period of a zone in milliseconds; 0 stops the timer.
int AutoscrollPeriod(ScrollZone zone);

// The timers of autoscrolling: one while content is dragged, one while a band is.
constexpr int kContentScrollTimer = 5;
constexpr int kBandScrollTimer = 6;

// One autoscroll step on one axis.
enum class ScrollStep { kNone, kLineBack, kPageBack, kLineForward, kPageForward };
// The step for a cursor at `pos` on an axis whose client runs from `low` to `high` (exclusive)
// and whose visible tiles are first to end (exclusive). A band looks forward first; content
// looks back first.
ScrollStep AutoscrollStep(int first, int end, int pos, int low, int high, bool band);

} // namespace editor::model
