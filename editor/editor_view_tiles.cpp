// The map view's tile tools: the band, lifting, floating and dropping tiles, the fill tool, the
// other mouse buttons, the keys and autoscroll, undo and the map-wide tile commands.
#include <QKeyEvent>

#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_view.h"
#include "editor/main_frame.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/object_selection.h"
#include "editor/model/tile_editor.h"
#include "editor/tile_float_wnd.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/display_widget.h"
#include "platform/ui/mouse_capture.h"
#include "platform/ui/services.h"
#include "platform/ui/timer_service.h"
#include "platform/ui/wait_cursor.h"

namespace editor {

namespace {

// The selection of one tile.
Rect TileSelectionAt(QPoint tile)
{
    return Inflated(
        {tile.x() * kTileSize, tile.y() * kTileSize, (tile.x() + 1) * kTileSize, (tile.y() + 1) * kTileSize});
}

bool OnMap(QPoint tile)
{
    return tile.x() >= 0 && tile.y() >= 0 && tile.x() < kMapSide && tile.y() < kMapSide;
}

int Ask(QWidget* owner, const char* text, platform::MessageButtons buttons, platform::MessageIcon icon)
{
    return platform::ShowMessage(owner, QString::fromLatin1(text), QStringLiteral("Editor"), buttons, icon);
}

void Tell(QWidget* owner, const char* text, platform::MessageIcon icon)
{
    Ask(owner, text, platform::MessageButtons::kOk, icon);
}

} // namespace

int CEditorView::CurrentTool() const
{
    const CMainFrame* frame = MainFrame();
    return frame ? frame->Settings().currentTool : 0;
}

TileLayer CEditorView::EditedLayer() const
{
    const CMainFrame* frame = MainFrame();
    if (frame && frame->Settings().tilePhysicsDisplay)
        return TileLayer::kPhysics;
    if (frame && frame->Settings().tileVisionDisplay)
        return TileLayer::kVision;
    return TileLayer::kFloor;
}

uint16_t CEditorView::CurrentValue(TileLayer layer) const
{
    switch (layer) {
    case TileLayer::kPhysics: return currentPhysics_;
    case TileLayer::kVision: return currentVision_;
    case TileLayer::kFloor: break;
    }
    return currentFloor_;
}

void CEditorView::Edited(bool modified)
{
    if (modified)
        if (CEditorDoc* doc = GetDocument())
            doc->SetModifiedFlag(true);
    radarStale_ = true;
    RepaintAll();
}

void CEditorView::Applied(const TileEdit& edit)
{
    if (!edit.modified)
        return;
    Edited(true);
    if (!edit.stored)
        Warn("Out of memory!\nThis operation can not be undone");
}

void CEditorView::Warn(const char* text)
{
    Tell(this, text, platform::MessageIcon::kExclamation);
}

bool CEditorView::InsideSelection(QPoint point) const
{
    if (!floating_ && !tileSelection_)
        return false;
    return geometry_.MapToClient(ToQt(selection_)).contains(point);
}

void CEditorView::XorBand()
{
    const Rect band = drag_.Band();
    if (!band.IsEmpty())
        screen_->InvertFrame(ToQt(band));
}

void CEditorView::ShowFloat()
{
    if (floatTiles_)
        FloatTiles(floatTiles_->tiles, floatTiles_->width, floatTiles_->height, ToQt(selection_));
}

void CEditorView::ForgetSelectionFrame()
{
    if (map_ && !selection_.IsEmpty())
        map_->Invalidate(&selection_);
}

void CEditorView::OnLButtonDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point)
{
    if (!map_)
        return;
    const int tool = CurrentTool();
    if (tool == ids::kToolTile)
        TileToolDown(buttons, keys, point);
    else if (tool == ids::kToolFill)
        FillToolDown(point);
    else if (tool == ids::kToolObject)
        ObjectToolDown(keys, point);
}

