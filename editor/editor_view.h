#pragma once
// The view of one map: the map's 2,048 x 2,048 tiles drawn by the model's renderer into the
// view's own display, scrolled by whole tiles, with the status texts of the tile under the
// mouse, the visible range and the terrain type. The editing state lives in the document's
// session; the view turns the mouse and the keys into its operations and shows what they
// changed.
#include <QEvent>
#include <QPointer>
#include <memory>
#include <span>

#include "editor/model/map_session.h"
#include "editor/model/map_tile.h"
#include "editor/object_window_link.h"
#include "editor/tools/command_host.h"
#include "editor/tools/map_tools.h"

#include "editor/view_palettes.h"
#include "editor/view_geometry.h"
#include "editorui/display/widget_presenter.h"
#include "platform/ui/app/view.h"

namespace editor::model {
class MapData;
class MapRenderer;
class ObjectSelection;
} // namespace editor::model
namespace library {
class WindowDisplay;
}

namespace platform {
class DisplayWidget;
}

namespace editor {

class CEditorDoc;
class MapViewHost;
class TileFloatWnd;
class ObjectFloatWnd;

class CEditorView : public platform::View, private editor::tools::CommandHost {
    Q_OBJECT
public:
    // The frame hands every map view itself: the settings, the tools and the windows they share.
    explicit CEditorView(MapViewHost& frame);
    ~CEditorView() override;

    CEditorDoc* GetDocument() const;
    // The document's editing session and its map; null before the view is first shown.
    editor::model::MapSession* CurrentSession() const;
    editor::model::MapData* Map() const;
    // What draws the map into the view; null before the view is first shown.
    editor::model::MapRenderer* Renderer() const { return renderer_.get(); }
    const ViewGeometry& Geometry() const { return geometry_; }
    platform::DisplayWidget* Screen() const { return screen_; }

    void OnInitialUpdate() override;
    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated, platform::View* deactivated) override;

    // Shows the tile range (first column, first row, end column, end row).
    void ScrollTo(int firstColumn, int firstRow, int endColumn, int endRow);
    // Draws what changed on the map (everything after a switch changed) and shows what was drawn,
    // the rest scrolled along.
    void RepaintAll() override;
    // Marks every visible tile to be drawn again, then repaints.
    void RedrawVisible();
    // The palette and radar windows as this view uses them.
    ViewPalettes& Palettes() { return palettes_; }

    // Ends the selection the way `how` says and shows the outcome.
    void Settle(editor::model::MapSession::End how);

    // Ends the selection: floating tiles are discarded, a tile selection forgotten, selected
    // objects put back (`place`) or deleted.
    void ClearSelection(bool place);
    QString SelectionText() const;

    // The object tool: the objects lifted off the map and the commands on them.
    editor::model::ObjectSelection* Objects() const;
    ObjectFloatWnd* ObjectFloat() const { return objectFloat_; }
    // What the tools and the commands ask of the view, and the program's tools (the frame's).
    editor::tools::CommandHost& Host() { return *this; }
    editor::tools::MapTools& Tools() override;
    int SelectedCount() const;
    // View/Object Settings Dialog: with one object selected the window shows it, or goes.
    void ShowObjectSettings(bool show);
    // Scrolls so that the tile is in the middle of the view.
    void CentreOnTile(int column, int row) override;
    void RepaintObjectFloat() override;

