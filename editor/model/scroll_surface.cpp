/*
 * Keeps a view of a larger world in a memory buffer: origin and wrap offset shift together, so a
 * world pixel that stays in view keeps its place in the buffer. ScrollTo records uncovered strips
 * as dirty world rectangles. The caller takes them with NextDirtyRect until it answers false,
 * redrawing after each call because the call also sets the world clip. Drawing is cut to that
 * clip, split at the wrap edges and passed to the base class in buffer coordinates; DrawOnto puts
 * the parts back in view order on a target.
 */
#include "editor/model/scroll_surface.h"

#include "library/display.h"
#include "library/display_device.h"
#include "library/pixel_format.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Rectangles that do not meet give an inverted result, so callers test it with IsEmpty before use.
Rect Intersect(const Rect& a, const Rect& b)
{
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Rect Moved(const Rect& r, int64_t dx, int64_t dy)
{
    return Rect{SaturatingAdd(r.left, dx), SaturatingAdd(r.top, dy), SaturatingAdd(r.right, dx), SaturatingAdd(r.bottom, dy)};
}

} // namespace

ScrollSurface::ScrollSurface(Display* display, int width, int height, bool systemMemory)
{
    const int format = display && display->PixelFormat() != kPixelFormatOther ? display->PixelFormat() : kPixelFormat565;
    // At least one pixel each way, because ScrollTo takes remainders by the size.
    memory_ = std::make_unique<PixelBuffer>(std::max(width, 1), std::max(height, 1), format);
    SetBuffer(memory_.get());
    // The base clip stays the whole buffer. Without the qualifier this would reach the override,
    // which sets only the world clip.
    Surface::SetClipRect(Rect{0, 0, width_, height_});
    worldClip_ = Rect{0, 0, width_, height_};
}

ScrollSurface::~ScrollSurface() = default;

void ScrollSurface::ScrollTo(int x, int y)
{
    // Widened first, so the difference of two distant int origins cannot overflow.
    const int64_t dx = int64_t{x} - originX_, dy = int64_t{y} - originY_;
    if (std::abs(dx) < width_ && std::abs(dy) < height_) {
        const int adx = static_cast<int>(std::abs(dx)), ady = static_cast<int>(std::abs(dy));
        if (dy != 0) {
            // The rows take the full width at the new x, so on a diagonal move they include the
            // corner. With height 100, moving from y 0 to 30 uncovers rows 100 to 130.
            const int top = dy > 0 ? originY_ + height_ : y;
            const Rect rows{x, top, x + width_, top + ady};
            AddDirtyRect(&rows);
        }
        if (dx != 0) {
            const int left = dx > 0 ? originX_ + width_ : x;
            // Covers just the rows that the old and new views share, so the corner already in the
            // rows strip is not drawn twice.
            const int top = dy >= 0 ? y : originY_;
            const Rect columns{left, top, left + adx, top + height_ - ady};
            AddDirtyRect(&columns);
        }
        // The added multiple of the width keeps the sum positive, as % would keep a minus sign:
        // width 100, wrap 10 and dx -30 give 409580 % 100 = 80.
        wrapX_ = static_cast<int>((wrapX_ + int64_t{width_} * 4096 + dx) % width_);
        wrapY_ = static_cast<int>((wrapY_ + int64_t{height_} * 4096 + dy) % height_);
    } else {
        // No old pixel stays in view, so the wrap can start over; the whole-view mark also
        // replaces rectangles still waiting.
        wrapX_ = 0;
        wrapY_ = 0;
        dirtyCount_ = -1;
    }
    originX_ = x;
    originY_ = y;
}

void ScrollSurface::AddDirtyRect(const Rect* world)
{
    if (dirtyCount_ < 0)
        return;
    if (!world || dirtyCount_ >= kMaxDirtyRects) {
        dirtyCount_ = -1;
        return;
    }
    dirty_[static_cast<size_t>(dirtyCount_++)] = *world;
}

bool ScrollSurface::NextDirtyRect(Rect& out)
{
    const Rect view{originX_, originY_, originX_ + width_, originY_ + height_};
    if (dirtyCount_ < 0) {
        // Cleared before returning, so the next call answers false unless something was marked
        // meanwhile.
        dirtyCount_ = 0;
        worldClip_ = out = view;
        return true;
    }
    while (dirtyCount_ > 0) {
        // Rectangles are stored in world coordinates and cut to the view only here, so one that
        // has since scrolled out is dropped.
        const Rect r = Intersect(dirty_[static_cast<size_t>(--dirtyCount_)], view);
        if (!r.IsEmpty()) {
            worldClip_ = out = r;
            return true;
        }
    }
    // An empty clip turns clipping off for later calls that pass a rectangle; it does not block
    // them.
    worldClip_ = Rect{};
    return false;
}

// Shifts the rectangle to unwrapped buffer coordinates, then cuts it at the buffer's size. With
// width 100, origin 0 and wrap 80, world columns 10 to 40 become 90 to 120, giving pieces 90 to
// 100 and 0 to 20. Only one wrap is undone, so the rectangle should lie within the view.
int ScrollSurface::SplitRect(const Rect& world, std::array<Rect, 4>& out) const
{
    const Rect r = Moved(world, int64_t{wrapX_} - originX_, int64_t{wrapY_} - originY_);
    // Left of the wrap edge and past it (moved back by the width), each above and below.
    const Rect across[2] = {Rect{r.left, r.top, std::min(r.right, width_), r.bottom},
                            Rect{std::max(r.left - width_, 0), r.top, r.right - width_, r.bottom}};
    int n = 0;
    for (const Rect& a : across) {
        const Rect down[2] = {Rect{a.left, a.top, a.right, std::min(a.bottom, height_)},
                              Rect{a.left, std::max(a.top - height_, 0), a.right, a.bottom - height_}};
        for (const Rect& piece : down)
            if (!piece.IsEmpty())
                out[static_cast<size_t>(n++)] = piece;
    }
    return n;
}

