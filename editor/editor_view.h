#pragma once
// The view of one map: the map's 2,048 x 2,048 tiles drawn by the model's renderer into the
// view's own display, scrolled by whole tiles, with the status texts of the tile under the
// mouse, the visible range and the terrain type.
#include <QPointer>
#include <memory>
#include <span>

#include "editor/model/drag_tracker.h"
#include "editor/model/map_tile.h"
#include "editor/model/object_finder.h"
#include "editor/model/tile_buffer.h"
#include "editor/model/undo_history.h"

#include "editor/used_objects.h"
#include "editor/view_geometry.h"
#include "editorui/display/widget_presenter.h"
#include "platform/ui/view.h"

class CatalogueShapes;
class MapData;
class ObjectClipboard;
class ObjectSelection;
class TileClipboard;
class TileEditor;
struct TileEdit;
class WindowDisplay;
enum class TileLayer;

namespace platform {
class DisplayWidget;
}

namespace editor {

class CEditorDoc;
class TileFloatWnd;
class ObjectFloatWnd;
class ObjectDialog;
class CMainFrame;

class CEditorView : public platform::View {
    Q_OBJECT
public:
    // Where floating tiles came from.
    static constexpr int kNoFloat = 1000;
    static constexpr int kFloatCut = 1001;
    static constexpr int kFloatCopied = 1002;
    static constexpr int kFloatPasted = 1003;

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
    // Draws what changed on the map (everything after a switch changed) and shows what was drawn,
    // the rest scrolled along.
    void RepaintAll();
    // Marks every visible tile to be drawn again, then repaints.
    void RedrawVisible();
    void RefreshRadar();
    bool IsRadarStale() const { return radarStale_; }
    // Hands the map and the visible range to the radar window.
    void UpdateRadar();
    // Puts the palette at the view's bottom-right corner when it has no place yet.
    void PlacePalette();
    // False: hides the visible palette and radar windows while something is dragged; true:
    // shows again what a drag hid and gives the view the focus.
    void ShowPalettes(bool show);

    // Drops floating tiles, so that a save or a compile writes what the user sees.
    void SettleForSave();

