/*
 * Builds the editor's main window and routes its commands to whichever map view is active. The
 * constructor registers the commands; OnCreate then reads the settings, restores the tool and
 * layer, and makes the radar, toolbars, catalogue and object defaults. Handlers look the active
 * view up when they run, and update handlers enable, tick or label the items from the same state.
 * Settings, tools and clipboards live in the frame and are shared by the open maps. CleanUp writes
 * the defaults and settings back once, reached from PostNcDestroy or the destructor.
 */
#include "editor/main_frame.h"
#include "editor/model/map_session.h"
#include "editor/tools/tile_commands.h"

#include <QDir>
#include <QLayout>
#include <QMdiArea>
#include <cstdlib>

#include "editor/clear_area_dialog.h"
#include "editor/cfs_palette_wnd.h"
#include "editor/compile_info_dialog.h"
#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_view.h"
#include "editor/model/level_compiler.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/tools/object_commands.h"
#include "editor/object_dialog.h"
#include "editor/radar_wnd.h"
#include "platform/core/path_resolver.h"
#include "platform/core/regular_file.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/services/file_path.h"
#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/services/services.h"
#include "platform/ui/app/standard_menus.h"
#include "platform/ui/app/tool_bar.h"
#include "platform/ui/app/wait_cursor.h"

using namespace editor::model;

