#pragma once
// The window a display shows in, as a display widget: the library's pictures go to the widget,
// the window's place, state and frame come from it.
#include "library/display_presenter.h"

#include <QRect>

namespace platform {
class DisplayWidget;
}

namespace editorui::display {

// A library rectangle ends before its right and bottom edges; a QRect ends on them.
library::Rect FromQt(const QRect& r);
QRect ToQt(const library::Rect& r);

class WidgetPresenter : public library::DisplayPresenter {
public:
    explicit WidgetPresenter(platform::DisplayWidget* widget) : widget_(widget) {}

    platform::DisplayWidget* Widget() const { return widget_; }

    library::Rect ClientRect() override;
    void Show(const library::PixelBuffer& picture, const library::Rect& rect) override;
    void ShowAt(const library::PixelBuffer& source, const library::Rect& rect, int x, int y) override;
    void Scroll(int dx, int dy) override;
    library::Rect WindowRect() override;
    void MoveWindow(const library::Rect& rect) override;
    bool IsMinimized() override;
    void SetSystemMenu(bool shown) override;
    bool EnterFullScreen(int width, int height, int bitsPerPixel) override;
    void LeaveFullScreen() override;

private:
    platform::DisplayWidget* widget_;
};

} // namespace editorui::display
