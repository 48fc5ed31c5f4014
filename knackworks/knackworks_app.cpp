/*
 * Starts the skill file editor: the constructor connects the About command, and InitInstance ties
 * document, frame and view together in a single-document template and passes it to the shared
 * record editor startup.
 */
#include "knackworks/knackworks_app.h"

#include "editorui/display/library_messages.h"
#include "knackworks/about_dialog.h"
#include "knackworks/knackworks_doc.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/knackworks_view.h"
#include "knackworks/main_frame.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/single_doc_template.h"

using namespace editorui::display;

namespace knackworks {

CKnackworksApp::CKnackworksApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CKnackworksApp::InitInstance()
{
    // Installed before the editor starts, so it is in place during startup.
    InstallLibraryMessages(this);
    return StartRecordEditor(
        platform::MakeSingleDocTemplate<CKnackworksDoc, CMainFrame, CKnackworksView>(knackworks::kMainResource));
}

void CKnackworksApp::OnAppAbout()
{
    // A local object is enough, because DoModal returns only once the box is closed.
    AboutDialog about;
    about.DoModal();
}

} // namespace knackworks
