// The main frame's object commands: the Layout menu, the object commands of the Special menu,
// the Object Characteristics window they keep up to date and the objects' default flags.
#include "editor/cfs_palette_wnd.h"
#include "editor/default_flags_dialog.h"
#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_view.h"
#include "editor/main_frame.h"
#include "editor/model/map_session.h"
#include "editor/model/object_selection.h"
#include "editor/tools/object_commands.h"
#include "editor/object_dialog.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/controls/display_widget.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/services.h"

using namespace editor::model;

namespace editor {

// The frame owns the window through objectDialog_, so a second call would destroy the earlier
// window.
void CMainFrame::MakeObjectDialog()
{
    objectDialog_ = std::make_unique<ObjectDialog>();
    objectDialog_->CreateToolWindow(this);
    // The window hands requests to edit defaults back to the frame, which holds the catalogue, the
    // defaults and the settings the editor dialog needs.
    objectDialog_->SetDefaultFlagsEditor(
        [this](int sprite, int row, QWidget* parent) { EditObjectDefaults(sprite, row, parent); });
}

// The dialog borrows the frame's catalogue, defaults and settings while it runs. A null parent
// makes the frame the parent.
void CMainFrame::EditObjectDefaults(int sprite, int row, QWidget* parent)
{
    DefaultFlagsDialog dialog(sprite, row, {catalogue_.get(), defaults_.get(), &settings_}, MapAccess());
    dialog.DoModal(parent ? parent : this);
}

void CMainFrame::ActiveMapModified()
{
    if (CEditorView* view = ActiveMapView())
        view->GetDocument()->SetModifiedFlag(true);
}

// Takes the drop point in screen coordinates. Without an active view and map the drop is ignored.
void CMainFrame::DropSprite(int sprite, int row, QPoint global)
{
    CEditorView* view = ActiveMapView();
    tools::CommandHost* map = ActiveMap();
    if (!view || !map)
        return;
    // Comes before the drop, so the old selection is dealt with before the new sprite reaches the
    // map.
    object_commands::ClearSelection(*map, true);
    // Turns the screen point into one relative to the view's drawing widget: with that widget's
    // corner at 120, 80, a drop at 500, 400 becomes 380, 320.
    const QPoint at = view->Screen()->mapFromGlobal(global);
    object_commands::DropPaletteSprite(*map, sprite, row, at.x(), at.y());
}

void CMainFrame::MakePalette()
{
    palette_ = new CFSPaletteWnd(*this, this);
    // Stored as left, top, right, bottom, with right and bottom one past the last pixel. An empty
    // or reversed rectangle is not applied, and the palette is then not told that it has a place.
    const int* r = settings_.viewerRect;
    if (r[2] > r[0] && r[3] > r[1]) {
        // QRect built from two corners includes both, hence the minus one: 100, 50, 300, 250 gives
        // a last pixel of 299, 249 and a width of 200.
        palette_->SetWindowRect(QRect(QPoint(r[0], r[1]), QPoint(r[2] - 1, r[3] - 1)));
        palette_->SetHasPlace();
    }
    // Set after the stored rectangle is applied, so restoring it is not reported here. Adding one
    // undoes the subtraction above: a right() of 299 is stored as 300, and the rectangle survives
    // a save and restore unchanged.
    palette_->SetRectListener([this](const QRect& rect) {
        settings_.viewerRect[0] = rect.left();
        settings_.viewerRect[1] = rect.top();
        settings_.viewerRect[2] = rect.right() + 1;
        settings_.viewerRect[3] = rect.bottom() + 1;
    });
    // Same order as the size table in OnOptions, whose index serves as the category number.
    const int cells[4] = {settings_.floorDimensions, settings_.objectDimensions, settings_.physicsDimensions,
                          settings_.visionDimensions};
    palette_->SetupCategories(catalogue_.get(), settings_.StartingTool(), cells);
}

// Carries a current value one way per call. A change from elsewhere is only selected in the
// palette and not stored here; a change from the palette is only stored in the active session. If
// the receiving side does not exist, the call does nothing.
void CMainFrame::SetCurrentValue(int value, bool fromPalette, void (CFSPaletteWnd::*select)(int),
                                 void (MapSession::*store)(uint16_t))
{
    if (!fromPalette) {
        // The member pointers let floor, physics and vision share this one route.
        if (palette_)
            (palette_->*select)(value);
    } else if (MapSession* session = ActiveSession()) {
        (session->*store)(static_cast<uint16_t>(value));
    }
}

void CMainFrame::SetCurrentFloor(int floor, bool fromPalette)
{
    SetCurrentValue(floor, fromPalette, &CFSPaletteWnd::SelectFloor, &MapSession::SetCurrentFloor);
}

void CMainFrame::SetCurrentPhysics(int flag, bool fromPalette)
{
    SetCurrentValue(flag, fromPalette, &CFSPaletteWnd::SelectPhysics, &MapSession::SetCurrentPhysics);
}

void CMainFrame::SetCurrentVision(int flag, bool fromPalette)
{
    SetCurrentValue(flag, fromPalette, &CFSPaletteWnd::SelectVision, &MapSession::SetCurrentVision);
}

std::optional<ObjectFinder::Choice> CMainFrame::ChosenSprite() const
{
    int sprite = 0, row = 0;
    // The two numbers are used only after GetSelectedSprite returns true; otherwise the caller
    // gets an empty optional, not sprite 0.
    if (!palette_ || !palette_->GetSelectedSprite(sprite, row))
        return std::nullopt;
    return ObjectFinder::Choice{static_cast<uint32_t>(sprite), static_cast<uint32_t>(row)};
}

void CMainFrame::AddObjectCommands()
{
    using platform::CommandUi;
    struct ViewCommand {
        int id;
        void (*run)(tools::CommandHost&);
        // Enabled from this many selected objects on (exactly two for Align Centers).
        int selected;
    };
    const ViewCommand commands[] = {
        {ids::kAlignLeft, &object_commands::AlignLeftEdges, 2},
        {ids::kAlignRight, &object_commands::AlignRightEdges, 2},
        {ids::kAlignTop, &object_commands::AlignTopEdges, 2},
        {ids::kAlignBottom, &object_commands::AlignBottomEdges, 2},
        {ids::kAlignCenters, &object_commands::AlignCenters, -2},
        {ids::kNextMainObject, &object_commands::NextMainObject, 2},
        {ids::kPreviousMainObject, &object_commands::PreviousMainObject, 2},
        {ids::kDropMainObject, &object_commands::DropMainObject, 1},
    };
    for (const ViewCommand& c : commands) {
        // The entry is captured by copy because the table is local to this function, while the
        // handlers run after it has returned. The active map is looked up at each run.
        OnCommand(c.id, [this, c] {
            if (tools::CommandHost* map = ActiveMap())
                c.run(*map);
        });
        OnUpdateCommand(c.id, [this, c](CommandUi& ui) {
            const MapSession* session = ActiveSession();
            const int n = session ? session->Objects().Count() : 0;
            // A negative number asks for an exact count: -2 enables at 2 objects but not at 3,
            // while 2 enables at both. Without a session n is 0, which disables every command of
            // the table.
            ui.Enable(c.selected < 0 ? n == -c.selected : n >= c.selected);
        });
    }
    OnCommand(ids::kGridAlignObjects, [this] {
        tools::CommandHost* map = ActiveMap();
        // Tested before the question, so the user is not asked about an empty selection.
        if (!map || map->Session().Objects().Empty())
            return;
        // Any answer but Yes leaves the map as it is.
        if (platform::ShowMessage(this,
                                  QStringLiteral("This operation will affect any object on the map that matches\nany "
                                                 "one of the objects you currently have selected.\n\n Are you sure "
                                                 "you want to do this?"),
                                  QStringLiteral("Editor"), platform::MessageButtons::kYesNo,
                                  platform::MessageIcon::kNone) == platform::kIdYes)
            object_commands::GridAlignObjects(*map);
    });
    OnUpdateCommand(ids::kGridAlignObjects, [this](CommandUi& ui) {
        const MapSession* session = ActiveSession();
        ui.Enable(session && !session->Objects().Empty());
    });

    // The braced list needs one type for both pairs, so a command added here must have the same
    // signature.
    for (auto [id, run] : {std::pair{ids::kFindNextObject, &object_commands::FindNextObject},
                           std::pair{ids::kFindNextCfs, &object_commands::FindNextOfSprite}}) {
        OnCommand(id, [this, run] {
            if (tools::CommandHost* map = ActiveMap())
                run(*map);
        });
        // Enabled only while the object tool is current; the handler itself tests just for a map.
        OnUpdateCommand(id,
                        [this](CommandUi& ui) { ui.Enable(ActiveMapView() && tools_.Current() == ids::kToolObject); });
    }
    for (auto [id, run] : {std::pair{ids::kNextObjectLayer, &object_commands::NextObjectLayer},
                           std::pair{ids::kPreviousObjectLayer, &object_commands::PreviousObjectLayer}}) {
        OnCommand(id, [this, run] {
            // With fewer than two entries in the stack there is no other layer to step to. The
            // update handler makes the same test.
            if (tools::CommandHost* map = ActiveMap(); map && map->Session().Objects().Stack().size() > 1)
                run(*map);
        });
        OnUpdateCommand(id, [this](CommandUi& ui) {
            const MapSession* session = ActiveSession();
            ui.Enable(session && session->Objects().Stack().size() > 1);
        });
    }
}

} // namespace editor