void CEditorView::TileToolDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point)
{
    const bool inside = InsideSelection(point);
    const bool shift = keys & Qt::ShiftModifier, control = keys & Qt::ControlModifier;
    const bool leftOnly = buttons == Qt::LeftButton;
    if (!floating_ && tileSelection_ && inside) {
        if (int64_t{selection_.Width()} * selection_.Height() >= TileEditor::kHugeLift &&
            Ask(this,
                "Trying to pickup a selection this big may cause the program to terminate.\nDo you want to try it "
                "anyway?",
                platform::MessageButtons::kYesNo, platform::MessageIcon::kExclamation) != platform::kIdYes)
            return;
        if (leftOnly && !shift && !control)
            floatSource_ = kFloatCopied;
        else if (leftOnly && shift && !control)
            floatSource_ = kFloatCut;
        TileEdit edit;
        SharedTiles tiles = editor_->Take(Deflated(selection_), floatSource_ == kFloatCut, &edit);
        if (!tiles) {
            floatSource_ = kNoFloat;
            Warn("Out of memory!\nTiles can not be moved.");
            return;
        }
        if (edit.changed.right > edit.changed.left)
            Edited(edit.modified);
        floatTiles_ = std::move(tiles);
        floating_ = true;
        dragging_ = true;
        HidePalettesForDrag();
        ShowFloat();
        drag_.StartDrag(point.x(), point.y());
        platform::MouseCapture::Set(screen_);
        return;
    }
    if (floating_ && inside) {
        if (control && (buttons & Qt::LeftButton) && floatSource_ != kNoFloat) {
            const TileEdit edit = editor_->Drop(Deflated(selection_), *floatTiles_, EditedLayer());
            if (!edit.stored)
                Warn("Out of memory!\nThis operation can not be undone.");
            Edited(edit.modified);
        }
        HidePalettesForDrag();
        dragging_ = true;
        platform::MouseCapture::Set(screen_);
        drag_.StartDrag(point.x(), point.y());
        return;
    }
    if (floating_) {
        // A click outside the float only drops it.
        DropFloatingTiles();
        drag_.Reset();
        return;
    }
    if (tileSelection_) {
        ForgetSelectionFrame();
        tileSelection_ = false;
        selection_ = {};
        RepaintAll();
    }
    drag_.StartBand(point.x(), point.y());
    dragging_ = true;
    selection_ = TileSelectionAt(geometry_.TileAt(QPoint(drag_.AnchorX(), drag_.AnchorY())));
    tileBand_ = true;
    XorBand();
    platform::MouseCapture::Set(screen_);
}

void CEditorView::FillToolDown(QPoint point)
{
    const QPoint tile = geometry_.TileAt(point);
    if (!OnMap(tile))
        return;
    const TileLayer layer = EditedLayer();
    const uint16_t value = CurrentValue(layer);
    const int probe = editor_->ProbeFill(tile.x(), tile.y(), layer, value, kWholeMap);
    if (probe == 0)
        return;
    if (probe > TileEditor::kFillQuestion &&
        Ask(this, "This fill operation will fill over 200 tiles are you sure you want to do this?",
            platform::MessageButtons::kYesNo, platform::MessageIcon::kNone) != platform::kIdYes)
        return;
    platform::WaitCursor wait;
    const TileEdit edit = editor_->Fill(tile.x(), tile.y(), layer, value, kWholeMap);
    Applied(edit);
}

void CEditorView::OnMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers keys, QPoint point)
{
    dragMouse_ = point;
    dragButtons_ = buttons;
    if (!dragging_ || !map_)
        return;
    const int tool = CurrentTool();
    if (objectDrag_) {
        if (!(buttons & Qt::RightButton))
            Autoscroll(point, kContentScrollTimer);
        ObjectDragTo(buttons, keys, point);
        return;
    }
    if ((tileBand_ || objectBand_) && (tool == ids::kToolTile || tool == ids::kToolObject)) {
        Autoscroll(point, kBandScrollTimer);
        XorBand();
        drag_.MoveBand(point.x(), point.y(), buttons & Qt::RightButton);
        XorBand();
        return;
    }
    if (floating_ && !(buttons & Qt::RightButton) && tool == ids::kToolTile) {
        if (buttons == Qt::LeftButton && (keys & (Qt::ShiftModifier | Qt::ControlModifier)) == Qt::ShiftModifier)
            drag_.LockAxis(point.x(), point.y());
        Autoscroll(point, kContentScrollTimer);
        Rect moved = selection_;
        if (!drag_.Drag(point.x(), point.y(), true, moved))
            return;
        selection_ = moved;
        floatArea_ = ToQt(selection_);
        FollowScroll();
        RepaintAll();
    }
}