    // The tile tools. Selections are in map pixels, kept one pixel larger on every side.
    bool IsFloating() const { return floating_; }
    // A tile band is dragged, or a selection exists that does not float.
    bool HasTileSelection() const { return tileBand_ || (tileSelection_ && !floating_); }
    const Rect& TileSelection() const { return selection_; }
    int FloatSource() const { return floatSource_; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    UndoHistory& History() { return history_; }
    void SetCurrentFloor(uint16_t floor) { currentFloor_ = floor; }
    void SetCurrentPhysics(uint16_t physics) { currentPhysics_ = physics; }
    void SetCurrentVision(uint16_t vision) { currentVision_ = vision; }
    uint16_t CurrentFloor() const { return currentFloor_; }
    uint16_t CurrentPhysics() const { return currentPhysics_; }
    uint16_t CurrentVision() const { return currentVision_; }
    // Before the frame makes another tool current.
    void SwitchTool(int oldTool, int newTool);
    // Ends the selection: floating tiles are discarded, a tile selection forgotten.
    void ClearSelection(bool place);
    void CopyTiles(TileClipboard& clipboard, bool cut);
    void PasteTiles(const TileClipboard& clipboard);
    void FloatSelection();
    void DropFloatingTiles();
    void UndoRedo(bool redo);
    void FindMisalignedVision(bool next);
    void ClearMisalignedVision();
    void ClearExcessTiles();
    // Stamps the default flag grids of the objects (in the tile selection, or after asking, of
    // the whole map) onto the shown flag layer, as one undo step.
    void AutoUpdateFlags();
    void ResetLightColors();
    // The grid in tiles (size, then first column and row), drawn at once.
    void SetGrid(int width, int height, int startColumn, int startRow);
    // Every tile of the floor pattern gets the physics flag; the document is marked modified
    // when a tile changed. Not undoable and not repainted.
    void SetFloorPhysics(int flag, int floor, bool override);
    int MisalignedCount() const { return static_cast<int>(misaligned_.size()); }
    QString SelectionText() const;

    // The object tool: the objects lifted off the map and the commands on them.
    ObjectSelection* Objects() const { return objects_.get(); }
    ObjectFloatWnd* ObjectFloat() const { return objectFloat_; }
    int SelectedCount() const;
    bool HasSelectedObjects() const { return SelectedCount() > 0; }
    size_t StackCount() const;
    void AlignLeftEdges();
    void AlignRightEdges();
    void AlignTopEdges();
    void AlignBottomEdges();
    void AlignCenters();
    void GridAlignObjects();
    void SnapSelectionToGrid();
    void FindNextObject();
    void FindNextOfSprite();
    void FreeFindResults() { finder_.Free(); }
    // Special/Delete Selection: selected objects are deleted, floating tiles discarded, a tile
    // selection forgotten. Special/Drop Selection: objects are put back, floating tiles dropped.
    void DeleteSelection();
    void DropSelection();
    bool HasAnySelection() const { return floating_ || HasTileSelection() || HasSelectedObjects(); }
    // Builds the list of used objects again and hands it to the palette.
    void RefreshUsedObjects();
    // The palette's object cells changed size: the used objects are laid out again.
    void SetObjectCellSize(int size);
    void NextMainObject();
    void PreviousMainObject();
    void DropMainObject();
    void NextObjectLayer();
    void PreviousObjectLayer();
    // Puts the selected objects back (or deletes them) and hides their window.
    void ClearObjects(bool place);
    // Scrolls so that the object's drawn frame, or the tile, is in the middle of the view.
    void CentreOnObject(const LevelObjectRecord& record);
    void CentreOnTile(int column, int row);
    void RepaintObjectFloat();
    // A sprite dragged in from the palette: a new object of that row under the screen point,
    // selected and dragged on.
    void DropPaletteSprite(int sprite, int row, QPoint global);
    // The selected objects into the object clipboard (with `cut` they are deleted), and copies
    // of the clipboard's objects as the new selection centred on the visible area.
    void CopyObjects(ObjectClipboard& clipboard, bool cut);
    void PasteObjects(const ObjectClipboard& clipboard);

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
    void keyPressEvent(QKeyEvent* event) override;
    void OnVScroll(platform::ScrollCode code, int position) override;
    void OnHScroll(platform::ScrollCode code, int position) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The mouse over the map, in client pixels.
    void OnLButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    void OnLButtonUp(Qt::MouseButtons buttons, QPoint point);
    void OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    void OnLButtonDblClk(QPoint point);
    void OnRButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    void OnMButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    // With several objects selected, a middle click on one of them edits them all at once.
    void OpenGroupDialog(Qt::KeyboardModifiers keys, QPoint point);
    // Right or middle button up: the stroke's step is stored.
    void EndStroke();
    void OnKeyDown(int key, bool shift);
    void OnTimer(int id);
    void TileToolDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    void ObjectToolDown(Qt::KeyboardModifiers keys, QPoint point);
    void ObjectDragTo(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point);
    void ObjectToolUp();
    // Hides the palettes when the option says so.
    void HidePalettesForDrag();
    // Moves the object window over the selection, shown while objects are selected.
    void MoveObjectFloat();
    // With exactly one object selected and the option on, the Object Characteristics window
    // shows it; otherwise it is hidden.
    void ShowObjectDialog();
    // The right button on the one selected object, while the dialog does not follow the
    // selection by itself: shows the dialog loaded from it, or hides it.
    void ToggleObjectDialog(QPoint point);
    void LoadObjectDialog(ObjectDialog& dialog);
    void MakeObjectSelection();
    void FindNext(ObjectFinder::Kind kind);
    void SwapLayer(bool next);
    void FillToolDown(QPoint point);
    // The right and middle buttons: paint with the current value, or with 0.
    void QuickEdit(Qt::KeyboardModifiers keys, QPoint point, bool erase);
    void Autoscroll(QPoint point, int timer);
    void StopAutoscroll();
    void MoveFloatWithKey(int dx, int dy);
    int CurrentTool() const;
    TileLayer EditedLayer() const;
    uint16_t CurrentValue(TileLayer layer) const;
    // Shows the outcome of an edit: modified document, stale radar, the picture.
    void Edited(bool modified);
    // The same for a tile edit that changed something, with a warning when its undo step is lost.
    void Applied(const TileEdit& edit);
    // An "Editor" message box with the exclamation icon and OK.
    void Warn(const char* text);
    bool InsideSelection(QPoint point) const;
    void XorBand();
    void ShowFloat();
    void ForgetSelectionFrame();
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
    UndoHistory history_;
    std::unique_ptr<TileEditor> editor_;
    DragTracker drag_;
    Rect selection_;
    bool tileSelection_ = false;
    bool tileBand_ = false;
    bool floating_ = false;
    bool dragging_ = false;
    int floatSource_ = kNoFloat;
    SharedTiles floatTiles_;
    int autoscrollTimer_ = 0;
    // Where a drag last saw the mouse, also outside the window, and its buttons.
    QPoint dragMouse_;
    Qt::MouseButtons dragButtons_;
    // Cleared while the keys or autoscroll move the float themselves.
    bool followScroll_ = true;
    uint16_t currentFloor_ = 0;
    uint16_t currentPhysics_ = 0;
    uint16_t currentVision_ = 0;
    std::vector<std::pair<int, int>> misaligned_;
    size_t misalignedIndex_ = 0;
    bool radarStale_ = false;
    bool counted_ = false;
    int presents_ = 0;
    std::unique_ptr<CatalogueShapes> shapes_;
    std::unique_ptr<ObjectSelection> objects_;
    ObjectFinder finder_;
    ObjectFloatWnd* objectFloat_ = nullptr;
    bool objectBand_ = false;
    bool objectDrag_ = false;
    bool paletteHidden_ = false;
    bool radarHidden_ = false;
};

} // namespace editor
