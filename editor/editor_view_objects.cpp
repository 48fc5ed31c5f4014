// The map view's object tool: picking objects up off the map, dragging and stamping them, the
// object band, putting them back, and the alignment, search and layer commands on them.
#include "editor/cfs_viewer_pane.h"
#include "editor/editor_doc.h"
#include "editor/editor_view.h"
#include "editor/group_hsv_dialog.h"
#include "editor/group_settings_dialog.h"
#include "editor/map_view_host.h"
#include "editor/model/catalogue_shapes.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/object_selection.h"
#include "editor/object_float_wnd.h"
#include "editor/radar_wnd.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/mouse_capture.h"
#include "platform/ui/services.h"

#include <new>

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor {

ObjectSelection* CEditorView::Objects() const
{
    MapSession* session = CurrentSession();
    return session ? &session->Objects() : nullptr;
}

int CEditorView::SelectedCount() const
{
    const ObjectSelection* objects = Objects();
    return objects ? objects->Count() : 0;
}

void CEditorView::RepaintObjectFloat()
{
    const ObjectSelection* objects = Objects();
    if (!objectFloat_ || !objects || objects->Empty())
        return;
    const MapViewHost* frame = ViewHost();
    FloatLayers layers;
    if (frame)
        layers = {false, false, frame->Settings().objectFrameDisplay, frame->Settings().gridDisplay};
    objectFloat_->Draw(objects->Bounds(), layers);
}

void CEditorView::ShowObjectSettings(bool show)
{
    objectWindow_.SetShown(show);
}

void CEditorView::DeleteSelection()
{
    ShowPalettes(true);
    Settle(MapSession::End::kDelete);
}

void CEditorView::DropSelection()
{
    if (SelectedCount() > 0)
        ShowPalettes(true);
    Settle(MapSession::End::kDrop);
}

// The alignments move only selected objects; Refresh moves their window.
void CEditorView::AlignLeftEdges()
{
    Objects()->AlignLeftEdges();
    MoveObjectFloat();
}

void CEditorView::AlignRightEdges()
{
    Objects()->AlignRightEdges();
    MoveObjectFloat();
}

void CEditorView::AlignTopEdges()
{
    Objects()->AlignTopEdges();
    MoveObjectFloat();
}

void CEditorView::AlignBottomEdges()
{
    Objects()->AlignBottomEdges();
    MoveObjectFloat();
}

void CEditorView::AlignCenters()
{
    if (!Objects()->AlignCenters()) {
        Warn("It's pointless to try and center the same object over itself.\nOne will be thrown away when you drop "
             "them.");
        return;
    }
    MoveObjectFloat();
}

void CEditorView::GridAlignObjects()
{
    Objects()->GridAlignObjects();
    MoveObjectFloat();
    Refresh();
}

void CEditorView::SnapSelectionToGrid()
{
    if (!Objects())
        return;
    Objects()->SnapToGrid();
    MoveObjectFloat();
}

void CEditorView::FindNextObject()
{
    FindNext(ObjectFinder::kSameRow);
}

void CEditorView::FindNextOfSprite()
{
    FindNext(ObjectFinder::kSameSprite);
}

void CEditorView::FindNext(ObjectFinder::Kind kind)
{
    MapSession* session = CurrentSession();
    if (!session || !tools_.ObjectToolCurrent())
        return;
    MapViewHost* frame = ViewHost();
    std::optional<ObjectFinder::Choice> choice;
    if (frame)
        choice = frame->ChosenSprite();
    const std::optional<LevelObjectRecord> found = session->FindNext(kind, choice);
    Refresh();
    if (!found) {
        HideObjectDialog();
        Warn("No matching objects found on the map!");
        return;
    }
    CentreOnObject(*found);
    MoveObjectFloat();
    ShowObjectDialog();
}

void CEditorView::CentreOnObject(const LevelObjectRecord& record)
{
    ObjectShape s;
    if (MapSession* session = CurrentSession())
        session->Shapes().Shape(record.SpriteIndex(), record.AnimationRow(), s);
    CentreOnTile((record.X() + s.drawnX + s.drawnWidth / 2) / kTileSize,
                 (record.Y() + s.drawnY + s.drawnHeight / 2) / kTileSize);
}

void CEditorView::CentreOnTile(int column, int row)
{
    ViewGeometry centred = geometry_;
    ViewGeometry::Centre(centred.columns, column);
    ViewGeometry::Centre(centred.rows, row);
    ScrollTo(centred.columns.first, centred.rows.first, centred.columns.end, centred.rows.end);
    FollowScroll();
    UpdateRadar();
}

void CEditorView::NextMainObject()
{
    Objects()->NextMain();
    RepaintObjectFloat();
}

void CEditorView::PreviousMainObject()
{
    Objects()->PreviousMain();
    RepaintObjectFloat();
}

void CEditorView::DropMainObject()
{
    MapSession* session = CurrentSession();
    if (!session)
        return;
    if (!session->DropMain())
        return;
    Refresh();
    ShowObjectDialog();
    if (const MapViewHost* frame = ViewHost(); frame && frame->Settings().hidePalettesOnDrag)
        ShowPalettes(true);
}

void CEditorView::NextObjectLayer()
{
    SwapLayer(true);
}

void CEditorView::PreviousObjectLayer()
{
    SwapLayer(false);
}

void CEditorView::SwapLayer(bool next)
{
    MapSession* session = CurrentSession();
    if (!session || !session->SwapLayer(next))
        return;
    Refresh();
    if (const MapViewHost* frame = ViewHost(); frame && frame->Settings().hidePalettesOnDrag)
        ShowPalettes(true);
    ShowObjectDialog();
}

void CEditorView::DropPaletteSprite(int sprite, int row, QPoint global)
{
    MapViewHost* frame = ViewHost();
    MapSession* session = CurrentSession();
    if (!session || !frame)
        return;
    if (tools_.SwitchToObjects(*session))
        Settle(MapSession::End::kPlace);
    ObjectShape shape;
    session->Shapes().Shape(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), shape);
    const QPoint client = screen_->mapFromGlobal(global);
    const QPoint at = geometry_.ClientToMap(client);
    const Rect place = PlaceAtCursor(at.x(), at.y(), shape.width, shape.height, frame->Settings().snapToGrid);
    LevelObjectRecord record;
    record.SetDrawLayer(ObjectDefaults::kDefaultLayer);
    if (ObjectDefaults* defaults = frame->Defaults())
        if (ObjectDefaultEntry* entry = defaults->Find(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), true))
            record = entry->record;
    record.SetSpriteIndex(static_cast<uint32_t>(sprite));
    record.SetAnimationRow(static_cast<uint32_t>(row));
    record.SetX(static_cast<int16_t>(place.left));
    record.SetY(static_cast<int16_t>(place.top));
    HidePalettesForDrag();
    if (!session->PickUpNew(record)) {
        ShowPalettes(true);
        Warn("Out of memory!\nCan't drop this object.");
        return;
    }
    Refresh();
    session->Objects().StartDrag(at.x(), at.y());
    tools_.DragObjects(*this);
}

void CEditorView::CopyObjects(ObjectClipboard& clipboard, bool cut)
{
    if (SelectedCount() == 0)
        return;
    try {
        clipboard.Copy(Objects()->Nodes());
    } catch (const std::bad_alloc&) {
        clipboard.Clear();
        Warn("Out of memory!\nCan't pick up the object(s).");
        return;
    }
    if (cut)
        ClearSelection(false);
}

void CEditorView::PasteObjects(const ObjectClipboard& clipboard)
{
    MapSession* session = CurrentSession();
    if (!session || clipboard.IsEmpty())
        return;
    int dx = 0, dy = 0;
    clipboard.CentreOffset(kTileSize * (geometry_.columns.end - geometry_.columns.first),
                           kTileSize * (geometry_.rows.end - geometry_.rows.first), geometry_.columns.first,
                           geometry_.rows.first, dx, dy);
    bool pasted = false;
    try {
        pasted = session->PasteObjects(clipboard.PasteAt(dx, dy));
    } catch (const std::bad_alloc&) {
    }
    Refresh();
    if (!pasted)
        Warn("Out of memory!\nCan't paste the object(s).");
    ShowObjectDialog();
}

} // namespace editor
