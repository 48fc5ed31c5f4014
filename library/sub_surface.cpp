/*
 * Passes drawing and pixel calls on to the parent surface after moving their coordinates by the
 * view's top-left corner. InParent does this for rectangles and SaturatingAdd for single points,
 * so a sum near the integer limits stops there and does not wrap. Pixels, locking and clipping
 * stay the parent's business; the view keeps only its rectangle, a size, the buffer pointer and a
 * copy of the colour key. The parent is held by reference and must outlive the view.
 */
#include "library/sub_surface.h"

#include "library/rect_clip.h"

namespace library {

SubSurface::SubSurface(Surface& parent, const Rect* rect)
    : parent_(parent)
    , view_(rect ? *rect : Rect{0, 0, parent.Width(), parent.Height()})
{
    // SetBuffer sets the size to that of the whole buffer, so the view's own width and height have
    // to be written after it.
    SetBuffer(parent.Buffer());
    width_ = SaturatingAdd(0, int64_t{view_.right} - view_.left);
    height_ = SaturatingAdd(0, int64_t{view_.bottom} - view_.top);
    keyLow_ = parent.ColorKeyLow();
    keyHigh_ = parent.ColorKeyHigh();
}

SubSurface::~SubSurface() = default;

void SubSurface::SetRect(const Rect* rect)
{
    view_ = rect ? *rect : Rect{0, 0, parent_.Width(), parent_.Height()};
}

// With the view at (10, 20), the rectangle {1, 2, 5, 6} becomes {11, 22, 15, 26}. The result is
// not cut to the view.
Rect SubSurface::InParent(const Rect* rect) const
{
    if (!rect)
        return view_;
    return Rect{SaturatingAdd(rect->left, view_.left), SaturatingAdd(rect->top, view_.top),
                SaturatingAdd(rect->right, view_.left), SaturatingAdd(rect->bottom, view_.top)};
}

void SubSurface::DrawOnto(const Rect* source, Surface& target, int x, int y, uint32_t flags, const void* palette)
{
    const Rect r = InParent(source);
    parent_.DrawOnto(&r, target, x, y, flags, palette);
}

void SubSurface::StretchOnto(const Rect* source, Surface& target, const Rect& destination, uint32_t flags)
{
    const Rect r = InParent(source);
    parent_.StretchOnto(&r, target, destination, flags);
}

void SubSurface::BlendOnto(int alpha, const Rect* source, Surface& target, int x, int y)
{
    const Rect r = InParent(source);
    parent_.BlendOnto(alpha, &r, target, x, y);
}

uint32_t SubSurface::GetPixel(int x, int y)
{
    return parent_.GetPixel(SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top));
}

void SubSurface::SetPixel(int x, int y, uint32_t value)
{
    parent_.SetPixel(SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top), value);
}

void SubSurface::PutPixel16(int x, int y, uint16_t value)
{
    parent_.SetPixel(SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top), value);
}

void SubSurface::Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette)
{
    parent_.Draw(SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top), source, sourceRect, flags, palette);
}

void SubSurface::StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags)
{
    parent_.StretchDraw(InParent(&destination), source, sourceRect, flags);
}

void SubSurface::Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect)
{
    parent_.Blend(alpha, SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top), source, sourceRect);
}

void SubSurface::FillRect(uint32_t colour, const Rect* rect)
{
    const Rect r = InParent(rect);
    parent_.FillRect(colour, &r);
}

void SubSurface::ShadeRect(int type, uint16_t colour, const Rect* rect)
{
    const Rect r = InParent(rect);
    parent_.ShadeRect(type, colour, &r);
}

void SubSurface::RemapRect(std::span<const uint8_t, 256> table, const Rect* rect)
{
    const Rect r = InParent(rect);
    parent_.RemapRect(table, &r);
}

bool SubSurface::Restore()
{
    return parent_.Restore();
}

void SubSurface::SetClip(int x, int y, int w, int h)
{
    // Measured from view_ rather than width_ and height_, which SetRect leaves unchanged.
    const int viewWidth = SaturatingAdd(0, int64_t{view_.right} - view_.left),
              viewHeight = SaturatingAdd(0, int64_t{view_.bottom} - view_.top);
    parent_.SetClip(SaturatingAdd(x, view_.left), SaturatingAdd(y, view_.top), w == -1 ? viewWidth : w,
                    h == -1 ? viewHeight : h);
}

void SubSurface::SetColorKey(int32_t low, int32_t high)
{
    parent_.SetColorKey(low, high);
    // Read back rather than copied from the arguments, so view and parent agree on whatever key
    // the parent now holds.
    keyLow_ = parent_.ColorKeyLow();
    keyHigh_ = parent_.ColorKeyHigh();
}

} // namespace library
