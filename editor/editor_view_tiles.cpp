// The map view as the one that shows what the session changed: the selection ending, the
// floating tiles, the keys that move floating content, and tool changes.
#include <QKeyEvent>

#include "editor/editor_doc.h"
#include "editor/editor_view.h"
#include "editor/map_view_host.h"
#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/tile_editor.h"
#include "editor/object_float_wnd.h"
#include "editor/tile_float_wnd.h"
#include "editor/tools/object_commands.h"
#include "platform/ui/controls/display_widget.h"

using namespace library;
using namespace levels;
using namespace editorui::display;
using namespace editor::model;
using namespace editor::tools;

namespace editor {

// Hands the session's pending changes to whatever shows them: the document's modified flag, the
// tile float, the object float and its dialog, and last the map picture. Arrow and page keys
// arrive through keyPressEvent and either scroll or, with Shift and an arrow, move the floating
// content by way of the tool that holds it. Session, selection and visible range are shared by
// these paths, and those that need a session do nothing without one.
void CEditorView::Refresh()
{
    MapSession* session = CurrentSession();
    if (!session)
        return;
    const MapSession::Changes changes = session->TakeChanges();
    if (changes.modified)
        if (CEditorDoc* doc = GetDocument())
            doc->SetModifiedFlag(true);
    if (changes.tileFloat) {
        if (session->IsFloating())
            ShowFloat();
        else
            HideTileFloat();
    }
    if (changes.objects) {
        // An erase makes a new selection.
        if (objectFloat_)
            objectFloat_->SetSource(&session->Objects().Nodes(), &session->Map(), renderer_.get());
        MoveObjectFloat();
        objectWindow_.Follow(false);
    }
    RepaintAll();
}

void CEditorView::Settle(MapSession::End how)
{
    if (CurrentSession())
        object_commands::Settle(*this, how);
}

void CEditorView::ShowFloat()
{
    const MapSession* session = CurrentSession();
    // The float receives a view of the session's own tile buffer, not a buffer made here, so those
    // tiles have to stay in place while the float uses them.
    if (session && session->FloatTiles()) {
        const TileBuffer& tiles = *session->FloatTiles();
        FloatTiles(tiles.tiles, tiles.width, tiles.height, ToQt(session->Selection()));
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
    // Shift turns the page keys sideways, but with an arrow key it moves the floating content
    // instead of scrolling.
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
        // A non-zero dx picks the horizontal axis, otherwise the sign of dy decides. OnKeyDown
        // passes exactly one of the two as non-zero.
        if (dx != 0)
            OnHScroll(dx < 0 ? ScrollCode::kLineUp : ScrollCode::kLineDown, 0);
        else
            OnVScroll(dy < 0 ? ScrollCode::kLineUp : ScrollCode::kLineDown, 0);
    };
    MapSession* session = CurrentSession();
    if (!session)
        return;
    // Floating tiles or selected objects move; without either the view scrolls.
    MapTool* holder = Tools().KeyHolder(*session);
    if (!holder) {
        scroll();
        return;
    }
    // When the holder answers false, the view neither scrolls nor repaints.
    if (!holder->Key(*this, dx, dy))
        return;
    const ViewGeometry::Axis& axis = dx != 0 ? geometry_.columns : geometry_.rows;
    // With one of dx and dy zero, their sum is the direction. Left gives -1 and can scroll only
    // while columns.first is above 0; down gives 1 and can scroll only while rows.end is below
    // kMapSide.
    const bool canScroll = (dx + dy) < 0 ? axis.first > 0 : axis.end < kMapSide;
    // Scrolling moves the view under the float, which stays on the screen over its new place.
    if (canScroll)
        scroll();
    else
        PlaceFloats();
    RepaintAll();
}

void CEditorView::ClearSelection(bool place)
{
    if (CurrentSession())
        object_commands::ClearSelection(*this, place);
}

QString CEditorView::SelectionText() const
{
    const MapSession* session = CurrentSession();
    if (!session)
        return QString();
    // The selection is kept one pixel larger on each side, which has to come off before dividing.
    // A left edge at column 3 is stored as 3 * kTileSize - 1 and would otherwise read as column 2.
    const Rect exact = Deflated(session->Selection());
    // While the band is being drawn, the second pair is the tile under the last mouse position
    // over the map, not the corner of the stored selection.
    if (session->InBand()) {
        const QPoint tile = geometry_.TileAt(mouse_);
        return QString::asprintf("%d,%d --> %d,%d", exact.left / kTileSize, exact.top / kTileSize, tile.x(), tile.y());
    }
    if (session->TileSelected())
        return QString::asprintf("%d,%d --> %d,%d", exact.left / kTileSize, exact.top / kTileSize,
                                 exact.right / kTileSize, exact.bottom / kTileSize);
    return QString();
}

} // namespace editor