void CEditorView::OnLButtonUp(Qt::MouseButtons buttons, QPoint)
{
    if (!dragging_)
        return;
    if ((objectBand_ && !(buttons & Qt::RightButton)) || objectDrag_) {
        ObjectToolUp();
        return;
    }
    if (tileBand_ && !(buttons & Qt::RightButton)) {
        platform::MouseCapture::Release();
        StopAutoscroll();
        dragging_ = false;
        tileBand_ = false;
        XorBand();
        const Rect band = drag_.Band();
        const QPoint a = geometry_.ClientToMap(QPoint(band.left, band.top));
        const QPoint b = geometry_.ClientToMap(QPoint(band.right, band.bottom));
        const Rect exact{std::max(a.x(), 0), std::max(a.y(), 0), std::min(b.x(), kMapPixels),
                         std::min(b.y(), kMapPixels)};
        selection_ = {};
        if (!exact.IsEmpty()) {
            selection_ = Inflated(exact);
            tileSelection_ = true;
            RepaintAll();
        }
    } else if (floating_) {
        StopAutoscroll();
        selection_ = ClampRectToMap(selection_);
        ShowFloat();
        ShowPalettes(true);
        dragging_ = false;
        drag_.SetLock(DragTracker::kFree);
        platform::MouseCapture::Release();
    } else {
        dragging_ = false;
        platform::MouseCapture::Release();
    }
}

void CEditorView::OnLButtonDblClk(QPoint point)
{
    const QPoint tile = geometry_.TileAt(point);
    if (!map_ || CurrentTool() != ids::kToolTile || !OnMap(tile))
        return;
    const TileLayer layer = EditedLayer();
    const uint16_t value = LayerValue(map_->Tile(tile.x(), tile.y()), layer);
    CMainFrame* frame = MainFrame();
    switch (layer) {
    case TileLayer::kPhysics:
        currentPhysics_ = value;
        if (frame)
            frame->SetCurrentPhysics(value, false);
        break;
    case TileLayer::kVision:
        currentVision_ = value;
        if (frame)
            frame->SetCurrentVision(value, false);
        break;
    case TileLayer::kFloor:
        currentFloor_ = value;
        if (frame)
            frame->SetCurrentFloor(value, false);
        break;
    }
}

void CEditorView::OnRButtonDown(Qt::MouseButtons, Qt::KeyboardModifiers keys, QPoint point)
{
    if (dragging_ || !map_)
        return;
    if (CurrentTool() == ids::kToolTile)
        QuickEdit(keys, point, false);
    else if (CurrentTool() == ids::kToolObject)
        ToggleObjectDialog(point);
}

void CEditorView::OnMButtonDown(Qt::MouseButtons, Qt::KeyboardModifiers keys, QPoint point)
{
    if (!map_ || dragging_)
        return;
    if (CurrentTool() == ids::kToolObject)
        OpenGroupDialog(keys, point);
    else if (CurrentTool() == ids::kToolTile)
        QuickEdit(keys, point, true);
}

void CEditorView::QuickEdit(Qt::KeyboardModifiers keys, QPoint point, bool erase)
{
    const QPoint tile = geometry_.TileAt(point);
    const TileLayer layer = EditedLayer();
    const uint16_t value = erase ? 0 : CurrentValue(layer);
    auto fillSelection = [&] {
        const TileEdit edit = editor_->FillSelection(Deflated(selection_), layer, value, erase);
        Edited(edit.modified);
        if (!edit.stored)
            Warn("Out of memory!\nThis operation can not be undone");
    };
    if (tileSelection_ && !floating_ && InsideSelection(point)) {
        if (!(keys & Qt::ShiftModifier)) {
            fillSelection();
            return;
        }
        const TileEdit edit = editor_->Fill(tile.x(), tile.y(), layer, value, PixelsToTiles(Deflated(selection_)));
        Applied(edit);
        return;
    }
    if (!OnMap(tile))
        return;
    if (tileSelection_ || floating_) {
        ClearSelection(false);
        selection_ = TileSelectionAt(tile);
        tileSelection_ = true;
        fillSelection();
        return;
    }
    TileEdit edit;
    editor_->PaintTile(tile.x(), tile.y(), layer, value, &edit);
    Edited(edit.modified);
}

void CEditorView::EndStroke()
{
    if (history_.HasPending() && !history_.PushPending()) {
        history_.DropPending();
        Warn("Out of memory!\nThis operation can not be undone");
    }
}

void CEditorView::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: OnKeyDown(event->key(), shift); break;
    default: View::keyPressEvent(event); break;
    }
}