int ScrollSurface::SplitRectPair(const Rect& world, const Rect& source, std::array<Rect, 4>& destinations,
                                 std::array<Rect, 4>& sources) const
{
    const int n = SplitRect(world, destinations);
    // Each piece keeps the source pixels that fall on it: its place in the unsplit rectangle.
    const Rect whole = Moved(world, int64_t{wrapX_} - originX_, int64_t{wrapY_} - originY_);
    for (int i = 0; i < n; ++i) {
        const Rect& d = destinations[static_cast<size_t>(i)];
        // A piece left of the unsplit rectangle was moved back by the width; adding it again gives
        // the true distance into the source. In the example of SplitRect, the piece at 0 counts as
        // 100, 10 pixels past 90.
        const int64_t left = d.left < whole.left ? int64_t{d.left} + width_ : d.left;
        const int64_t top = d.top < whole.top ? int64_t{d.top} + height_ : d.top;
        const int64_t sx = source.left + (left - whole.left), sy = source.top + (top - whole.top);
        sources[static_cast<size_t>(i)] = Rect{static_cast<int32_t>(sx), static_cast<int32_t>(sy),
                                               static_cast<int32_t>(sx + d.Width()), static_cast<int32_t>(sy + d.Height())};
    }
    return n;
}

// A null rectangle with an empty clip gives no pieces, while a given rectangle is then split
// uncut.
int ScrollSurface::ClippedPieces(const Rect* rect, std::array<Rect, 4>& pieces) const
{
    Rect r = rect ? *rect : worldClip_;
    if (!worldClip_.IsEmpty())
        r = Intersect(r, worldClip_);
    return r.IsEmpty() ? 0 : SplitRect(r, pieces);
}

void ScrollSurface::DrawOnto(const Rect*, Surface& target, int x, int y, uint32_t flags, const void* palette)
{
    const int w = width_, h = height_, wx = wrapX_, wy = wrapY_;
    // The view's top left corner lies at (wx, wy) in the buffer. With width 100 and wx 80, columns
    // 80 to 100 go to x and columns 0 to 80 to x + 20. With no wrap, only the first piece is not
    // empty.
    const struct {
        Rect source;
        int x, y;
    } pieces[4] = {
        {Rect{wx, wy, w, h}, x, y},
        {Rect{wx, 0, w, wy}, x, y + h - wy},
        {Rect{0, wy, wx, h}, x + w - wx, y},
        {Rect{0, 0, wx, wy}, x + w - wx, y + h - wy},
    };
    for (const auto& p : pieces)
        if (!p.source.IsEmpty())
            target.Draw(p.x, p.y, *this, &p.source, flags, palette);
}

void ScrollSurface::Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette)
{
    Rect src = sourceRect ? *sourceRect : Rect{0, 0, source.Width(), source.Height()};
    Rect dst{x, y, SaturatingAdd(x, src.Width()), SaturatingAdd(y, src.Height())};
    if (!worldClip_.IsEmpty()) {
        const Rect cut = Intersect(dst, worldClip_);
        // Each side of the source loses as much as that side of the destination, since pixels are
        // copied one to one.
        src = Rect{src.left + (cut.left - dst.left), src.top + (cut.top - dst.top), src.right - (dst.right - cut.right),
                   src.bottom - (dst.bottom - cut.bottom)};
        dst = cut;
    }
    if (dst.IsEmpty())
        return;
    std::array<Rect, 4> destinations, sources;
    const int n = SplitRectPair(dst, src, destinations, sources);
    // The pieces are in buffer coordinates, so the base method must be named; the override would
    // clip and shift them again.
    for (int i = 0; i < n; ++i)
        Surface::Draw(destinations[static_cast<size_t>(i)].left, destinations[static_cast<size_t>(i)].top, source,
                      &sources[static_cast<size_t>(i)], flags, palette);
}

void ScrollSurface::FillRect(uint32_t colour, const Rect* rect)
{
    std::array<Rect, 4> pieces;
    const int n = ClippedPieces(rect, pieces);
    for (int i = 0; i < n; ++i)
        Surface::FillRect(colour, &pieces[static_cast<size_t>(i)]);
}

// Pieces of a rectangle within the view do not overlap, so no pixel is shaded twice.
void ScrollSurface::ShadeRect(int type, uint16_t colour, const Rect* rect)
{
    std::array<Rect, 4> pieces;
    const int n = ClippedPieces(rect, pieces);
    for (int i = 0; i < n; ++i)
        Surface::ShadeRect(type, colour, &pieces[static_cast<size_t>(i)]);
}

void ScrollSurface::RemapRect(std::span<const uint8_t, 256> table, const Rect* rect)
{
    std::array<Rect, 4> pieces;
    const int n = ClippedPieces(rect, pieces);
    for (int i = 0; i < n; ++i)
        Surface::RemapRect(table, &pieces[static_cast<size_t>(i)]);
}

bool ScrollSurface::Restore()
{
    // Memory surfaces are never lost; a restore still asks for a full redraw.
    dirtyCount_ = -1;
    return false;
}

// Holds only until the next NextDirtyRect call, which sets the clip itself.
void ScrollSurface::SetClipRect(const Rect& rect)
{
    worldClip_ = rect;
}

Rect ScrollSurface::GetClipRect() const
{
    return worldClip_;
}