    QString CursorTileText() const;
    QString VisibleRangeText() const { return geometry_.VisibleRangeText(); }
    QString TerrainText() const;
    // Where the mouse last was over the map, in client pixels.
    void SetMousePosition(QPoint client) { mouse_ = client; }
    // Shows `tiles` (width x height, row by row; kept by the caller) floating over the map at
    // `mapArea` (map pixels, inflated by one pixel), drawn with the frame's layer switches.
    void FloatTiles(std::span<const editor::model::MapTile> tiles, int width, int height, const QRect& mapArea);
    void HideTileFloat();
    TileFloatWnd* TileFloat() const { return tileFloat_; }
    // How many pictures the view's display has shown.
    int PresentCount() const { return presents_; }
    // The cursor the view shows at a client point: the fill tool's, the selection's, or none.
    int CursorAt(QPoint client) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void OnVScroll(platform::ScrollCode code, int position) override;
    void OnHScroll(platform::ScrollCode code, int position) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tool host: what the tools ask of the view.
    editor::model::MapSession& Session() override;
    const editor::model::MapSession& Session() const override;
    void ClientToMap(int x, int y, int& mapX, int& mapY) const override;
    void TileAt(int x, int y, int& column, int& row) const override;
    library::Rect MapToClient(const library::Rect& map) const override;
    editor::model::TileLayer EditedLayer() const override;
    bool SnapToGrid() const override;
    void Refresh() override;
    // An "Editor" message box with the exclamation icon and OK.
    void Warn(const char* text) override;
    bool Ask(const char* text, Icon icon) override;
    void Wait(bool on) override;
    void Capture(bool on) override;
    void Autoscroll(int x, int y, bool band) override;
    void StopAutoscroll() override;
    void InvertBand(const library::Rect& band) override;
    // Hides the palettes when the option says so.
    void HidePalettesForDrag() override { palettes_.HideForDrag(); }
    void ShowPalettes() override { palettes_.Show(); }
    void FloatMoved() override;
    // Moves the object window over the selection, shown while objects are selected.
    void MoveObjectFloat() override;
    // With exactly one object selected and the option on, the Object Characteristics window
    // shows it; otherwise it is hidden.
    void ShowObjectDialog() override;
    void HideObjectDialog() override;
    // The selected objects on the screen, as far as the view shows them; empty when none.
    QRect SelectionOnScreen() const;
    // The right button on the one selected object, while the dialog does not follow the
    // selection by itself: shows the dialog loaded from it, or hides it.
    void ToggleObjectDialog(int x, int y) override;
    // With several objects selected, a middle click on one of them edits them all at once.
    void OpenGroupDialog(bool shift, int x, int y) override;
    void ValuePicked(editor::model::TileLayer layer, uint16_t value) override;
    // What the commands ask of the view besides.
    editor::model::TileRect VisibleTiles() const override;
    bool HidePalettesOnDrag() const override;
    editor::model::ObjectDefaults* Defaults() const override;
    std::optional<editor::model::ObjectFinder::Choice> ChosenSprite() const override;
    void Inform(const char* text) override;

    // A mouse event on the map handed to the tools.
    void OnMouse(QEvent::Type type, const QMouseEvent& event);
    void OnKeyDown(int key, bool shift);
    void OnTimer(int id);
    void MoveFloatWithKey(int dx, int dy);
    void ShowFloat();
    void SetScrollRanges();
    void FitDisplay();
    void DrawTileFloat();
    // The one way the visible range changes (scroll bars, keys, autoscroll, a jump, a resize):
    // the scroll bars, the picture and both floating windows follow.
    void ShowRange(ViewGeometry::Axis columns, ViewGeometry::Axis rows);
    // The floating windows over the map place the session says they lie at.
    void PlaceFloats();

    MapViewHost& frame_;
    std::weak_ptr<void> frameAlive_;
    platform::DisplayWidget* screen_;
    editorui::display::WidgetPresenter presenter_;
    std::unique_ptr<library::WindowDisplay> display_;
    // Draws the map into the display; made when the view is first shown.
    std::unique_ptr<editor::model::MapRenderer> renderer_;
    ViewGeometry geometry_;
    TileFloatWnd* tileFloat_ = nullptr;
    QRect floatArea_;
    QPoint mouse_;
    // The selection frame last drawn over the picture (map pixels), empty when none.
    library::Rect framed_;
    int autoscrollTimer_ = 0;
    // Where a drag last saw the mouse, also outside the window.
    QPoint dragMouse_;
    int presents_ = 0;
    ObjectFloatWnd* objectFloat_ = nullptr;
    ObjectWindowLink objectWindow_;
    ViewPalettes palettes_;
};

} // namespace editor
