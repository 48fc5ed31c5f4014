#pragma once
// The floating "Radar" window: the active map's radar image, with a red frame round the tiles
// the active view shows. A click moves the view there.
#include <functional>
#include <memory>

#include "editor/radar_geometry.h"
#include "editorui/display/widget_presenter.h"
#include "platform/ui/app/tool_window.h"

namespace editor::model {
class MapRenderer;
}
namespace library {
class Surface;
class WindowDisplay;
} // namespace library

namespace platform {
class DisplayWidget;
}

namespace editor {

class RadarWnd : public platform::ToolWindow {
    Q_OBJECT
public:
    static constexpr int kMinClient = 100;

    explicit RadarWnd(QWidget* owner);
    ~RadarWnd() override;

    // The view became active, or its map's radar image changed: the image `renderer` built of
    // the view's map, with the view's tile rectangle. The first call places the window at
    // `home` when it has no place yet.
    void Update(editor::model::MapRenderer* renderer, RadarSpan columns, RadarSpan rows, const QRect& home);
    void Recentre(RadarSpan columns, RadarSpan rows);
    void FollowVertical(RadarSpan rows);
    void FollowHorizontal(RadarSpan columns);
    // Where a click asks the view to go.
    void SetMoveListener(std::function<void(RadarSpan columns, RadarSpan rows)> listener)
    {
        moveListener_ = std::move(listener);
    }
    // Forgets the image of a view's renderer that goes away.
    void Forget(const editor::model::MapRenderer* renderer);

    const RadarGeometry& Geometry() const { return geometry_; }
    platform::DisplayWidget* Screen() const { return screen_; }
    bool Placed() const { return placed_; }
    // The window has a remembered place; the first Update keeps it.
    void SetHasPlace() { hasPlace_ = true; }
    // Clicks at a client point as the mouse does.
    void ClickAt(QPoint point);
    void Repaint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize ClientSize() const;
    // The view scrolled on one axis: the frame erased, the contents scrolled as far as the shown
    // part follows, what came into view drawn, the frame drawn again.
    void Follow(bool vertical, RadarSpan view);
    // Draws the image under a client rectangle and shows it.
    void ShowArea(const QRect& area);
    // The view rectangle's frame in client coordinates.
    QRect ViewFrame() const;
    void DrawViewFrame();

    platform::DisplayWidget* screen_;
    editorui::display::WidgetPresenter presenter_;
    std::unique_ptr<library::WindowDisplay> display_;
    const editor::model::MapRenderer* renderer_ = nullptr;
    library::Surface* image_ = nullptr;
    RadarGeometry geometry_;
    bool placed_ = false;
    bool hasPlace_ = false;
    std::function<void(RadarSpan, RadarSpan)> moveListener_;
};

} // namespace editor
