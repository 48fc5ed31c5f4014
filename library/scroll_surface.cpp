/*
 * Holds a view of a larger world in a bitmap whose contents wrap round at its edges, so that
 * scrolling moves an origin and not the pixels. ScrollTo records the strips that come into view as
 * dirty; NextDirtyRect hands them out and sets the clip to each, for drawing in world coordinates;
 * ShowOn then brings the drawn parts to the display. SplitRectPair turns world rectangles into at
 * most four surface pieces for both drawing and showing. In dirtyCount_ and drawnCount_, -1 stands
 * for the whole view.
 */
#include "library/scroll_surface.h"

#include "library/display_presenter.h"
#include "library/rect_clip.h"

#include <cstdlib>

namespace library {

namespace {

Rect Clamped(int64_t l, int64_t t, int64_t r, int64_t b)
{
    return Rect{SaturatingAdd(0, l), SaturatingAdd(0, t), SaturatingAdd(0, r), SaturatingAdd(0, b)};
}

} // namespace

ScrollSurface::ScrollSurface(Surface* display, int width, int height, bool systemMemory)
    : BitmapSurface(display, width, height, systemMemory)
    , worldClip_{0, 0, width_, height_}
{
}

Rect ScrollSurface::View() const
{
    return Rect{originX_, originY_, SaturatingAdd(originX_, width_), SaturatingAdd(originY_, height_)};
}

void ScrollSurface::ScrollTo(int x, int y)
{
    // Restore marks everything dirty, so the strips added below are then ignored and the whole
    // view is redrawn.
    if (!memory_)
        Restore();
    const int64_t dx = int64_t{x} - originX_, dy = int64_t{y} - originY_;
    const int64_t w = width_, h = height_;
    // Nothing of the old view remains, so the wrap can start again at 0. A width or height of 0
    // also ends here, before the divisions below.
    if (std::abs(dx) >= w || std::abs(dy) >= h) {
        wrapX_ = wrapY_ = 0;
        dirtyCount_ = -1;
        originX_ = x;
        originY_ = y;
        return;
    }
    // The rows, then the columns over the remaining rows, that come into view.
    if (dy != 0) {
        // With a height of 480, scrolling from 0 to 10 uncovers the rows 480 to 490; scrolling
        // back uncovers 0 to 10.
        const int64_t top = dy > 0 ? originY_ + h : y;
        const Rect rows = Clamped(x, top, x + w, top + std::abs(dy));
        AddDirtyRect(&rows);
    }
    if (dx != 0) {
        const int64_t left = dx > 0 ? originX_ + w : x;
        // The columns leave out the rows added above, so the two strips do not overlap: scrolling
        // down they start at the new top, scrolling up at the old one.
        const int64_t top = dy >= 0 ? y : originY_;
        const Rect columns = Clamped(left, top, left + std::abs(dx), top + h - std::abs(dy));
        AddDirtyRect(&columns);
    }
    originX_ = x;
    originY_ = y;
    // The added multiple of the width keeps the sum positive, since % would keep a minus sign.
    // From wrap 0 at width 640, a step of -10 gives 630.
    wrapX_ = static_cast<int>((wrapX_ + w * 4096 + dx) % w);
    wrapY_ = static_cast<int>((wrapY_ + h * 4096 + dy) % h);
}

void ScrollSurface::AddDirtyRect(const Rect* rect)
{
    if (dirtyCount_ < 0)
        return;
    // A null rectangle or a full list turns into the whole view, so no dirty area is lost.
    if (rect && dirtyCount_ < kMaxDirtyRects)
        dirty_[dirtyCount_++] = *rect;
    else
        dirtyCount_ = -1;
}

// Answers true when `rect` is covered by what is already dirty, if need be by growing the last
// rectangle. On false nothing has changed and the caller still has to add it.
bool ScrollSurface::ExtendLastDirtyRect(const Rect& rect)
{
    if (dirtyCount_ < 0)
        return true;
    if (dirtyCount_ == 0)
        return false;
    Rect& last = dirty_[dirtyCount_ - 1];
    if (last.Contains(rect))
        return true;
    // Merging needs equal edges on the other axis and a touch or overlap, so that the union is
    // itself a rectangle: columns 0 to 10 and 10 to 20 over the same rows become 0 to 20.
    const bool sideBySide =
        rect.top == last.top && rect.bottom == last.bottom && rect.left <= last.right && rect.right >= last.left;
    const bool stacked =
        rect.left == last.left && rect.right == last.right && rect.top <= last.bottom && rect.bottom >= last.top;
    if (!sideBySide && !stacked && !rect.Contains(last))
        return false;
    last = {std::min(last.left, rect.left), std::min(last.top, rect.top), std::max(last.right, rect.right),
            std::max(last.bottom, rect.bottom)};
    return true;
}

int ScrollSurface::NextDirtyRect(Rect& out)
{
    const Rect view = View();
    if (dirtyCount_ < 0) {
        dirtyCount_ = 0;
        // Tells ShowOn to show the whole view as well.
        drawnCount_ = -1;
        worldClip_ = out = view;
        return 1;
    }
    while (dirtyCount_ > 0) {
        // The last one added comes out first. The view may have moved since, so parts outside it
        // are cut off and empty remains skipped.
        const Rect r = Intersect(dirty_[--dirtyCount_], view);
        if (!r.IsEmpty()) {
            if (drawnCount_ >= 0 && drawnCount_ < kMaxDirtyRects)
                drawn_[drawnCount_++] = r;
            else
                drawnCount_ = -1;
            worldClip_ = out = r;
            return 1;
        }
    }
    // The drawing methods take an empty clip as no clip, so later drawing is not held to the last
    // dirty rectangle.
    worldClip_ = Rect{};
    return 0;
}

int ScrollSurface::SplitRectPair(const Rect& destination, const Rect& source, std::span<Rect, 4> destinations,
                                 std::span<Rect, 4> sources) const
{
    // World to surface: moved by the wrap offset less the origin, then folded back at the
    // surface's right and bottom edges.
    const int64_t sx = int64_t{wrapX_} - originX_, sy = int64_t{wrapY_} - originY_;
    const int64_t l = destination.left + sx, t = destination.top + sy, r = destination.right + sx,
                  b = destination.bottom + sy;
    const int64_t w = width_, h = height_;
    struct Part {
        int64_t from, to, fold;
    };
    // Each axis folds once, which is enough for a rectangle within View: it lies between 0 and
    // twice the width. At width 640 with origin and wrap 10, world columns 600 to 650 become 600
    // to 640 and 0 to 10.
    const Part columns[2] = {{l, std::min(r, w), 0}, {std::max(l, w) - w, r - w, w}};
    const Part rows[2] = {{t, std::min(b, h), 0}, {std::max(t, h) - h, b - h, h}};
    int n = 0;
    for (const Part& c : columns) {
        if (c.from >= c.to)
            continue;
        for (const Part& row : rows) {
            if (row.from >= row.to)
                continue;
            destinations[n] = Clamped(c.from, row.from, c.to, row.to);
            // The piece's place in the world, less the destination's, moves the source.
            const int64_t ox = c.from + c.fold - sx - destination.left, oy = row.from + row.fold - sy - destination.top;
            sources[n] = Clamped(source.left + ox, source.top + oy, source.left + ox + (c.to - c.from),
                                 source.top + oy + (row.to - row.from));
            ++n;
        }
    }
    return n;
}

int ScrollSurface::SplitRect(const Rect& rect, std::span<Rect, 4> out) const
{
    std::array<Rect, 4> unused;
    return SplitRectPair(rect, rect, out, unused);
}

bool ScrollSurface::WorldArea(const Rect* rect, Rect& area) const
{
    area = rect ? *rect : worldClip_;
    // With an empty clip a given rectangle passes uncut, but a null one leaves nothing to draw.
    if (!worldClip_.IsEmpty())
        area = Intersect(area, worldClip_);
    return !area.IsEmpty();
}

void ScrollSurface::ShowWorld(DisplayPresenter& presenter, const Rect& world) const
{
    std::array<Rect, 4> pieces, places;
    const Rect area = Intersect(world, View());
    // The area's position relative to the view's corner, which is where it goes on the display.
    const Rect place{SaturatingAdd(area.left, -int64_t{originX_}), SaturatingAdd(area.top, -int64_t{originY_}),
                     SaturatingAdd(area.right, -int64_t{originX_}), SaturatingAdd(area.bottom, -int64_t{originY_})};
    if (area.IsEmpty())
        return;
    for (int i = 0, n = SplitRectPair(area, place, pieces, places); i < n; ++i)
        presenter.ShowAt(*memory_, pieces[i], places[i].left, places[i].top);
}

void ScrollSurface::ShowOn(DisplayPresenter& presenter, bool whole)
{
    if (!memory_)
        return;
    // How far the picture already shown has to move: shown at 0 with the origin now at 10, it goes
    // 10 to the left.
    const int64_t dx = int64_t{shownX_} - originX_, dy = int64_t{shownY_} - originY_;
    if (whole || drawnCount_ < 0 || std::abs(dx) >= width_ || std::abs(dy) >= height_) {
        ShowWorld(presenter, View());
    } else {
        presenter.Scroll(static_cast<int>(dx), static_cast<int>(dy));
        for (int i = 0; i < drawnCount_; ++i)
            ShowWorld(presenter, drawn_[i]);
    }
    // The next call measures its scroll from this origin and collects drawn rectangles afresh.
    drawnCount_ = 0;
    shownX_ = originX_;
    shownY_ = originY_;
}

void ScrollSurface::DrawOnto(const Rect*, Surface& target, int x, int y, uint32_t flags, const void* palette)
{
    // The view's top left corner is stored at the wrap offset, so the piece from there comes first
    // and the wrapped ones go right of and below it. At width 640 and wrap 10, columns 10 to 640
    // land at x and 0 to 10 at x + 630. The rectangle argument is ignored.
    const int w = width_, h = height_, wx = wrapX_, wy = wrapY_;
    struct Piece {
        Rect source;
        int x, y;
    };
    const Piece pieces[4] = {
        {{wx, wy, w, h}, x, y},
        {{wx, 0, w, wy}, x, SaturatingAdd(y, int64_t{h} - wy)},
        {{0, wy, wx, h}, SaturatingAdd(x, int64_t{w} - wx), y},
        {{0, 0, wx, wy}, SaturatingAdd(x, int64_t{w} - wx), SaturatingAdd(y, int64_t{h} - wy)},
    };
    for (const Piece& p : pieces)
        if (!p.source.IsEmpty())
            target.Draw(p.x, p.y, *this, &p.source, flags, palette);
}

void ScrollSurface::Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette)
{
    Rect src = sourceRect ? *sourceRect : Rect{0, 0, source.Width(), source.Height()};
    Rect dst{x, y, SaturatingAdd(x, int64_t{src.right} - src.left), SaturatingAdd(y, int64_t{src.bottom} - src.top)};
    // Cutting both alike keeps each source pixel on its destination.
    if (!worldClip_.IsEmpty())
        CutAlike(dst, src, worldClip_);
    if (dst.IsEmpty())
        return;
    std::array<Rect, 4> destinations, sources;
    const int n = SplitRectPair(dst, src, destinations, sources);
    for (int i = 0; i < n; ++i)
        Surface::Draw(destinations[i].left, destinations[i].top, source, &sources[i], flags, palette);
}

