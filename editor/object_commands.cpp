/*
 * Carries out the object commands of a map view: aligning, searching, changing layer or main
 * object, copying, pasting and dropping in palette sprites. The data changes happen in the view's
 * current session or its object selection, and the functions here then choose what has to follow
 * on screen: a refresh, a moved float window, the object dialog or the palettes. Commands that
 * work on the session directly return early when the view has none. Failed searches, pointless
 * centring and lack of memory end in a warning through the host.
 */
#include "editor/object_commands.h"

#include <new>
#include <optional>

#include "editor/editor_view.h"
#include "editor/map_view_host.h"
#include "editor/model/catalogue_shapes.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_session.h"
#include "editor/model/object_defaults.h"
#include "editor/model/object_selection.h"
#include "platform/ui/display_widget.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor::object_commands {

namespace {

// Runs a change of the selected objects that moves them; their window follows.
template <typename Change>
void Move(CEditorView& view, Change change)
{
    if (MapSession* session = view.CurrentSession()) {
        change(session->Objects());
        view.Host().MoveObjectFloat();
    }
}

void FindNext(CEditorView& view, ObjectFinder::Kind kind)
{
    MapSession* session = view.CurrentSession();
    if (!session || !view.Tools().ObjectToolCurrent())
        return;
    tools::ToolHost& host = view.Host();
    std::optional<ObjectFinder::Choice> choice;
    // Without a view host the choice stays empty, and the session is asked to search with no
    // palette sprite given.
    if (MapViewHost* frame = ViewHost())
        choice = frame->ChosenSprite();
    const std::optional<LevelObjectRecord> found = session->FindNext(kind, choice);
    // Comes before the result is tested, so the view is redrawn after a failed search as well.
    host.Refresh();
    if (!found) {
        host.HideObjectDialog();
        host.Warn("No matching objects found on the map!");
        return;
    }
    // The view scrolls first and the float window is moved afterwards, so its position is worked
    // out against the new scroll position.
    CentreOnObject(view, *found);
    host.MoveObjectFloat();
    host.ShowObjectDialog();
}

void SwapLayer(CEditorView& view, bool next)
{
    MapSession* session = view.CurrentSession();
    if (!session || !session->SwapLayer(next))
        return;
    view.Host().Refresh();
    // The palettes are brought back only if the setting hides them during drags; otherwise their
    // state is left alone.
    if (const MapViewHost* frame = ViewHost(); frame && frame->Settings().hidePalettesOnDrag)
        view.Palettes().Show();
    view.Host().ShowObjectDialog();
}

} // namespace

void AlignLeftEdges(CEditorView& view)
{
    Move(view, [](ObjectSelection& objects) { objects.AlignLeftEdges(); });
}

void AlignRightEdges(CEditorView& view)
{
    Move(view, [](ObjectSelection& objects) { objects.AlignRightEdges(); });
}

void AlignTopEdges(CEditorView& view)
{
    Move(view, [](ObjectSelection& objects) { objects.AlignTopEdges(); });
}

void AlignBottomEdges(CEditorView& view)
{
    Move(view, [](ObjectSelection& objects) { objects.AlignBottomEdges(); });
}

void AlignCenters(CEditorView& view)
{
    // Does not go through Move, because the selection can refuse to centre. A refusal gives the
    // warning and leaves the float window where it is.
    MapSession* session = view.CurrentSession();
    if (!session)
        return;
    if (!session->Objects().AlignCenters()) {
        view.Host().Warn("It's pointless to try and center the same object over itself.\nOne will be thrown away "
                         "when you drop them.");
        return;
    }
    view.Host().MoveObjectFloat();
}

void GridAlignObjects(CEditorView& view)
{
    // Move repositions the float window, and the refresh that follows runs even when there is no
    // session.
    Move(view, [](ObjectSelection& objects) { objects.GridAlignObjects(); });
    view.Host().Refresh();
}

void SnapSelectionToGrid(CEditorView& view)
{
    Move(view, [](ObjectSelection& objects) { objects.SnapToGrid(); });
}

void FindNextObject(CEditorView& view)
{
    FindNext(view, ObjectFinder::kSameRow);
}

void FindNextOfSprite(CEditorView& view)
{
    FindNext(view, ObjectFinder::kSameSprite);
}

void NextMainObject(CEditorView& view)
{
    if (MapSession* session = view.CurrentSession()) {
        session->Objects().NextMain();
        view.RepaintObjectFloat();
    }
}

void PreviousMainObject(CEditorView& view)
{
    if (MapSession* session = view.CurrentSession()) {
        session->Objects().PreviousMain();
        view.RepaintObjectFloat();
    }
}

void DropMainObject(CEditorView& view)
{
    MapSession* session = view.CurrentSession();
    // DropMain returning false means nothing further is refreshed or shown.
    if (!session || !session->DropMain())
        return;
    view.Host().Refresh();
    view.Host().ShowObjectDialog();
    if (const MapViewHost* frame = ViewHost(); frame && frame->Settings().hidePalettesOnDrag)
        view.Palettes().Show();
}