void CEditorView::OnKeyDown(int key, bool shift)
{
    using platform::ScrollCode;
    switch (key) {
    case Qt::Key_PageUp: shift ? OnHScroll(ScrollCode::kPageUp, 0) : OnVScroll(ScrollCode::kPageUp, 0); break;
    case Qt::Key_PageDown: shift ? OnHScroll(ScrollCode::kPageDown, 0) : OnVScroll(ScrollCode::kPageDown, 0); break;
    case Qt::Key_Left: shift ? MoveFloatWithKey(-1, 0) : OnHScroll(ScrollCode::kLineUp, 0); break;
    case Qt::Key_Right: shift ? MoveFloatWithKey(1, 0) : OnHScroll(ScrollCode::kLineDown, 0); break;
    case Qt::Key_Up: shift ? MoveFloatWithKey(0, -1) : OnVScroll(ScrollCode::kLineUp, 0); break;
    case Qt::Key_Down: shift ? MoveFloatWithKey(0, 1) : OnVScroll(ScrollCode::kLineDown, 0); break;
    default: break;
    }
}

void CEditorView::MoveFloatWithKey(int dx, int dy)
{
    using platform::ScrollCode;
    auto scroll = [&] {
        if (dx != 0)
            OnHScroll(dx < 0 ? ScrollCode::kLineUp : ScrollCode::kLineDown, 0);
        else
            OnVScroll(dy < 0 ? ScrollCode::kLineUp : ScrollCode::kLineDown, 0);
    };
    if (floating_) {
        const Rect moved = Moved(Deflated(selection_), dx * kTileSize, dy * kTileSize);
        if (moved.left < 0 || moved.top < 0 || moved.right > kMapPixels || moved.bottom > kMapPixels)
            return;
        selection_ = Inflated(moved);
        floatArea_ = ToQt(selection_);
    } else if (HasSelectedObjects()) {
        if (!objects_->Nudge(dx * kTileSize, dy * kTileSize))
            return;
    } else {
        scroll();
        return;
    }
    const ViewGeometry::Axis& axis = dx != 0 ? geometry_.columns : geometry_.rows;
    const bool canScroll = (dx + dy) < 0 ? axis.first > 0 : axis.end < kMapSide;
    // Scrolling moves the view under the float, which stays on the screen over its new place.
    if (canScroll)
        scroll();
    else
        FollowScroll();
    RepaintAll();
}

void CEditorView::Autoscroll(QPoint point, int timer)
{
    const QRect client = ClientRect();
    const int period = AutoscrollPeriod(ZoneOf(client.width(), client.height(), point.x(), point.y()));
    platform::TimerService& timers = platform::Services::Timers();
    if (autoscrollTimer_)
        timers.Stop(this, autoscrollTimer_);
    autoscrollTimer_ = 0;
    if (period == 0)
        return;
    autoscrollTimer_ = timer;
    timers.Start(this, timer, period, [this](int id) { OnTimer(id); });
}

void CEditorView::StopAutoscroll()
{
    if (autoscrollTimer_)
        platform::Services::Timers().Stop(this, autoscrollTimer_);
    autoscrollTimer_ = 0;
}

void CEditorView::OnTimer(int id)
{
    using platform::ScrollCode;
    const QRect client = ClientRect();
    const QPoint at = dragMouse_;
    // One step on an axis; answers the tiles the view moved.
    auto step = [&](bool vertical, bool band) {
        ViewGeometry::Axis& axis = vertical ? geometry_.rows : geometry_.columns;
        const int first = axis.first;
        const ScrollStep s = AutoscrollStep(axis.first, axis.end, vertical ? at.y() : at.x(), 0,
                                            vertical ? client.height() : client.width(), band);
        if (s != ScrollStep::kNone) {
            const ScrollCode code = s == ScrollStep::kLineBack ? ScrollCode::kLineUp
                : s == ScrollStep::kPageBack                   ? ScrollCode::kPageUp
                : s == ScrollStep::kLineForward                ? ScrollCode::kLineDown
                                                               : ScrollCode::kPageDown;
            vertical ? OnVScroll(code, 0) : OnHScroll(code, 0);
        }
        return axis.first - first;
    };
    if (id == kContentScrollTimer) {
        const bool objects = objectDrag_ && objects_ && !objects_->Empty();
        if (!floating_ && !objects)
            return;
        followScroll_ = false;
        const int rows = step(true, false);
        const int columns = step(false, false);
        followScroll_ = true;
        if (objects) {
            objects_->FollowScroll(columns * kTileSize, rows * kTileSize);
            MoveObjectFloat();
            return;
        }
        selection_ = Moved(selection_, columns * kTileSize, rows * kTileSize);
        floatArea_ = ToQt(selection_);
    } else if (id == kBandScrollTimer) {
        const bool keepAnchor = dragging_ && !(dragButtons_ & Qt::RightButton);
        for (const bool vertical : {true, false}) {
            const int moved = step(vertical, true);
            if (moved == 0)
                continue;
            if (keepAnchor)
                drag_.ShiftAnchor(vertical ? 0 : -moved * kTileSize, vertical ? -moved * kTileSize : 0);
            XorBand();
        }
    }
}