void ScrollSurface::FillRect(uint32_t colour, const Rect* rect)
{
    Rect area;
    std::array<Rect, 4> pieces;
    if (WorldArea(rect, area))
        for (int i = 0, n = SplitRect(area, pieces); i < n; ++i)
            Surface::FillRect(colour, &pieces[i]);
}

void ScrollSurface::ShadeRect(int type, uint16_t colour, const Rect* rect)
{
    Rect area;
    std::array<Rect, 4> pieces;
    if (WorldArea(rect, area))
        for (int i = 0, n = SplitRect(area, pieces); i < n; ++i)
            Surface::ShadeRect(type, colour, &pieces[i]);
}

void ScrollSurface::RemapRect(std::span<const uint8_t, 256> table, const Rect* rect)
{
    Rect area;
    std::array<Rect, 4> pieces;
    if (WorldArea(rect, area))
        for (int i = 0, n = SplitRect(area, pieces); i < n; ++i)
            Surface::RemapRect(table, &pieces[i]);
}

bool ScrollSurface::Restore()
{
    const bool made = BitmapSurface::Restore();
    // The whole view is marked dirty whatever the base answers.
    dirtyCount_ = -1;
    return made;
}

void ScrollSurface::SetClipRect(const Rect& rect)
{
    // Kept in world coordinates; the next call of NextDirtyRect replaces it.
    worldClip_ = rect;
}

Rect ScrollSurface::GetClipRect() const
{
    return worldClip_;
}

} // namespace library