namespace editor {

namespace {

namespace cmd = platform::cmd;

constexpr int kEditorButtons[] = {0, cmd::kEditUndo, cmd::kEditRedo, 0, cmd::kAppAbout};
constexpr auto kMainButtons =
    platform::menu::Join(platform::menu::kFileButtons, platform::menu::kClipboardButtons, kEditorButtons);
constexpr int kToolButtons[] = {
    ids::kFillSelection, 0, ids::kSnapToGrid,     0, ids::kGridDisplay, ids::kCfsPalette, ids::kToggleRadar,
    ids::kRefreshRadar,  0, ids::kAutoUpdateFlags};
constexpr int kAlignButtons[] = {ids::kAlignLeft,   ids::kAlignRight, ids::kAlignTop, ids::kAlignBottom, 0,
                                 ids::kAlignCenters};
constexpr int kIndicators[] = {0, ids::kPaneCursorTile, ids::kPaneVisibleRange, ids::kPaneSelection, ids::kPaneTerrain};

// The tool a palette category makes current: the layers' is the tile tool.
int ToolOfPane(int pane)
{
    // For example kToolVision gives kToolTile, while kToolObject and kToolFill come back
    // unchanged.
    const bool layer = pane == ids::kToolPhysics || pane == ids::kToolVision || pane == ids::kToolFloor;
    return layer ? ids::kToolTile : pane;
}

std::filesystem::path DefaultsFolder()
{
    // The working folder is read at each call, so loading and saving use the same folder only
    // while it stays unchanged.
    return platform::ToFilePath(QDir::currentPath()) / "defaults";
}

} // namespace

CMainFrame::CMainFrame()
{
    // Runs before the toolbars, the radar and the catalogue exist. That works because registering
    // only stores the handlers, which fetch views, bars and settings when they are called.
    AddCommands();
}

CMainFrame::~CMainFrame()
{
    // Map views that go after this have nothing left to let go of.
    EndLifetime();
    // The setup function installed by OnCreate captures this frame, so it has to be withdrawn
    // before the frame is gone.
    CEditorDoc::SetMapSetup(nullptr);
    // The defaults and settings are kept also when the window never went through its close.
    CleanUp();
}

CEditorView* CMainFrame::ActiveMapView() const
{
    // The cast gives null both when no view is active and when the active view is of another type,
    // so callers need only one test.
    return qobject_cast<CEditorView*>(GetActiveView());
}

std::optional<QPoint> CMainFrame::MapAreaCorner() const
{
    if (!MdiArea())
        return std::nullopt;
    // Just shown, the frame may not have laid its menus and toolbars out above the area yet.
    if (QLayout* frameLayout = layout())
        frameLayout->activate();
    return MdiArea()->mapToGlobal(QPoint(0, 0));
}

tools::CommandHost* CMainFrame::ActiveMap() const
{
    CEditorView* view = ActiveMapView();
    // A view without a session counts as no map, so a command that gets a host can rely on a
    // session behind it.
    return view && view->CurrentSession() ? &view->Host() : nullptr;
}

MapSession* CMainFrame::ActiveSession() const
{
    const CEditorView* view = ActiveMapView();
    const CEditorDoc* doc = view ? view->GetDocument() : nullptr;
    // Goes by way of the document; a missing view, document or session ends in null.
    return doc ? doc->Session() : nullptr;
}

platform::ToolWindow* CMainFrame::PaletteWindow() const
{
    // Converted to the base class here because the header only forward-declares the palette's
    // class. Together with RadarWindow it gives AddCommands one signature, so both windows fit in
    // one table.
    return palette_;
}

platform::ToolWindow* CMainFrame::RadarWindow() const
{
    return radar_;
}

bool CMainFrame::OnCreate(const platform::CreateContext* context)
{
    // The log is started afresh only in a file of the editor's own: a link or a pipe of that name
    // in the level folder is left alone, and there is no log.
    const int log =
        platform::CreateOwnFile(platform::ToFilePath(QDir::current().filePath(QString::fromLatin1(kErrorLogName))));
    // A negative handle means there is no log file, and errorLog_ stays closed. Otherwise the
    // QFile takes the handle over and closes it with itself.
    if (log >= 0)
        errorLog_.open(log, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    // The settings are read before the steps below that draw on them: the tool, the layer, the
    // radar's place and the grid. Without an application, settings_ keeps the values it was
    // constructed with.
    if (platform::Application* app = App() ? App() : platform::Application::Instance())
        settings_.Read(*app);
    if (!MdiFrame::OnCreate(context))
        return false;
    settings_.CheckTool();
    // The palette opens on the pane of the layer shown, else of the stored tool: that layer is
    // shown and the pane's tool is current from the start.
    const int pane = settings_.StartingTool();
    ShowLayer(pane);
    tools_.Switch(nullptr, ToolOfPane(pane));

    // The floating windows wait until the frame stands where it will: they are placed by the
    // view's corners as they show.
    connect(
        this, &platform::FrameWindow::Placed, this,
        [this] {
            // At zero no view has asked for the windows; ShowFloatingPalettes shows them itself
            // when the first one does, provided the frame is on the screen by then.
            if (paletteCount_ > 0)
                ShowFloatingWindows();
            if (CEditorView* view = ActiveMapView()) {
                view->Palettes().Place();
                view->Palettes().UpdateRadar();
            }
        },
        Qt::QueuedConnection);

    radar_ = new RadarWnd(this);
    // Stored as left, top, right and bottom, with right and bottom one past the edge, whereas
    // QRect takes the last pixel inside. {10, 20, 210, 120} becomes the corners (10, 20) and (209,
    // 119), which is 200 by 100. A rectangle without width or height, such as all zeros, is not
    // applied, and the radar is not marked as having a place.
    const int* r = settings_.radarRect;
    if (r[2] > r[0] && r[3] > r[1]) {
        radar_->SetWindowRect(QRect(QPoint(r[0], r[1]), QPoint(r[2] - 1, r[3] - 1)));
        radar_->SetHasPlace();
    }
    // Set after the stored place is applied, so that step finds no listener. Adding 1 makes the
    // round trip exact: a right edge of 209 is stored as 210 again.
    radar_->SetRectListener([this](const QRect& rect) {
        settings_.radarRect[0] = rect.left();
        settings_.radarRect[1] = rect.top();
        settings_.radarRect[2] = rect.right() + 1;
        settings_.radarRect[3] = rect.bottom() + 1;
    });
    // The view is looked up at each move, so the one radar scrolls whichever map is active at that
    // moment.
    radar_->SetMoveListener([this](RadarSpan columns, RadarSpan rows) {
        if (CEditorView* view = ActiveMapView())
            view->ScrollTo(columns.first, rows.first, columns.last, rows.last);
    });

    platform::ToolBar* main = CreateToolBar(ids::kMainBar, kMainButtons, QStringLiteral("Main"), true);
    platform::ToolBar* tools = CreateToolBar(ids::kToolsBar, kToolButtons, QStringLiteral("Tools"), true);
    platform::ToolBar* align = CreateToolBar(ids::kAlignBar, kAlignButtons, QStringLiteral("Alignment"), true);
    // A failure here ends the creation before the catalogue exists, and CleanUp then writes
    // neither the defaults nor the settings.
    if (!main || !tools || !align || !CreateStatusBar(kIndicators))
        return false;
    // The order matters: the alignment bar is docked beside the tools bar, which must have its own
    // place by then.
    DockToolBarBeside(tools, main);
    DockToolBarBeside(align, tools);

    // The catalogue comes first because the defaults are built on a reference to it. It is also
    // declared first in the class, so it is destroyed after them.
    catalogue_ = std::make_unique<SpriteCatalogue>(platform::ToFilePath(QDir::currentPath()));
    noObjectSprites_ = catalogue_->ObjectCount() == 0;
    defaults_ = std::make_unique<ObjectDefaults>(*catalogue_);
    // Each call builds a new setup from the settings of that moment, so a changed grid reaches
    // later setups without installing the function again. The catalogue is lent as a plain
    // pointer; the frame keeps ownership.
    CEditorDoc::SetMapSetup([this] {
        MapSetup setup;
        setup.catalogue = catalogue_.get();
        setup.gridWidth = settings_.gridWidth;
        setup.gridHeight = settings_.gridHeight;
        setup.gridStartColumn = settings_.gridStartXTile;
        setup.gridStartRow = settings_.gridStartYTile;
        setup.owner = this;
        // Nothing is left to drop and a tile change still cannot be kept: the program ends.
        setup.outOfMemory = [this] {
            platform::ShowMessage(this, QStringLiteral("Out of Memory!\nExiting program."), QStringLiteral("Editor"),
                                  platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
            // std::exit does not return and does not unwind the stack, so whatever the frame does
            // on closing has to be started by close() before it.
            close();
            std::exit(-1);
        };
        return setup;
    });
    MakeObjectDialog();
    MakePalette();
    return true;
}

void CMainFrame::PostNcDestroy()
{
    // The members are still whole here. When the destructor calls CleanUp later, cleanedUp_ makes
    // that call do nothing.
    CleanUp();
    MdiFrame::PostNcDestroy();
}

void CMainFrame::CleanUp()
{
    if (!cleanedUp_ && catalogue_) {
        // Marked before the work starts: saving the defaults can open a message box, and a second
        // call arriving meanwhile must not save again.
        cleanedUp_ = true;
        errorLog_.close();
        SaveObjectDefaults();
        // What is stored is the tool and not the palette pane. With the vision pane chosen this is
        // the tile tool, and only the display switches in settings_ tell which layer was shown.
        settings_.currentTool = tools_.Current();
        if (platform::Application* app = App() ? App() : platform::Application::Instance())
            settings_.Write(*app);
    }
}

void CMainFrame::LoadObjectDefaults()
{
    if (defaults_)
        defaults_->Load(DefaultsFolder());
}

bool CMainFrame::SaveObjectDefaults()
{
    // Nothing has been made that could be saved, which counts as success and shows no message.
    if (!defaults_)
        return true;
    std::string error;
    if (defaults_->Save(DefaultsFolder(), &error))
        return true;
    platform::ShowMessage(
        this, QStringLiteral("The object defaults could not be saved.\n%1").arg(platform::DecodeFileName(error)),
        QStringLiteral("Editor"), platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
    return false;
}

void CMainFrame::ShowFloatingWindows()
{
    if (radar_) {
        radar_->ShowNoActivate();
        radar_->Repaint();
    }
    if (palette_)
        palette_->ShowNoActivate();
}

// paletteCount_ is tested before it changes. Opening views take it through 0, 1, 2, and only the
// step from 0 shows the windows; closing views take it back, and only the step from 1 hides them.
// The calls therefore have to come in pairs, or the windows would stay up with no map or vanish
// under an open one. While the frame is not on the screen a view is only counted, and the Placed
// handler shows the windows later.
void CMainFrame::ShowFloatingPalettes(bool show)
{
    if (show) {
        if (paletteCount_ <= 0 && IsShown())
            ShowFloatingWindows();
        ++paletteCount_;
    } else {
        if (paletteCount_ == 1 && radar_)
            radar_->hide();
        if (paletteCount_ == 1 && palette_)
            palette_->hide();
        // Its buttons would act on a map no longer open.
        if (paletteCount_ == 1 && !noObjectSprites_ && objectDialog_ && objectDialog_->HasWindow())
            objectDialog_->ShowWindow(false);
        --paletteCount_;
    }
}

// At most one switch ends up on: kToolVision sets vision alone, and a tool that is no layer, such
// as kToolObject, turns all three off.
void CMainFrame::ShowLayer(int tool)
{
    settings_.tilePhysicsDisplay = tool == ids::kToolPhysics;
    settings_.tileVisionDisplay = tool == ids::kToolVision;
    settings_.tileFloorDisplay = tool == ids::kToolFloor;
}

void CMainFrame::SelectTool(int tool)
{
    CEditorView* view = ActiveMapView();
    if (!view)
        return;
    // The switches change before the repaint so that the view is drawn with the new layer.
    // ShowLayer needs the pane's own id, which ToolOfPane would already have reduced to the tile
    // tool.
    ShowLayer(tool);
    view->RepaintAll();
    SwitchTool(ToolOfPane(tool));
}

void CMainFrame::SwitchTool(int tool)
{
    CEditorView* view = ActiveMapView();
    // The tool changes also without a map, with a null session. When Switch returns true, the view
    // settles with End::kPlace.
    if (tools_.Switch(view ? view->CurrentSession() : nullptr, tool))
        view->Settle(MapSession::End::kPlace);
}

void CMainFrame::ToggleFillTool()
{
    if (!ActiveMapView())
        return;
    if (tools_.Current() != ids::kToolFill) {
        // Remembered before the switch, which replaces Current(). Starting from the tile tool, the
        // first call stores it and takes the fill tool, and the second goes back to it. The layer
        // switches are left alone, unlike in SelectTool.
        fillReturnTool_ = tools_.Current();
        SwitchTool(ids::kToolFill);
    } else {
        SwitchTool(fillReturnTool_);
    }
}

void CMainFrame::CopyOrCut(bool cut)
{
    tools::CommandHost* map = ActiveMap();
    if (!map)
        return;
    // The current tool decides which clipboard is emptied, while the selection decides what is
    // copied, tiles before objects.
    if (tools_.Current() == ids::kToolObject)
        objectClipboard_.Clear();
    else
        tileClipboard_.Clear();
    const MapSession& session = map->Session();
    if (session.HasTileSelection())
        tile_commands::CopyTiles(*map, tileClipboard_, cut);
    else if (!session.Objects().Empty())
        object_commands::CopyObjects(*map, objectClipboard_, cut);
}

void CMainFrame::AddEditCommands()
{
    using platform::CommandUi;
    // A command on the active map, enabled while `enabled` says so.
    auto onView = [this](int id, void (*run)(tools::CommandHost&), bool (*enabled)(const MapSession&)) {
        // run and enabled are plain function pointers, so only functions and lambdas without
        // captures can be passed; what they work on comes in through the host or the session. They
        // are captured by value because these parameters are gone by the time the command is used.
        OnCommand(id, [this, run] {
            if (tools::CommandHost* map = ActiveMap())
                run(*map);
        });
        OnUpdateCommand(id, [this, enabled](CommandUi& ui) {
            const MapSession* session = ActiveSession();
            ui.Enable(session && enabled(*session));
        });
    };
    onView(
        cmd::kEditUndo, [](tools::CommandHost& map) { tile_commands::UndoRedo(map, false); },
        [](const MapSession& s) { return s.History().CanUndo(); });
    onView(
        cmd::kEditRedo, [](tools::CommandHost& map) { tile_commands::UndoRedo(map, true); },
        [](const MapSession& s) { return s.History().CanRedo(); });
    onView(ids::kFloatSelection, tile_commands::FloatSelection,
           [](const MapSession& s) { return s.HasTileSelection(); });
    onView(ids::kEditDropSelection, tile_commands::DropFloatingTiles,
           [](const MapSession& s) { return s.IsFloating(); });
    // Enabled for a plain object selection too, whereas kEditDropSelection above needs floating
    // tiles.
    onView(ids::kDropSelection, object_commands::DropSelection,
           [](const MapSession& s) { return s.IsFloating() || !s.Objects().Empty(); });
    onView(ids::kDeleteSelection, object_commands::DeleteSelection,
           [](const MapSession& s) { return s.HasAnySelection(); });
    OnCommand(ids::kRefreshUsedObjects, [this] {
        if (CEditorView* view = ActiveMapView(); view && view->Map())
            view->Palettes().RefreshUsedObjects(*view->Map());
    });
    OnUpdateCommand(ids::kRefreshUsedObjects, [this](CommandUi& ui) { ui.Enable(ActiveSession() != nullptr); });
    onView(
        ids::kResetLightColors, [](tools::CommandHost& map) { tile_commands::ResetLightColors(map.Session()); },
        [](const MapSession&) { return true; });

    // Copy and cut differ only in the flag. Their shared condition matches the two cases in which
    // CopyOrCut has something to copy.
    for (auto [id, cut] : {std::pair{cmd::kEditCopy, false}, std::pair{cmd::kEditCut, true}}) {
        OnCommand(id, [this, cut] { CopyOrCut(cut); });
        OnUpdateCommand(id, [this](CommandUi& ui) {
            const MapSession* session = ActiveSession();
            ui.Enable(session && (session->HasTileSelection() || !session->Objects().Empty()));
        });
    }
    OnCommand(cmd::kEditPaste, [this] {
        tools::CommandHost* map = ActiveMap();
        if (!map)
            return;
        // Paste goes by the current tool and not by what was copied last: the object tool takes
        // the object clipboard, any other tool the tile clipboard. The update handler makes the
        // same choice, so the command is enabled only when the clipboard it would use holds
        // something.
        if (tools_.Current() == ids::kToolObject) {
            object_commands::PasteObjects(*map, objectClipboard_);
            return;
        }
        tile_commands::PasteTiles(*map, tileClipboard_);
        // Switching from the tile tool to itself would discard the float just pasted.
        if (tools_.Current() != ids::kToolTile)
            SwitchTool(ids::kToolTile);
    });
    OnUpdateCommand(cmd::kEditPaste, [this](CommandUi& ui) {
        const bool objects = tools_.Current() == ids::kToolObject;
        ui.Enable(ActiveMapView() && (objects ? !objectClipboard_.IsEmpty() : !tileClipboard_.IsEmpty()));
    });

    OnCommand(ids::kFillSelection, [this] { ToggleFillTool(); });
    OnUpdateCommand(ids::kFillSelection, [this](CommandUi& ui) {
        // Disabled under the object tool, so the menu and toolbar do not make it the tool that
        // ToggleFillTool goes back to.
        ui.Enable(ActiveMapView() && tools_.Current() != ids::kToolObject);
        ui.SetCheck(tools_.Current() == ids::kToolFill ? 1 : 0);
    });

    // The misaligned-vision commands work while the vision layer is shown.
    auto vision = [this](int id, void (*run)(tools::CommandHost&), bool needsList) {
        // The layer is tested again when the command runs, so the handler does not depend on the
        // item having been disabled in time. Only the find-next command passes needsList, which
        // keeps it disabled while MisalignedCount is 0.
        OnCommand(id, [this, run] {
            if (tools::CommandHost* map = ActiveMap(); map && settings_.tileVisionDisplay)
                run(*map);
        });
        OnUpdateCommand(id, [this, needsList](CommandUi& ui) {
            const MapSession* session = ActiveSession();
            ui.Enable(session && settings_.tileVisionDisplay && (!needsList || session->MisalignedCount() > 0));
        });
    };
    vision(
        ids::kFindMisalignedVision, [](tools::CommandHost& map) { tile_commands::FindMisalignedVision(map, false); },
        false);
    vision(
        ids::kFindNextMisalignedVision, [](tools::CommandHost& map) { tile_commands::FindMisalignedVision(map, true); },
        true);
    vision(ids::kClearMisalignedVision, tile_commands::ClearMisalignedVision, false);

    OnCommand(ids::kAutoUpdateFlags, [this] {
        if (tools::CommandHost* map = ActiveMap())
            tile_commands::AutoUpdateFlags(*map);
    });
    OnUpdateCommand(ids::kAutoUpdateFlags, [this](CommandUi& ui) {
        // The floor layer does not enable this; physics or vision has to be the layer shown.
        ui.Enable(ActiveMapView() && (settings_.tilePhysicsDisplay || settings_.tileVisionDisplay));
    });
    OnCommand(ids::kClearExcessTiles, [this] {
        tools::CommandHost* map = ActiveMap();
        // Tested before the dialog opens, so the user is not asked to confirm a clearing with no
        // tiles selected.
        if (!map || !map->Session().HasTileSelection())
            return;
        ClearAreaDialog dialog;
        if (dialog.DoModal(this) == platform::kIdOk)
            tile_commands::ClearExcessTiles(*map);
    });
    OnUpdateCommand(ids::kClearExcessTiles, [this](CommandUi& ui) {
        const MapSession* session = ActiveSession();
        ui.Enable(session && session->HasTileSelection());
    });
}

void CMainFrame::Toggle(bool& setting, bool repaint)
{
    // The setting flips also without a map; only the repaint needs a view.
    setting = !setting;
    if (repaint)
        if (CEditorView* view = ActiveMapView())
            view->RepaintAll();
}

void CMainFrame::OnCompileMap()
{
    CEditorView* view = ActiveMapView();
    CEditorDoc* doc = view ? view->GetDocument() : nullptr;
    // The map and the renderer are dereferenced for the compiler below, so a view lacking either
    // ends the command here.
    if (!doc || !doc->Map() || !view->Renderer())
        return;
    const QString path = doc->PathName();
    // The bitmap's name is derived from the map's path, and a map that was never saved has none.
    if (path.isEmpty()) {
        platform::ShowMessage(this, QStringLiteral("The map needs to be saved first."), QStringLiteral("Editor"),
                              platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
        return;
    }
    CompileInfoDialog dialog;
    std::string report;
    LevelCompileResult result;
    {
        // Limited to this block, so that the wait cursor is gone before the error message and the
        // report appear.
        platform::WaitCursor wait;
        const std::string mapPath = platform::ToFilePath(path).string();
        const std::string bitmapPath = platform::PathWithExtension(mapPath, ".bmp");
        const int answer = platform::ShowMessage(
            this,
            QStringLiteral("Do you want to generate the radar bitmap?\n(It will be saved as %1)")
                .arg(platform::FromFilePath(bitmapPath)),
            QStringLiteral("Editor"), platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion);
        // Has to come before the compile, which reads the document's map directly: anything a view
        // settled later would be absent from the compiled level.
        doc->UpdateAllViews(nullptr, CEditorDoc::kSettleHint);
        // The bitmap path is handed over only after a Yes. The report is collected during the
        // compile and shown further down.
        result = LevelCompiler(*doc->Map(), *view->Renderer())
                     .Compile(mapPath, answer == platform::kIdYes ? bitmapPath : std::string(), &report);
    }
    // A file that was not written is said with what was, and the level's report follows when the
    // level was written.
    if (!result.error.empty())
        platform::ShowMessage(this, platform::DecodeFileName(result.written + result.error), QStringLiteral("Editor"),
                              platform::MessageButtons::kOk, platform::MessageIcon::kExclamation);
    if (result.levelWritten && !report.empty()) {
        dialog.text = report;
        dialog.DoModal(this);
    }
}

void CMainFrame::AddCommands()
{
    using platform::CommandUi;
    // Handlers below capture this by value, since the local is gone once AddCommands returns.
    auto viewOpen = [this] { return ActiveMapView() != nullptr; };
    AddEditCommands();
    AddDialogCommands();
    AddObjectCommands();

    OnCommand(ids::kOpenLastAutoSave, [] {});
    OnUpdateCommand(ids::kOpenLastAutoSave,
                    [this](CommandUi& ui) { ui.Enable(!settings_.autoSavePathName.isEmpty()); });

    OnCommand(ids::kCompileMap, [this] { OnCompileMap(); });
    OnUpdateCommand(ids::kCompileMap, [this](CommandUi& ui) {
        CEditorView* view = ActiveMapView();
        ui.Enable(view && view->GetDocument() && !view->GetDocument()->PathName().isEmpty());
    });

    // Switches shown ticked only while a map is open.
    struct ViewSwitch {
        int id;
        bool EditorSettings::*setting;
        bool repaint;
    };
    const ViewSwitch viewSwitches[] = {
        {ids::kPasteBlackTiles, &EditorSettings::pasteBlackTiles, false},
        {ids::kGridDisplay, &EditorSettings::gridDisplay, true},
        {ids::kObjectFrames, &EditorSettings::objectFrameDisplay, true},
        {ids::kSnapToGrid, &EditorSettings::snapToGrid, false},
    };
    // The table is local too, so each handler keeps a copy of its row. The member pointer in the
    // row reads settings_ when the command is used, not now, which is why settings loaded later by
    // OnCreate are seen.
    for (const ViewSwitch& s : viewSwitches) {
        OnCommand(s.id, [this, s, viewOpen] {
            if (!viewOpen())
                return;
            // Must come before the test below, which asks for the new value: switching from off to
            // on snaps the selection, switching from on to off leaves it where it is.
            Toggle(settings_.*s.setting, s.repaint);
            // Snapping switched on takes the selected objects along at once.
            if (s.id == ids::kSnapToGrid && settings_.snapToGrid)
                if (tools::CommandHost* map = ActiveMap())
                    object_commands::SnapSelectionToGrid(*map);
        });
        OnUpdateCommand(s.id, [this, s, viewOpen](CommandUi& ui) {
            const bool open = viewOpen();
            ui.Enable(open);
            ui.SetCheck(open && settings_.*s.setting ? 1 : 0);
        });
    }
    // Switches that work without a map.
    for (auto [id, setting] : {std::pair{ids::kObjectSettingsDialog, &EditorSettings::showObjectSettingsDialog},
                               std::pair{ids::kHidePalettesOnDrag, &EditorSettings::hidePalettesOnDrag}}) {
        // Without a map only the setting changes; with a view open, the object settings window
        // follows its switch at once.
        OnCommand(id, [this, id, setting] {
            Toggle(settings_.*setting, false);
            if (id == ids::kObjectSettingsDialog)
                if (CEditorView* view = ActiveMapView())
                    view->ShowObjectSettings(settings_.showObjectSettingsDialog);
        });
        OnUpdateCommand(id, [this, setting](CommandUi& ui) {
            ui.Enable(true);
            ui.SetCheck(settings_.*setting ? 1 : 0);
        });
    }

    // Pairs a menu command with the bar it shows or hides. The tools bar uses one id for both, the
    // alignment bar has two.
    for (auto [command, bar] :
         {std::pair{ids::kToolsBar, ids::kToolsBar}, std::pair{ids::kAlignmentToolBar, ids::kAlignBar}}) {
        OnCommand(command, [this, bar] {
            if (platform::ToolBar* toolBar = FindToolBar(bar))
                ShowControlBar(toolBar, !toolBar->isVisible());
        });
        OnUpdateCommand(command, [this, bar](CommandUi& ui) {
            platform::ToolBar* toolBar = FindToolBar(bar);
            if (!toolBar) {
                // With no such bar this handler neither enables nor ticks the item and passes the
                // update on.
                ui.ContinueRouting();
                return;
            }
            ui.Enable(true);
            ui.SetCheck(toolBar->isVisible() ? 1 : 0);
        });
    }

    // The palette and the radar window: hidden when shown, otherwise shown without activation.
    for (auto [id, window] : {std::pair{ids::kCfsPalette, &CMainFrame::PaletteWindow},
                              std::pair{ids::kToggleRadar, &CMainFrame::RadarWindow}}) {
        OnCommand(id, [this, window, viewOpen] {
            // Asked for at each use, because radar_ and palette_ are still null while the
            // constructor registers these commands. Capturing the windows themselves would keep
            // those nulls.
            platform::ToolWindow* tool = (this->*window)();
            if (!viewOpen() || !tool)
                return;
            if (tool->isVisible())
                tool->hide();
            else
                tool->ShowNoActivate();
        });
        OnUpdateCommand(id, [this, window, viewOpen](CommandUi& ui) {
            const platform::ToolWindow* tool = (this->*window)();
            ui.Enable(viewOpen());
            ui.SetCheck(viewOpen() && tool && tool->isVisible() ? 1 : 0);
        });
    }
    OnCommand(ids::kRefreshRadar, [this] {
        if (CEditorView* view = ActiveMapView(); view && ActiveSession())
            view->Palettes().RefreshRadar(*ActiveSession());
    });
    OnUpdateCommand(ids::kRefreshRadar, [this](CommandUi& ui) {
        const MapSession* session = ActiveSession();
        // Enabled only while the session reports its radar as stale, so an up-to-date radar offers
        // no refresh.
        ui.Enable(session && session->RadarStale());
    });

    // Status panes: one blank without a map.
    auto pane = [this](int id, QString (*text)(const CEditorView&)) {
        OnUpdateCommand(id, [this, text](CommandUi& ui) {
            QString shown = QStringLiteral(" ");
            if (const CEditorView* view = ActiveMapView())
                shown = text(*view);
            ui.SetText(shown);
            ui.Enable(true);
        });
    };
    pane(ids::kPaneCursorTile, [](const CEditorView& v) { return v.CursorTileText(); });
    pane(ids::kPaneVisibleRange, [](const CEditorView& v) { return v.VisibleRangeText(); });
    pane(ids::kPaneTerrain, [](const CEditorView& v) { return v.TerrainText(); });
    // An empty selection text becomes one blank as well, so the pane looks the same with nothing
    // selected as with no map.
    pane(ids::kPaneSelection, [](const CEditorView& v) {
        const QString text = v.SelectionText();
        return text.isEmpty() ? QStringLiteral(" ") : text;
    });
}

} // namespace editor
