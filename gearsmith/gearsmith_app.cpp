/*
 * Starts the item editor: InitInstance installs the library messages, then passes the document,
 * frame and view classes to the shared startup code and returns its result. The About command runs
 * a modal dialog that exists only for that call.
 */
#include "gearsmith/gearsmith_app.h"

#include "editorui/display/library_messages.h"
#include "gearsmith/about_dialog.h"
#include "gearsmith/gearsmith_doc.h"
#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "gearsmith/main_frame.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/single_doc_template.h"

using namespace editorui::display;

namespace gearsmith {

CGearsmithApp::CGearsmithApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CGearsmithApp::InitInstance()
{
    InstallLibraryMessages(this);
    return StartRecordEditor(
        platform::MakeSingleDocTemplate<CGearsmithDoc, CMainFrame, CGearsmithView>(gearsmith::kMainResource));
}

void CGearsmithApp::OnAppAbout()
{
    AboutDialog about;
    about.DoModal();
}

} // namespace gearsmith
