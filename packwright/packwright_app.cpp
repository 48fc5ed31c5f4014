#include "packwright/packwright_app.h"

#include "editorui/display/library_messages.h"
#include "packwright/packwright_doc.h"
#include "packwright/main_frame.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "packwright/packwright_view.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/command_line_info.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/services/resources.h"
#include "platform/ui/app/single_doc_template.h"

using namespace editorui::display;

namespace packwright {

CPackwrightApp::CPackwrightApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CPackwrightApp::InitInstance()
{
    InstallLibraryMessages(this);
    SetRegistryKey(QStringLiteral("Quillmarsh"));
    LoadStdProfileSettings(8);
    // The view's sound pane plays where this program's sink factory says.
    AddDocTemplate(std::make_unique<platform::SingleDocTemplate>(
        pw::kMainResource, [] { return std::make_unique<CPackwrightDoc>(); }, [] { return new CMainFrame; },
        [this] {
            auto* view = new CPackwrightView;
            view->SoundPane().SetSinkFactory(audioSinkFactory);
            return view;
        }));
    EnableShellOpen();
    RegisterShellFileTypes();
    platform::CommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info)) {
        // An archive that could not be opened leaves the program with a new one, unless the
        // file went to the instance that runs already.
        if (!OpenRefused(info) || MainWindow())
            return false;
        OnFileNew();
        if (!MainWindow())
            return false;
    }
    return PreviewMainFrame::ShowStarted(MainWindow());
}

void CPackwrightApp::OnAppAbout()
{
    platform::Dialog about(TemplateFor<pw::kAboutDialog>());
    about.DoModal(MainWindow());
}

} // namespace packwright
