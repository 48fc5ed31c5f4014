/*
 * Wraps the drawing operations of Surface so that each one is followed by handing the touched
 * rectangle to the presenter. An operation runs the base version while busy_ is raised, then calls
 * Show on its area. Unlock and ReleaseDC have no rectangle to go by and show the whole picture.
 * The busy_ count links the two paths: it stops an unlock inside an operation from showing
 * everything.
 */
#include "library/presented_surface.h"

#include "library/display_presenter.h"

#include <algorithm>

namespace library {

// Raises the count for the length of a scope, so it also falls again when a drawing throws. It is
// a count and not a flag because one operation may run inside another.
class PresentedSurface::Busy {
public:
    explicit Busy(PresentedSurface& s) : s_(s) { ++s_.busy_; }
    ~Busy() { --s_.busy_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    PresentedSurface& s_;
};

PresentedSurface::PresentedSurface(PixelBuffer* picture, DisplayPresenter* presenter)
    : Surface(picture)
    , presenter_(presenter)
{
}

void PresentedSurface::Show(const Rect& rect)
{
    if (!presenter_ || !buffer_)
        return;
    Rect r = rect;
    // An empty clip rectangle means no clipping, not that nothing may be shown.
    if (!clip_.IsEmpty()) {
        r.left = std::max(r.left, clip_.left);
        r.top = std::max(r.top, clip_.top);
        r.right = std::min(r.right, clip_.right);
        r.bottom = std::min(r.bottom, clip_.bottom);
    }
    // Clamping to the picture comes last and applies with or without a clip. A rectangle from -5
    // to 20 on a picture 10 wide becomes 0 to 10; one wholly outside ends up empty and is dropped.
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, buffer_->Width());
    r.bottom = std::min(r.bottom, buffer_->Height());
    if (!r.IsEmpty())
        presenter_->Show(*buffer_, r);
}

// Ignores the clip rectangle, since memory written directly is not bound by it.
void PresentedSurface::ShowAll()
{
    if (presenter_ && buffer_ && buffer_->Width() > 0 && buffer_->Height() > 0)
        presenter_->Show(*buffer_, Rect{0, 0, buffer_->Width(), buffer_->Height()});
}

// The destination keeps the size of the source part: a part from 20 to 50 drawn at x 10 covers 10
// to 40. The sums saturate so that a position near the int limit does not wrap round to a negative
// edge.
Rect PresentedSurface::SourceArea(Surface& source, const Rect* sourceRect, int x, int y) const
{
    const Rect src = sourceRect ? *sourceRect : Rect{0, 0, source.Width(), source.Height()};
    return Rect{x, y, SaturatingAdd(x, src.Width()), SaturatingAdd(y, src.Height())};
}

uint32_t PresentedSurface::GetPixel(int x, int y)
{
    // Reading changes no pixels, so a lock taken and released within the base call must not lead
    // to a show.
    Busy busy(*this);
    return Surface::GetPixel(x, y);
}

template <class Drawing>
void PresentedSurface::ShowAfter(const Rect& area, Drawing draw)
{
    {
        // The inner scope ends before Show, so busy_ is back to its former value by the time the
        // presenter runs.
        Busy busy(*this);
        draw();
    }
    Show(area);
}

Rect PresentedSurface::Area(const Rect* rect) const
{
    // No rectangle means the whole surface, for the shown area as for the drawing itself.
    return rect ? *rect : Rect{0, 0, width_, height_};
}

void PresentedSurface::SetPixel(int x, int y, uint32_t value)
{
    ShowAfter(Rect{x, y, SaturatingAdd(x, 1), SaturatingAdd(y, 1)}, [&] { Surface::SetPixel(x, y, value); });
}

void PresentedSurface::Draw(int x, int y, Surface& source, const Rect* sourceRect, uint32_t flags, const void* palette)
{
    ShowAfter(SourceArea(source, sourceRect, x, y), [&] { Surface::Draw(x, y, source, sourceRect, flags, palette); });
}

void PresentedSurface::StretchDraw(const Rect& destination, Surface& source, const Rect* sourceRect, uint32_t flags)
{
    ShowAfter(destination, [&] { Surface::StretchDraw(destination, source, sourceRect, flags); });
}

void PresentedSurface::Blend(int alpha, int x, int y, Surface& source, const Rect* sourceRect)
{
    ShowAfter(SourceArea(source, sourceRect, x, y), [&] { Surface::Blend(alpha, x, y, source, sourceRect); });
}

void PresentedSurface::FillRect(uint32_t colour, const Rect* rect)
{
    ShowAfter(Area(rect), [&] { Surface::FillRect(colour, rect); });
}

void PresentedSurface::ShadeRect(int type, uint16_t colour, const Rect* rect)
{
    ShowAfter(Area(rect), [&] { Surface::ShadeRect(type, colour, rect); });
}

void PresentedSurface::RemapRect(std::span<const uint8_t, 256> table, const Rect* rect)
{
    ShowAfter(Area(rect), [&] { Surface::RemapRect(table, rect); });
}

void PresentedSurface::GradientRect(uint16_t a, uint16_t b, const Rect* rect)
{
    ShowAfter(Area(rect), [&] { Surface::GradientRect(a, b, rect); });
}

void PresentedSurface::ReadRow256(std::span<uint8_t, 256> out, int row)
{
    Busy busy(*this);
    Surface::ReadRow256(out, row);
}

void PresentedSurface::ReadTable256(std::span<uint8_t, 65536> out, int column)
{
    Busy busy(*this);
    Surface::ReadTable256(out, column);
}

void PresentedSurface::Unlock()
{
    // Taken before the base call lowers the count, so that an unlock without a lock shows nothing.
    // With nested locks it is the last unlock that shows.
    const bool held = LockCount() > 0;
    Surface::Unlock();
    if (held && LockCount() == 0 && busy_ == 0)
        ShowAll();
}

void PresentedSurface::ReleaseDC(SurfaceDC* dc)
{
    Surface::ReleaseDC(dc);
    // What was drawn through the context is not known here, so the whole picture is shown; a null
    // context shows nothing.
    if (dc)
        ShowAll();
}

} // namespace library