void NextObjectLayer(CEditorView& view)
{
    SwapLayer(view, true);
}

void PreviousObjectLayer(CEditorView& view)
{
    SwapLayer(view, false);
}

void DeleteSelection(CEditorView& view)
{
    view.Palettes().Show();
    view.Settle(MapSession::End::kDelete);
}

void DropSelection(CEditorView& view)
{
    // The count is taken before Settle drops the selection; afterwards it could no longer tell
    // whether objects had been held.
    if (view.SelectedCount() > 0)
        view.Palettes().Show();
    view.Settle(MapSession::End::kDrop);
}

void CentreOnObject(CEditorView& view, const LevelObjectRecord& record)
{
    // If there is no session the shape keeps its default values, and the view is still scrolled by
    // the record's position.
    ObjectShape s;
    if (MapSession* session = view.CurrentSession())
        session->Shapes().Shape(record.SpriteIndex(), record.AnimationRow(), s);
    // Takes the middle of the drawn frame in pixels, then divides down to a tile. X 100 with
    // drawnX 10 and drawnWidth 40 gives pixel 130, which is divided by kTileSize.
    view.CentreOnTile((record.X() + s.drawnX + s.drawnWidth / 2) / kTileSize,
                      (record.Y() + s.drawnY + s.drawnHeight / 2) / kTileSize);
}

void DropPaletteSprite(CEditorView& view, int sprite, int row, QPoint global)
{
    MapViewHost* frame = ViewHost();
    MapSession* session = view.CurrentSession();
    if (!session || !frame)
        return;
    // When the tool really switches, whatever the view still holds is settled before the new
    // object is picked up.
    if (view.Tools().SwitchToObjects(*session))
        view.Settle(MapSession::End::kPlace);
    ObjectShape shape;
    session->Shapes().Shape(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), shape);
    const QPoint at = view.Geometry().ClientToMap(view.Screen()->mapFromGlobal(global));
    const Rect place = PlaceAtCursor(at.x(), at.y(), shape.width, shape.height, frame->Settings().snapToGrid);
    LevelObjectRecord record;
    record.SetDrawLayer(ObjectDefaults::kDefaultLayer);
    if (ObjectDefaults* defaults = frame->Defaults())
        if (ObjectDefaultEntry* entry = defaults->Find(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), true))
            record = entry->record;
    // Sprite, row and position are set after the default is copied in, because that copy replaces
    // the whole record, draw layer included.
    record.SetSpriteIndex(static_cast<uint32_t>(sprite));
    record.SetAnimationRow(static_cast<uint32_t>(row));
    record.SetX(static_cast<int16_t>(place.left));
    record.SetY(static_cast<int16_t>(place.top));
    tools::ToolHost& host = view.Host();
    host.HidePalettesForDrag();
    // The palettes were hidden for the drag just before, so a failed pick-up has to show them
    // again.
    if (!session->PickUpNew(record)) {
        view.Palettes().Show();
        host.Warn("Out of memory!\nCan't drop this object.");
        return;
    }
    host.Refresh();
    // The drag starts from the cursor's map point, not from the object's corner, which snapping
    // may have moved away from it.
    session->Objects().StartDrag(at.x(), at.y());
    view.Tools().DragObjects(host);
}

void CopyObjects(CEditorView& view, ObjectClipboard& clipboard, bool cut)
{
    MapSession* session = view.CurrentSession();
    if (!session || session->Objects().Empty())
        return;
    try {
        clipboard.Copy(session->Objects().Nodes());
    } catch (const std::bad_alloc&) {
        // A copy that ran out of memory may be partial, so the clipboard is emptied. Returning
        // here also skips the cut, which would otherwise delete objects that were never stored.
        clipboard.Clear();
        view.Host().Warn("Out of memory!\nCan't pick up the object(s).");
        return;
    }
    if (cut)
        view.ClearSelection(false);
}

void PasteObjects(CEditorView& view, const ObjectClipboard& clipboard)
{
    MapSession* session = view.CurrentSession();
    if (!session || clipboard.IsEmpty())
        return;
    const ViewGeometry& g = view.Geometry();
    int dx = 0, dy = 0;
    // The visible size is passed in pixels but the first column and row in tiles: columns 10 to 30
    // give a width of 20 * kTileSize and a first column of 10.
    clipboard.CentreOffset(kTileSize * (g.columns.end - g.columns.first), kTileSize * (g.rows.end - g.rows.first),
                           g.columns.first, g.rows.first, dx, dy);
    bool pasted = false;
    try {
        // If memory runs out here, pasted stays false, so an exception and a refusal by the
        // session share the one warning below.
        pasted = session->PasteObjects(clipboard.PasteAt(dx, dy));
    } catch (const std::bad_alloc&) {
    }
    view.Host().Refresh();
    if (!pasted)
        view.Host().Warn("Out of memory!\nCan't paste the object(s).");
    view.Host().ShowObjectDialog();
}

} // namespace editor::object_commands
