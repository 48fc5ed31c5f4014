// The map view's object windows: the window that carries the selected objects over the map, the
// Object Characteristics window that follows the selection and the group dialogs.
#include "editor/editor_view.h"
#include "editor/group_hsv_dialog.h"
#include "editor/group_settings_dialog.h"
#include "editor/map_view_host.h"
#include "editor/model/object_selection.h"
#include "editor/object_float_wnd.h"

using namespace library;
using namespace editorui::display;
using namespace editor::model;

namespace editor {

// Places the selection's floating window by converting the selection bounds from map to client
// pixels, and leaves the dialog's showing, hiding and toggling to objectWindow_. The selection is
// fetched from the session through Objects() at each use and is null without a session, so its
// users test for that first. MoveObjectFloat sizes the float before RepaintObjectFloat draws into
// it. The group dialogs receive the selection's nodes and run modally.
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
    const EditorSettings& s = frame_.Settings();
    objectFloat_->Draw(objects->Bounds(), {false, false, s.objectFrameDisplay, s.gridDisplay});
}

void CEditorView::ShowObjectSettings(bool show)
{
    objectWindow_.SetShown(show);
}

void CEditorView::MoveObjectFloat()
{
    const ObjectSelection* objects = Objects();
    if (!objectFloat_ || !objects)
        return;
    // An empty selection hides the float and stops here, so neither the drawing nor the location
    // update runs for it.
    if (objects->Empty()) {
        objectFloat_->hide();
        return;
    }
    objectFloat_->setGeometry(geometry_.MapToClient(ToQt(objects->Bounds())));
    objectFloat_->show();
    RepaintObjectFloat();
    objectWindow_.ShowLocation();
}

QRect CEditorView::SelectionOnScreen() const
{
    const ObjectSelection* objects = Objects();
    if (!objects || objects->Empty())
        return {};
    // Clipping happens in the screen widget's own coordinates, then only the corner is made global
    // because the size does not change. A selection at client x -20 and 64 wide comes out as x 0
    // and 44 wide.
    const QRect shown = geometry_.MapToClient(ToQt(objects->Bounds())) & screen_->rect();
    return shown.isEmpty() ? QRect() : QRect(screen_->mapToGlobal(shown.topLeft()), shown.size());
}

void CEditorView::ShowObjectDialog()
{
    objectWindow_.Show();
}

void CEditorView::HideObjectDialog()
{
    objectWindow_.Hide();
}

void CEditorView::ToggleObjectDialog(int x, int y)
{
    const QPoint at = geometry_.ClientToMap(QPoint(x, y));
    objectWindow_.Toggle(at.x(), at.y());
}

void CEditorView::OpenGroupDialog(bool shift, int x, int y)
{
    ObjectSelection* objects = Objects();
    if (!objects || SelectedCount() <= 1)
        return;
    const QPoint at = geometry_.ClientToMap(QPoint(x, y));
    if (objects->NodeAt(at.x(), at.y()) == ObjectSelection::kNone)
        return;
    if (shift) {
        GroupSettingsDialog dialog;
        dialog.Attach(objects->Nodes());
        dialog.DoModal(this);
    } else {
        GroupHsvDialog dialog;
        // The callback redraws the floating window, which is where the selected objects are drawn,
        // so an edit can show without a map repaint.
        dialog.Attach(objects->Nodes(), [this] { RepaintObjectFloat(); });
        dialog.DoModal(this);
    }
}

void CEditorView::CentreOnTile(int column, int row)
{
    // Centring works on a copy, so geometry_ still holds the old range when ShowRange is called
    // with the new one.
    ViewGeometry centred = geometry_;
    ViewGeometry::Centre(centred.columns, column);
    ViewGeometry::Centre(centred.rows, row);
    ShowRange(centred.columns, centred.rows);
    palettes_.UpdateRadar();
}

} // namespace editor