void CEditorView::SwitchTool(int oldTool, int newTool)
{
    if (oldTool == ids::kToolTile)
        ClearSelection(true);
    if (oldTool == ids::kToolObject && newTool != ids::kToolObject) {
        finder_.Free();
        ClearObjects(true);
    }
    if (oldTool == ids::kToolVision && newTool != ids::kToolVision) {
        misaligned_.clear();
        misalignedIndex_ = 0;
    }
}

void CEditorView::ClearSelection(bool place)
{
    ClearObjects(place);
    if (floating_) {
        HideTileFloat();
        drag_.Reset();
        tileSelection_ = false;
        floating_ = false;
        floatTiles_.reset();
    } else if (tileSelection_) {
        drag_.Reset();
        tileSelection_ = false;
        const TileRect t = PixelsToTiles(Deflated(selection_));
        ForgetSelectionFrame();
        map_->MarkTilesChanged(t);
        radarStale_ = true;
        RepaintAll();
        selection_ = {};
    }
}

void CEditorView::SettleForSave()
{
    ClearObjects(true);
    if (floating_)
        DropFloatingTiles();
}

void CEditorView::CopyTiles(TileClipboard& clipboard, bool cut)
{
    if (!map_ || !HasTileSelection())
        return;
    TileEdit edit;
    SharedTiles tiles = editor_->Take(Deflated(selection_), cut, &edit);
    clipboard.Set(tiles);
    if (!tiles) {
        Warn("Out of memory!\nCopy could not be made.");
        return;
    }
    if (cut)
        Edited(edit.modified);
}

void CEditorView::PasteTiles(const TileClipboard& clipboard)
{
    if (!map_ || clipboard.IsEmpty())
        return;
    ClearSelection(true);
    // Centred on the middle of the visible area, on whole tiles.
    const Rect area = clipboard.Area();
    const int column = geometry_.columns.first + (geometry_.columns.end - geometry_.columns.first) / 2;
    const int row = geometry_.rows.first + (geometry_.rows.end - geometry_.rows.first) / 2;
    const int left = kTileSize * column - kTileSize * (area.Width() / 2 / kTileSize);
    const int top = kTileSize * row - kTileSize * (area.Height() / 2 / kTileSize);
    selection_ = ClampRectToMap(Inflated({left, top, left + area.Width(), top + area.Height()}));
    floatTiles_ = clipboard.Tiles();
    floatSource_ = kFloatPasted;
    tileSelection_ = false;
    floating_ = true;
    ShowFloat();
}

void CEditorView::FloatSelection()
{
    if (!map_ || !tileSelection_ || floating_)
        return;
    floatSource_ = kFloatCopied;
    SharedTiles tiles = editor_->Take(Deflated(selection_), false);
    if (!tiles) {
        floatSource_ = kNoFloat;
        Warn("Out of memory!\nTiles can not be moved.");
        return;
    }
    floatTiles_ = std::move(tiles);
    floating_ = true;
    ShowFloat();
}

void CEditorView::DropFloatingTiles()
{
    if (!floating_)
        return;
    TileEdit edit;
    if (floatSource_ != kNoFloat && floatTiles_) {
        edit = editor_->Drop(Deflated(selection_), *floatTiles_, EditedLayer());
        if (!edit.stored)
            Warn("Out of memory!\nThis operation can not be undone.");
    }
    HideTileFloat();
    floating_ = false;
    tileSelection_ = true;
    floatTiles_.reset();
    Edited(edit.modified);
}

void CEditorView::UndoRedo(bool redo)
{
    if (!map_ || !(redo ? history_.CanRedo() : history_.CanUndo())) {
        RepaintAll();
        return;
    }
    const bool stored = redo ? history_.Redo(*map_) : history_.Undo(*map_);
    if (!stored)
        Warn(redo ? "Out of memory!\nThis operation can not be undone."
                  : "Out of memory!\nThis operation can not be redone.");
    // The map differs from the file either way.
    Edited(true);
}

