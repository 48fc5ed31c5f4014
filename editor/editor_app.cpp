/*
 * Starts the editor: it creates the main frame, registers how map documents, their child windows
 * and views are made, and then handles the command line. The order matters, since the document
 * template must exist before a map can be opened from the command line. The radar and the object
 * defaults follow once the frame is on screen.
 */
#include "editor/editor_app.h"

#include "editor/child_frame.h"
#include "editor/editor_doc.h"
#include "editor/editor_ids.h"
#include "editor/editor_templates.h"
#include "editor/editor_view.h"
#include "editor/main_frame.h"
#include "editorui/display/library_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/app/command_ui.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/app/multi_doc_template.h"
#include "platform/ui/services/resources.h"

using namespace editorui::display;

namespace editor {

CEditorApp::CEditorApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
    // These two commands are enabled unconditionally here, without asking whether a map is open.
    for (int id : {platform::cmd::kFileOpen, ids::kEraseMap}) {
        OnUpdateCommand(id, [](platform::CommandUi& ui) { ui.Enable(true); });
    }
}

bool CEditorApp::InitInstance()
{
    InstallLibraryMessages(this);
    SetRegistryKey(QStringLiteral("Quillmarsh"));
    LoadStdProfileSettings(6);
    auto* frame = new CMainFrame;
    frame->SetApplication(this);
    if (!frame->LoadFrame(ids::kNoMapResource)) {
        // The frame is not the main window yet, so it is deleted here before start-up is
        // abandoned.
        delete frame;
        return false;
    }
    // Every map view is handed the frame that shares its windows with them.
    AddDocTemplate(std::make_unique<platform::MultiDocTemplate>(
        ids::kMapResource, [] { return std::make_unique<CEditorDoc>(); }, [] { return new CChildFrame; },
        [frame] { return new CEditorView(*frame); }));
    SetMainWindow(frame);
    frame->DragAcceptFiles(true);
    EnableShellOpen();
    RegisterShellFileTypes();

    platform::CommandLineInfo info;
    // Set before parsing, so that a command line naming no file opens no map.
    info.shellCommand = platform::CommandLineInfo::ShellCommand::kFileNothing;
    ParseCommandLine(info);
    // A map refused at start-up leaves the editor open without it, as a start without a file.
    if (!ProcessShellCommand(info) && !OpenRefused(info))
        return false;
    frame->ShowMaximized();
    if (CEditorView* view = frame->ActiveMapView(); view && view->CurrentSession())
        view->Palettes().UpdateRadar();
    frame->LoadObjectDefaults();
    return true;
}

void CEditorApp::OnAppAbout()
{
    platform::Dialog about(TemplateFor<ids::kAboutDialog>());
    about.DoModal(MainWindow());
}

} // namespace editor
