// The map view's object tool: picking objects up off the map, dragging and stamping them, the
// object band, putting them back, and the alignment, search and layer commands on them.
#include "editor/cfs_viewer_pane.h"
#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_view.h"
#include "editor/group_hsv_dialog.h"
#include "editor/group_settings_dialog.h"
#include "editor/main_frame.h"
#include "editor/model/catalogue_shapes.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/object_selection.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/object_dialog.h"
#include "editor/object_float_wnd.h"
#include "editor/radar_wnd.h"
#include "library/sprite.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/mouse_capture.h"
#include "platform/ui/services.h"

#include <new>

namespace editor {

void CEditorView::MakeObjectSelection()
{
    CMainFrame* frame = MainFrame();
    shapes_ = std::make_unique<CatalogueShapes>(frame ? frame->Catalogue() : nullptr);
    ObjectSelection::Host host;
    host.markTiles = [this](const Rect& r) {
        const int left = r.left / kTileSize, top = r.top / kTileSize;
        map_->MarkTilesChanged(left, top, r.right / kTileSize + 1 - left, r.bottom / kTileSize + 1 - top);
        radarStale_ = true;
    };
    host.modified = [this] {
        if (CEditorDoc* doc = GetDocument())
            doc->SetModifiedFlag(true);
    };
    objects_ = std::make_unique<ObjectSelection>(map_->Objects(), *shapes_, std::move(host));
    finder_.Free();
    if (!objectFloat_)
        objectFloat_ = new ObjectFloatWnd(screen_);
    objectFloat_->SetSource(&objects_->Nodes(), map_.get());
}

int CEditorView::SelectedCount() const
{
    return objects_ ? objects_->Count() : 0;
}

size_t CEditorView::StackCount() const
{
    return objects_ ? objects_->Stack().size() : 0;
}

void CEditorView::MoveObjectFloat()
{
    if (!objectFloat_ || !objects_)
        return;
    if (objects_->Empty()) {
        objectFloat_->hide();
        return;
    }
    objectFloat_->setGeometry(geometry_.MapToClient(ToQt(objects_->Bounds())));
    objectFloat_->show();
    RepaintObjectFloat();
}

void CEditorView::RepaintObjectFloat()
{
    if (!objectFloat_ || !objects_ || objects_->Empty())
        return;
    const CMainFrame* frame = MainFrame();
    FloatLayers layers;
    if (frame)
        layers = {false, false, frame->Settings().objectFrameDisplay, frame->Settings().gridDisplay};
    objectFloat_->Draw(objects_->Bounds(), layers);
}

void CEditorView::ShowObjectDialog()
{
    CMainFrame* frame = MainFrame();
    ObjectDialog* dialog = frame ? frame->ObjectSettingsDialog() : nullptr;
    if (!dialog || !dialog->HasWindow() || !objects_)
        return;
    if (objects_->Count() != 1 || !frame->Settings().showObjectSettingsDialog) {
        if (objects_->Count() != 1)
            dialog->ShowWindow(false);
        return;
    }
    LoadObjectDialog(*dialog);
}

void CEditorView::ToggleObjectDialog(QPoint point)
{
    CMainFrame* frame = MainFrame();
    ObjectDialog* dialog = frame ? frame->ObjectSettingsDialog() : nullptr;
    if (!dialog || !dialog->HasWindow() || SelectedCount() != 1 || frame->Settings().showObjectSettingsDialog)
        return;
    const QPoint at = geometry_.ClientToMap(point);
    if (objects_->NodeAt(at.x(), at.y()) == ObjectSelection::kNone)
        return;
    if (dialog->Window()->isVisible())
        dialog->ShowWindow(false);
    else
        LoadObjectDialog(*dialog);
}

void CEditorView::LoadObjectDialog(ObjectDialog& dialog)
{
    CMainFrame* frame = MainFrame();
    SelectedObject& node = objects_->Nodes().front();
    const uint32_t sprite = node.record.SpriteIndex();
    const Sprite* s = frame->Catalogue() ? frame->Catalogue()->ObjectSprite(sprite) : nullptr;
    const QString title = ObjectCaption(frame->Catalogue(), sprite, static_cast<int>(node.record.AnimationRow()));
    const QPoint corner = mapToGlobal(ClientRect().topRight());
    dialog.LoadObject(&node.record, s ? s->Header().maxSolidIndex : 0, title, objects_->Changes(), frame->Defaults(),
                      corner);
    dialog.ShowWindow(true);
}

void CEditorView::ObjectToolDown(Qt::KeyboardModifiers keys, QPoint point)
{
    if (!objects_)
        return;
    using Click = ObjectSelection::Click;
    const bool shift = keys & Qt::ShiftModifier, control = keys & Qt::ControlModifier;
    CMainFrame* frame = MainFrame();
    ObjectDialog* dialog = frame ? frame->ObjectSettingsDialog() : nullptr;
    const bool hadSelection = !objects_->Empty();
    if (hadSelection)
        finder_.Free();
    const auto store = [&](SelectedObject& node) {
        return !dialog || !dialog->HasWindow() || dialog->StoreObject(&node.record, objects_->Changes());
    };
    const QPoint at = geometry_.ClientToMap(point);
    const Click click = objects_->LeftDown(at.x(), at.y(), shift, control, store);
    switch (click) {
    case Click::kPickFailed: Warn("Out of memory!\nCan't pick up this object."); break;
    case Click::kRefused:
        if (objectFloat_)
            objectFloat_->hide();
        break;
    case Click::kDroppedOne:
        MoveObjectFloat();
        RepaintAll();
        ShowObjectDialog();
        break;
    case Click::kBand:
        if (hadSelection && !shift && dialog && dialog->HasWindow())
            dialog->ShowWindow(false);
        MoveObjectFloat();
        RepaintAll();
        drag_.StartBand(point.x(), point.y());
        dragging_ = true;
        objectBand_ = true;
        XorBand();
        platform::MouseCapture::Set(screen_);
        break;
    case Click::kPicked:
    case Click::kDrag:
        if (click == Click::kPicked && dialog && dialog->HasWindow() && (shift || hadSelection))
            dialog->ShowWindow(false);
        MoveObjectFloat();
        RepaintAll();
        HidePalettesForDrag();
        dragging_ = true;
        objectDrag_ = true;
        platform::MouseCapture::Set(screen_);
        break;
    }
}

void CEditorView::ObjectDragTo(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point)
{
    if (buttons & Qt::RightButton)
        return;
    const bool lock =
        buttons == Qt::LeftButton && (keys & (Qt::ShiftModifier | Qt::ControlModifier)) == Qt::ShiftModifier;
    const CMainFrame* frame = MainFrame();
    const QPoint at = geometry_.ClientToMap(point);
    if (!objects_->DragTo(at.x(), at.y(), frame && frame->Settings().snapToGrid, lock))
        return;
    objects_->EmptyStack();
    MoveObjectFloat();
}

void CEditorView::ObjectToolUp()
{
    StopAutoscroll();
    if (objectBand_) {
        XorBand();
        const Rect band = drag_.Band();
        if (!band.IsEmpty()) {
            const QPoint a = geometry_.ClientToMap(QPoint(band.left, band.top)),
                         b = geometry_.ClientToMap(QPoint(band.right, band.bottom));
            objects_->SelectInRect({a.x(), a.y(), b.x(), b.y()});
        }
    } else {
        objects_->ClampToMap();
    }
    ShowObjectDialog();
    MoveObjectFloat();
    RepaintAll();
    if (!objectBand_)
        ShowPalettes(true);
    dragging_ = objectBand_ = objectDrag_ = false;
    drag_.SetLock(DragTracker::kFree);
    platform::MouseCapture::Release();
}

void CEditorView::ClearObjects(bool place)
{
    if (!objects_ || objects_->Empty())
        return;
    if (place)
        objects_->DropAll();
    else
        objects_->DiscardAll();
    objects_->EmptyStack();
    if (CMainFrame* frame = MainFrame();
        frame && frame->ObjectSettingsDialog() && frame->ObjectSettingsDialog()->HasWindow())
        frame->ObjectSettingsDialog()->ShowWindow(false);
    MoveObjectFloat();
    RepaintAll();
}

void CEditorView::HidePalettesForDrag()
{
    if (const CMainFrame* frame = MainFrame(); frame && frame->Settings().hidePalettesOnDrag)
        ShowPalettes(false);
}

void CEditorView::DeleteSelection()
{
    ShowPalettes(true);
    finder_.Free();
    ClearSelection(false);
}

void CEditorView::DropSelection()
{
    if (HasSelectedObjects()) {
        ShowPalettes(true);
        ClearSelection(true);
    } else if (floating_) {
        DropFloatingTiles();
    }
}

void CEditorView::AlignLeftEdges()
{
    objects_->AlignLeftEdges();
    MoveObjectFloat();
    RepaintAll();
}

void CEditorView::AlignRightEdges()
{
    objects_->AlignRightEdges();
    MoveObjectFloat();
    RepaintAll();
}

void CEditorView::AlignTopEdges()
{
    objects_->AlignTopEdges();
    MoveObjectFloat();
    RepaintAll();
}

void CEditorView::AlignBottomEdges()
{
    objects_->AlignBottomEdges();
    MoveObjectFloat();
    RepaintAll();
}

void CEditorView::AlignCenters()
{
    if (!objects_->AlignCenters()) {
        Warn("It's pointless to try and center the same object over itself.\nOne will be thrown away when you drop "
             "them.");
        return;
    }
    MoveObjectFloat();
}

void CEditorView::GridAlignObjects()
{
    objects_->GridAlignObjects();
    MoveObjectFloat();
    radarStale_ = true;
    RepaintAll();
}

void CEditorView::SnapSelectionToGrid()
{
    objects_->SnapToGrid();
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
    if (!objects_ || CurrentTool() != ids::kToolObject)
        return;
    CMainFrame* frame = MainFrame();
    std::optional<ObjectFinder::Choice> choice;
    if (frame)
        choice = frame->ChosenSprite();
    const std::optional<LevelObjectRecord> found = finder_.FindNext(kind, *objects_, map_->Objects(), choice);
    if (!found) {
        MoveObjectFloat();
        RepaintAll();
        Warn("No matching objects found on the map!");
        return;
    }
    CentreOnObject(*found);
    MoveObjectFloat();
    RepaintAll();
    ShowObjectDialog();
}

void CEditorView::CentreOnObject(const LevelObjectRecord& record)
{
    ObjectShape s;
    if (shapes_)
        shapes_->Shape(record.SpriteIndex(), record.AnimationRow(), s);
    CentreOnTile((record.X() + s.drawnX + s.drawnWidth / 2) / kTileSize,
                 (record.Y() + s.drawnY + s.drawnHeight / 2) / kTileSize);
}

void CEditorView::CentreOnTile(int column, int row)
{
    ViewGeometry centred = geometry_;
    ViewGeometry::Centre(centred.columns, column);
    ViewGeometry::Centre(centred.rows, row);
    ScrollTo(centred.columns.first, centred.rows.first, centred.columns.end, centred.rows.end);
    UpdateRadar();
}

void CEditorView::NextMainObject()
{
    objects_->NextMain();
    RepaintObjectFloat();
}

void CEditorView::PreviousMainObject()
{
    objects_->PreviousMain();
    RepaintObjectFloat();
}

void CEditorView::DropMainObject()
{
    if (!objects_->DropMain())
        return;
    MoveObjectFloat();
    RepaintAll();
    ShowObjectDialog();
    if (const CMainFrame* frame = MainFrame(); frame && frame->Settings().hidePalettesOnDrag)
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
    if (!(next ? objects_->NextLayer() : objects_->PreviousLayer()))
        return;
    MoveObjectFloat();
    RepaintAll();
    if (const CMainFrame* frame = MainFrame(); frame && frame->Settings().hidePalettesOnDrag)
        ShowPalettes(true);
    ShowObjectDialog();
}

void CEditorView::DropPaletteSprite(int sprite, int row, QPoint global)
{
    CMainFrame* frame = MainFrame();
    if (!objects_ || !frame)
        return;
    if (CurrentTool() != ids::kToolObject) {
        SwitchTool(CurrentTool(), ids::kToolObject);
        frame->Settings().currentTool = ids::kToolObject;
    }
    ObjectShape shape;
    shapes_->Shape(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), shape);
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
    if (!objects_->PickUp(record)) {
        ShowPalettes(true);
        Warn("Out of memory!\nCan't drop this object.");
        return;
    }
    MoveObjectFloat();
    objects_->StartDrag(at.x(), at.y());
    dragging_ = true;
    objectDrag_ = true;
    platform::MouseCapture::Set(screen_);
}

