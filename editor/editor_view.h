#pragma once
// The view of one map: the map's 2,048 x 2,048 tiles drawn by the model's renderer into the
// view's own display, scrolled by whole tiles, with the status texts of the tile under the
// mouse, the visible range and the terrain type.
#include <QPointer>
#include <memory>
#include <span>

#include "editor/model/map_tile.h"

#include "editor/used_objects.h"
#include "editor/view_geometry.h"
#include "editorui/display/widget_presenter.h"
#include "platform/ui/view.h"

class MapData;
class WindowDisplay;

namespace platform {
class DisplayWidget;
}

namespace editor {

class CEditorDoc;
class TileFloatWnd;
class CMainFrame;

class CEditorView : public platform::View {
    Q_OBJECT
public:
    CEditorView();
    ~CEditorView() override;

    CEditorDoc* GetDocument() const;
    MapData* Map() const { return map_.get(); }
    const ViewGeometry& Geometry() const { return geometry_; }
    platform::DisplayWidget* Screen() const { return screen_; }

    void OnInitialUpdate() override;
    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated, platform::View* deactivated) override;

    // Shows the tile range (first column, first row, end column, end row).
    void ScrollTo(int firstColumn, int firstRow, int endColumn, int endRow);
    // Draws what changed on the map (everything after a switch changed) and shows the view;
    // after a scroll, `scrolled` shows only what came into view, the rest scrolled along.
    void RepaintAll(bool scrolled = false);
    // Marks every visible tile to be drawn again, then repaints.
    void RedrawVisible();
    void RefreshRadar();
    bool IsRadarStale() const { return radarStale_; }
    // Hands the map and the visible range to the radar window.
    void UpdateRadar();

    // Puts lifted objects back and drops floating tiles, so that a save or a compile writes
    // what the user sees. Nothing lifts or floats yet in this view; the hook stays the one
    // place a save goes through.
    void SettleForSave() {}

    QString CursorTileText() const;
    QString VisibleRangeText() const { return geometry_.VisibleRangeText(); }
    QString TerrainText() const;
    // Where the mouse last was over the map, in client pixels.
    void SetMousePosition(QPoint client) { mouse_ = client; }
    // Shows `tiles` (width x height, row by row; kept by the caller) floating over the map at
    // `mapArea` (map pixels, inflated by one pixel), drawn with the frame's layer switches.
    void FloatTiles(std::span<const MapTile> tiles, int width, int height, const QRect& mapArea);
    void HideTileFloat();
    TileFloatWnd* TileFloat() const { return tileFloat_; }
    // The sprites used on the map, built when the map is read.
    const std::vector<UsedObject>& UsedObjects() const { return usedObjects_; }
    // How many pictures the view's display has shown.
    int PresentCount() const { return presents_; }

protected:
    void OnVScroll(platform::ScrollCode code, int position) override;
    void OnHScroll(platform::ScrollCode code, int position) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMainFrame* MainFrame() const;
    void SetScrollRanges();
    void FitDisplay();
    void DrawTileFloat();
    // Floating content stays over the same map place when the view scrolls.
    void FollowScroll();

    platform::DisplayWidget* screen_;
    WidgetPresenter presenter_;
    std::unique_ptr<WindowDisplay> display_;
    std::unique_ptr<MapData> map_;
    ViewGeometry geometry_;
    TileFloatWnd* tileFloat_ = nullptr;
    QRect floatArea_;
    std::vector<UsedObject> usedObjects_;
    QPoint mouse_;
    bool radarStale_ = false;
    bool counted_ = false;
    int presents_ = 0;
};

} // namespace editor