void CEditorView::FindMisalignedVision(bool next)
{
    if (!map_)
        return;
    ClearSelection(true);
    if (!next) {
        misaligned_ = editor_->FindMisalignedVision();
        misalignedIndex_ = 0;
        if (misaligned_.size() >= TileEditor::kMisalignedLimit) {
            Tell(this,
                 "There were more misaligned tiles than this program could keep track of.\nYou will have to run "
                 "this process again after you correct all the current tiles.",
                 platform::MessageIcon::kInformation);
            misaligned_.resize(TileEditor::kMisalignedLimit - 1);
        }
        if (misaligned_.empty()) {
            Tell(this, "There are no misaligned vision tiles on this map.", platform::MessageIcon::kInformation);
            return;
        }
    } else {
        if (misaligned_.empty())
            return;
        misalignedIndex_ = (misalignedIndex_ + 1) % misaligned_.size();
    }
    const auto [column, row] = misaligned_[misalignedIndex_];
    selection_ = TileSelectionAt(QPoint(column, row));
    tileSelection_ = true;
    CentreOnTile(column, row);
}

void CEditorView::ClearMisalignedVision()
{
    if (!map_)
        return;
    platform::WaitCursor wait;
    TileRect area = kWholeMap;
    if (HasTileSelection()) {
        if (Ask(this,
                "This operation will clear all vision flags on tiles that have no physics set within the selected "
                "area.\n\nAre you sure you want to do this?",
                platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion) != platform::kIdYes)
            return;
        area = PixelsToTiles(Deflated(selection_));
    } else if (Ask(this,
                   "This operation will clear all vision flags on tiles that have no physics set on the entire "
                   "map.\n\nAre you sure you want to do this?",
                   platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion) != platform::kIdYes) {
        return;
    }
    misaligned_.clear();
    misalignedIndex_ = 0;
    const TileEdit edit = editor_->ClearMisalignedVision(area);
    Applied(edit);
}

void CEditorView::AutoUpdateFlags()
{
    CMainFrame* frame = MainFrame();
    if (!map_ || !frame || !frame->Defaults() || !frame->Catalogue())
        return;
    const bool physics = frame->Settings().tilePhysicsDisplay;
    LevelRect area{0, 0, 32768, 32768};
    if (HasTileSelection()) {
        const Rect inner = Deflated(selection_);
        area = {inner.left, inner.top, inner.right, inner.bottom};
    } else if (Ask(this,
                   physics ? "This operation will set the physics flags for every object on your map!\nDo you want to "
                             "continue?"
                           : "This operation will set the vision flags for every object on your map!\nDo you want to "
                             "continue?",
                   platform::MessageButtons::kYesNo, platform::MessageIcon::kExclamation) != platform::kIdYes) {
        return;
    }
    if (!physics && !frame->Settings().tileVisionDisplay)
        return;
    const std::vector<FlagStamp> stamps =
        FindFlagStamps(map_->Objects(), area, *frame->Defaults(), *frame->Catalogue());
    const TileEdit edit = editor_->StampFlags(stamps, physics ? TileLayer::kPhysics : TileLayer::kVision);
    Applied(edit);
}

void CEditorView::ClearExcessTiles()
{
    if (!map_ || !tileSelection_)
        return;
    const Rect exact = Deflated(selection_);
    editor_->ClearExcessTiles(exact.left / kTileSize, exact.top / kTileSize);
    Edited(true);
}

void CEditorView::ResetLightColors()
{
    if (editor_)
        editor_->ResetLightColors();
}

void CEditorView::SetGrid(int width, int height, int startColumn, int startRow)
{
    if (!map_)
        return;
    map_->SetGridOptions(width, height, startColumn, startRow);
    RepaintAll();
}

void CEditorView::SetFloorPhysics(int flag, int floor, bool override)
{
    if (editor_ && editor_->SetFloorPhysics(static_cast<uint8_t>(flag), static_cast<uint16_t>(floor), override))
        GetDocument()->SetModifiedFlag(true);
}

QString CEditorView::SelectionText() const
{
    const Rect exact = Deflated(selection_);
    if (tileBand_) {
        const QPoint tile = geometry_.TileAt(mouse_);
        return QString::asprintf("%d,%d --> %d,%d", exact.left / kTileSize, exact.top / kTileSize, tile.x(), tile.y());
    }
    if (tileSelection_ || floating_)
        return QString::asprintf("%d,%d --> %d,%d", exact.left / kTileSize, exact.top / kTileSize,
                                 exact.right / kTileSize, exact.bottom / kTileSize);
    return QString();
}

} // namespace editor