void CEditorView::OpenGroupDialog(Qt::KeyboardModifiers keys, QPoint point)
{
    if (!objects_ || SelectedCount() <= 1)
        return;
    const QPoint at = geometry_.ClientToMap(point);
    if (objects_->NodeAt(at.x(), at.y()) == ObjectSelection::kNone)
        return;
    if (keys & Qt::ShiftModifier) {
        GroupSettingsDialog dialog;
        dialog.Attach(objects_->Nodes());
        dialog.DoModal(this);
    } else {
        GroupHsvDialog dialog;
        dialog.Attach(objects_->Nodes(), [this] { RepaintObjectFloat(); });
        dialog.DoModal(this);
    }
}

void CEditorView::CopyObjects(ObjectClipboard& clipboard, bool cut)
{
    if (!HasSelectedObjects())
        return;
    try {
        clipboard.Copy(objects_->Nodes());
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
    if (!objects_ || clipboard.IsEmpty())
        return;
    ClearSelection(true);
    int dx = 0, dy = 0;
    clipboard.CentreOffset(kTileSize * (geometry_.columns.end - geometry_.columns.first),
                           kTileSize * (geometry_.rows.end - geometry_.rows.first), geometry_.columns.first,
                           geometry_.rows.first, dx, dy);
    bool pasted = false;
    try {
        pasted = objects_->Paste(clipboard.PasteAt(dx, dy));
    } catch (const std::bad_alloc&) {
    }
    if (!pasted)
        Warn("Out of memory!\nCan't paste the object(s).");
    objects_->ClampToMap();
    ShowObjectDialog();
    MoveObjectFloat();
}

} // namespace editor
