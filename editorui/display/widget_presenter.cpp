/*
 * Carries the library's display calls over to a DisplayWidget. Rectangles are converted between
 * the two edge conventions on the way in and out, and a picture is described to the widget by a
 * view of its size, format, pitch, bits and palette. The presenter keeps no state besides the
 * widget pointer, so the widget must outlive it.
 */
#include "editorui/display/widget_presenter.h"

#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "platform/ui/controls/display_widget.h"

#include <optional>

using namespace library;

namespace editorui::display {

Rect FromQt(const QRect& r)
{
    // The far edges come from the width and height, because QRect::right() is one less than the
    // exclusive edge. A QRect(10, 20, 30, 40) becomes left 10, top 20, right 40, bottom 60.
    return Rect{r.left(), r.top(), SaturatingAdd(r.left(), r.width()), SaturatingAdd(r.top(), r.height())};
}

QRect ToQt(const Rect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

namespace {

std::optional<platform::PictureFormat> PictureFormatOf(int pixelFormat)
{
    switch (pixelFormat) {
    case kPixelFormat8: return platform::PictureFormat::Indexed8;
    case kPixelFormat555: return platform::PictureFormat::Rgb555;
    case kPixelFormat565: return platform::PictureFormat::Rgb565;
    case kPixelFormat24: return platform::PictureFormat::Rgb24;
    case kPixelFormat32: return platform::PictureFormat::Rgb32;
    default: return std::nullopt;
    }
}

} // namespace

Rect WidgetPresenter::ClientRect()
{
    return FromQt(widget_->ClientRectOnScreen());
}

void WidgetPresenter::Show(const PixelBuffer& picture, const Rect& rect)
{
    ShowAt(picture, rect, rect.left, rect.top);
}

void WidgetPresenter::ShowAt(const PixelBuffer& source, const Rect& rect, int x, int y)
{
    const auto format = PictureFormatOf(source.Format());
    // A format without a counterpart in PictureFormat is dropped silently, and the widget is not
    // called.
    if (!format)
        return;
    platform::PictureView view;
    view.width = source.Width();
    view.height = source.Height();
    view.format = *format;
    view.pitch = source.Pitch();
    view.bits = source.Bits();
    view.palette = source.Palette();
    widget_->ShowPicture(view, ToQt(rect), QPoint(x, y));
}

void WidgetPresenter::Scroll(int dx, int dy)
{
    widget_->ScrollPicture(dx, dy);
}

Rect WidgetPresenter::WindowRect()
{
    return FromQt(widget_->WindowFrameRect());
}

void WidgetPresenter::MoveWindow(const Rect& rect)
{
    widget_->MoveWindowFrame(ToQt(rect));
}

bool WidgetPresenter::IsMinimized()
{
    return widget_->IsWindowMinimized();
}

void WidgetPresenter::SetSystemMenu(bool shown)
{
    widget_->SetSystemMenu(shown);
}

bool WidgetPresenter::EnterFullScreen(int width, int height, int bitsPerPixel)
{
    return widget_->EnterFullScreen(width, height, bitsPerPixel);
}

void WidgetPresenter::LeaveFullScreen()
{
    widget_->LeaveFullScreen();
}

} // namespace editorui::display
