#pragma once
// A window the map view floats over its client area with its own display: a child of the
// client, hidden until something floats, letting every mouse message through to the view.
#include <memory>

#include "editorui/display/widget_presenter.h"
#include "platform/ui/controls/display_widget.h"

namespace library {
class WindowDisplay;
}

namespace editor {

class FloatWnd : public platform::DisplayWidget {
    Q_OBJECT
public:
    explicit FloatWnd(QWidget* viewClient);
    ~FloatWnd() override;

protected:
    editorui::display::WidgetPresenter presenter_;
    std::unique_ptr<library::WindowDisplay> display_;
};

} // namespace editor
