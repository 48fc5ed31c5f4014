// The main frame's dialog commands: grid options, preferences, erasing the map, the physics
// heights and the physics of a floor pattern.
#include "editor/cfs_palette_wnd.h"
#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_view.h"
#include "editor/erase_map_dialog.h"
#include "editor/flag_heights_dialog.h"
#include "editor/floor_physics_dialog.h"
#include "editor/grid_options_dialog.h"
#include "editor/main_frame.h"
#include "editor/model/map_data.h"
#include "editor/model/map_session.h"
#include "editor/preferences_dialog.h"
#include "editor/tools/tile_commands.h"
#include "platform/ui/app/application.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/app/doc_template.h"
#include "platform/ui/app/wait_cursor.h"

using namespace editor::model;

namespace editor {

// Both callbacks look up the active map each time they run, so a dialog holding this access sees
// whichever map is active at that moment. With no active session heights gives null, and with no
// active view modified does nothing. They capture the frame, so the access must not outlive it.
FlagMapAccess CMainFrame::MapAccess()
{
    FlagMapAccess access;
    access.heights = [this]() -> MapHeader* {
        MapSession* session = ActiveSession();
        return session ? &session->Map().Header() : nullptr;
    };
    access.modified = [this] {
        if (CEditorView* view = ActiveMapView())
            view->GetDocument()->SetModifiedFlag(true);
    };
    return access;
}

void CMainFrame::AddDialogCommands()
{
    using platform::CommandUi;
    auto viewOpen = [this](CommandUi& ui) { ui.Enable(ActiveMapView() != nullptr); };

    OnCommand(ids::kGridOptions, [this] { OnGridOptions(); });
    OnUpdateCommand(ids::kGridOptions, viewOpen);
    OnCommand(ids::kOptions, [this] { OnOptions(); });
    OnUpdateCommand(ids::kOptions, [](CommandUi& ui) { ui.Enable(true); });
    // Nothing is touched unless the dialog ends with OK. The view is looked up after the dialog
    // closes, and without one the command does nothing.
    OnCommand(ids::kEraseMap, [this] {
        EraseMapDialog dialog;
        if (dialog.DoModal(this) != platform::kIdOk)
            return;
        if (CEditorView* view = ActiveMapView())
            view->GetDocument()->Reset(true);
    });
    OnCommand(ids::kEditPhysicsHeights, [this] {
        // The handler tests for a view itself and does not rely on the disabled menu item.
        if (!ActiveMapView())
            return;
        FlagHeightsDialog dialog(MapAccess());
        dialog.DoModal(this);
    });
    OnUpdateCommand(ids::kEditPhysicsHeights, viewOpen);
    OnCommand(ids::kSetTerrainPhysics, [this] { SetTerrainPhysics(); });
    // Needs the floor layer displayed as well as an open view; SetTerrainPhysics itself tests only
    // the view.
    OnUpdateCommand(ids::kSetTerrainPhysics,
                    [this](CommandUi& ui) { ui.Enable(ActiveMapView() && settings_.tileFloorDisplay); });
}

// Relies on an active view having a session, which is used here without a null test.
void CMainFrame::SetTerrainPhysics()
{
    CEditorView* view = ActiveMapView();
    if (!view)
        return;
    // Read once before the dialog opens, so the floor the dialog is given is the one the command
    // changes.
    const int floor = ActiveSession()->CurrentFloor();
    FloorPhysicsDialog dialog(floor, MapAccess());
    // The document is marked modified only when SetFloorPhysics returns true, so OK alone does not
    // mark it.
    if (dialog.DoModal(this) == platform::kIdOk)
        if (tile_commands::SetFloorPhysics(*ActiveSession(), dialog.physicsFlag, floor, dialog.overrideNonBlank != 0))
            view->GetDocument()->SetModifiedFlag(true);
}

void CMainFrame::OnGridOptions()
{
    CEditorView* view = ActiveMapView();
    tools::CommandHost* map = ActiveMap();
    if (!view || !map)
        return;
    // Lets the dialog set the grid while it is still open. The callback keeps a plain pointer to
    // the map, which is enough because the dialog ends with this function.
    GridOptionsDialog dialog([map](int width, int height, int column, int row) {
        tile_commands::SetGrid(*map, width, height, column, row);
    });
    dialog.sizeX = settings_.gridWidth;
    dialog.sizeY = settings_.gridHeight;
    dialog.baseX = settings_.gridStartXTile;
    dialog.baseY = settings_.gridStartYTile;
    // The grid is shown whatever the answer, so that Apply can be seen.
    settings_.gridDisplay = true;
    // Must come before DoModal, which does not return until the dialog is closed.
    view->RepaintAll();
    if (dialog.DoModal(this) != platform::kIdOk)
        return;
    bool changed = false;
    // Copies just the values that differ. With settings 32, 32, 0, 0 and answers 32, 48, 0, 0,
    // only gridHeight is written, changed becomes true and SetGrid gets 32, 48, 0, 0. With equal
    // answers SetGrid is not called here.
    for (auto [value, setting] :
         {std::pair{dialog.sizeX, &settings_.gridWidth}, std::pair{dialog.sizeY, &settings_.gridHeight},
          std::pair{dialog.baseX, &settings_.gridStartXTile}, std::pair{dialog.baseY, &settings_.gridStartYTile}}) {
        if (*setting != value) {
            *setting = value;
            changed = true;
        }
    }
    if (changed)
        tile_commands::SetGrid(*map, settings_.gridWidth, settings_.gridHeight, settings_.gridStartXTile,
                               settings_.gridStartYTile);
}

void CMainFrame::OnOptions()
{
    PreferencesDialog dialog;
    dialog.floorDimensions = settings_.floorDimensions;
    dialog.objectDimensions = settings_.objectDimensions;
    dialog.physicsDimensions = settings_.physicsDimensions;
    dialog.visionDimensions = settings_.visionDimensions;
    dialog.autoSaveTime = settings_.autoSaveTime;
    if (dialog.DoModal(this) != platform::kIdOk)
        return;
    platform::WaitCursor wait;
    // The order is a rule: the index is handed to the palette as the category number, and
    // MakePalette lists its cell sizes in the same order. Index 1 must stay the object size,
    // because the loop below tests for it.
    const std::pair<int, int*> sizes[] = {{dialog.floorDimensions, &settings_.floorDimensions},
                                          {dialog.objectDimensions, &settings_.objectDimensions},
                                          {dialog.physicsDimensions, &settings_.physicsDimensions},
                                          {dialog.visionDimensions, &settings_.visionDimensions}};
    for (int index = 0; index < 4; ++index) {
        auto [value, setting] = sizes[index];
        // An unchanged size costs nothing: neither the palette nor the maps are told.
        if (*setting == value)
            continue;
        *setting = value;
        // Without a palette the size is still stored, and MakePalette reads it from the settings
        // later.
        if (palette_)
            palette_->SetCategoryCellSize(index, value);
        // Only the object size concerns the maps' own palettes. If it goes from 64 to 96, the
        // shared palette gets category 1 with 96, then each open map view gets 96.
        if (index != 1)
            continue;
        // Every map hands its own used objects to the palette at the new size.
        for (platform::DocTemplate* docTemplate : platform::Application::Instance()->Templates())
            for (platform::Document* doc : docTemplate->Documents())
                for (platform::View* v : doc->Views())
                    if (auto* mapView = qobject_cast<CEditorView*>(v))
                        mapView->Palettes().SetObjectCellSize(value);
    }
    settings_.autoSaveTime = dialog.autoSaveTime;
}

} // namespace editor
