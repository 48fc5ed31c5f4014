#include "editorui/display/widget_presenter.h"

#include "library/pixel_buffer.h"
#include "library/pixel_format.h"
#include "platform/ui/display_widget.h"

#include <optional>

namespace {

Rect FromQt(const QRect& r)
{
    return Rect{r.left(), r.top(), SaturatingAdd(r.left(), r.width()), SaturatingAdd(r.top(), r.height())};
}

QRect ToQt(const Rect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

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
    const auto format = PictureFormatOf(picture.Format());
    if (!format)
        return;
    platform::PictureView view;
    view.width = picture.Width();
    view.height = picture.Height();
    view.format = *format;
    view.pitch = picture.Pitch();
    view.bits = picture.Bits();
    view.palette = picture.Palette();
    widget_->ShowPicture(view, ToQt(rect));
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
