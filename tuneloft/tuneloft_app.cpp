/*
 * Starts the program and wires it together. The constructor binds the About command; InitInstance
 * installs messages and settings, joins document, frame and view in one template, then lets the
 * command line choose what opens first. A failed shell command ends the start.
 */
#include "tuneloft/tuneloft_app.h"

#include "editorui/display/library_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/single_doc_template.h"
#include "tuneloft/main_frame.h"
#include "tuneloft/tuneloft_doc.h"
#include "tuneloft/tuneloft_ids.h"
#include "tuneloft/tuneloft_templates.h"
#include "tuneloft/tuneloft_view.h"

using namespace editorui::display;

namespace tuneloft {

CTuneloftApp::CTuneloftApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CTuneloftApp::InitInstance()
{
    InstallLibraryMessages(this);
    SetRegistryKey(QStringLiteral("Quillmarsh"));
    LoadStdProfileSettings(6);
    AddDocTemplate(platform::MakeSingleDocTemplate<CTuneloftDoc, CMainFrame, CTuneloftView>(tl::kMainResource));
    EnableShellOpen();
    RegisterShellFileTypes();
    platform::CommandLineInfo info;
    ParseCommandLine(info);
    // The document template is registered by now, so a file named on the command line has a type
    // to open with.
    if (!ProcessShellCommand(info))
        return false;
    return PreviewMainFrame::ShowStarted(MainWindow());
}

void CTuneloftApp::OnAppAbout()
{
    platform::Dialog about(TemplateFor<tl::kAboutDialog>());
    about.DoModal(MainWindow());
}

} // namespace tuneloft
