/*
 * Keeps one shared dialog showing the single selected object of one view. The public calls go
 * through Dialog() and Session(), which answer null when the window or the view is gone, and most
 * end in Load() or in hiding the window. Load() identifies the object by the view and the
 * selection's change count, so a later call can tell whether the window still holds that object.
 * Edits come back through callbacks that test the view before they use this link.
 */
#include "editor/object_window_link.h"

#include "editor/cfs_viewer_pane.h"
#include "editor/map_view_host.h"
#include "editor/model/map_session.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/object_dialog.h"
#include "library/sprite.h"

using namespace levels;
using namespace editor::model;

namespace editor {

ObjectWindowLink::ObjectWindowLink(Source source) : source_(std::move(source)), guard_(source_.view)
{
}

// Null also while the dialog has no window yet. A non-null answer proves that source_.host is set,
// and the callers below rely on that when they read its settings.
ObjectDialog* ObjectWindowLink::Dialog() const
{
    const MapViewHost* host = source_.host;
    ObjectDialog* dialog = host ? host->ObjectSettingsDialog() : nullptr;
    return dialog && dialog->HasWindow() ? dialog : nullptr;
}

// The guard turns null with the view, so the session callback is not called for a view that is
// gone.
MapSession* ObjectWindowLink::Session() const
{
    return guard_ && source_.session ? source_.session() : nullptr;
}

int ObjectWindowLink::SelectedCount() const
{
    const MapSession* session = Session();
    return session ? session->Objects().Count() : 0;
}

void ObjectWindowLink::Load(ObjectDialog& dialog)
{
    MapSession* session = Session();
    const MapViewHost* host = source_.host;
    if (!session || !host || session->Objects().Count() != 1)
        return;
    const uint64_t token = session->Objects().Changes();
    // Still the object it was loaded from (a drag's release): Reset keeps what it had then.
    if (dialog.Holds(source_.view, token)) {
        dialog.ShowWindow(true);
        return;
    }
    const LevelObjectRecord& record = session->Objects().Nodes().front().record;
    const uint32_t sprite = record.SpriteIndex();
    const library::Sprite* s = host->Catalogue() ? host->Catalogue()->ObjectSprite(sprite) : nullptr;
    const QString title = ObjectCaption(host->Catalogue(), sprite, static_cast<int>(record.AnimationRow()));
    // The window edits the object through the view's session, while the object stays that
    // selection's one object and the view is open.
    ObjectDialog::Target target;
    target.owner = source_.view;
    target.token = token;
    // The guard is copied into the callback, which can outlive this link: the view owns the link,
    // so the copy must be tested before `this` is touched. The token ties the record to this
    // selection.
    target.record = [this, guard = guard_, token]() -> LevelObjectRecord* {
        MapSession* current = guard ? Session() : nullptr;
        return current ? current->SelectedRecord(token) : nullptr;
    };
    target.changed = [this, guard = guard_] {
        if (guard && source_.changed)
            source_.changed();
    };
    // Without a catalogue sprite the highest solid index is passed as 0, and a missing position
    // callback gives an empty point or rectangle.
    dialog.LoadObject(std::move(target), s ? s->Header().maxSolidIndex : 0, title, host->Defaults(),
                      source_.corner ? source_.corner() : QPoint(), source_.inSight ? source_.inSight() : QRect());
    dialog.ShowWindow(true);
}

void ObjectWindowLink::Show()
{
    ObjectDialog* dialog = Dialog();
    if (!dialog)
        return;
    // With one object selected and the option off nothing happens here, so a window that is
    // already shown stays.
    if (SelectedCount() != 1)
        dialog->ShowWindow(false);
    else if (source_.host->Settings().showObjectSettingsDialog)
        Load(*dialog);
}

void ObjectWindowLink::Hide()
{
    if (ObjectDialog* dialog = Dialog())
        dialog->ShowWindow(false);
}

void ObjectWindowLink::SetShown(bool show)
{
    ObjectDialog* dialog = Dialog();
    if (!dialog || SelectedCount() != 1)
        return;
    if (show)
        Load(*dialog);
    else
        dialog->ShowWindow(false);
}

void ObjectWindowLink::Toggle(int x, int y)
{
    ObjectDialog* dialog = Dialog();
    if (!dialog || SelectedCount() != 1 || source_.host->Settings().showObjectSettingsDialog)
        return;
    // SelectedCount() was 1, so Session() is not null here. A point that hits no selected object
    // leaves the window alone.
    if (Session()->Objects().NodeAt(x, y) == ObjectSelection::kNone)
        return;
    if (dialog->Window()->isVisible())
        dialog->ShowWindow(false);
    else
        Load(*dialog);
}

void ObjectWindowLink::Follow(bool activated)
{
    ObjectDialog* dialog = Dialog();
    if (!dialog)
        return;
    // A map window come to the front shows its own object when the window follows selections.
    if (activated && source_.host->Settings().showObjectSettingsDialog) {
        Show();
        return;
    }
    if (!dialog->Window()->isVisible())
        return;
    if (SelectedCount() != 1)
        dialog->ShowWindow(false);
    else if (!dialog->Holds(source_.view, Session()->Objects().Changes()))
        Load(*dialog);
}

void ObjectWindowLink::ShowLocation()
{
    ObjectDialog* dialog = Dialog();
    const MapSession* session = Session();
    if (!dialog || !session || session->Objects().Count() != 1)
        return;
    const library::Rect placed = PlacedBox(session->Objects().Nodes().front());
    dialog->ShowLocation(source_.view, session->Objects().Changes(), placed.left, placed.top);
}

void ObjectWindowLink::Release()
{
    // Asks the host directly, not through Dialog(), so that the view is released even when the
    // dialog has no window.
    const MapViewHost* host = source_.host;
    if (ObjectDialog* dialog = host ? host->ObjectSettingsDialog() : nullptr)
        dialog->Release(source_.view);
}

} // namespace editor
