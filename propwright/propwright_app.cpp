/*
 * Starts the record editor with Propwright's document, frame and view classes, and opens the About
 * dialog on its command. InitInstance installs the library messages and the level coordinate
 * editor before it hands over to StartRecordEditor, whose result becomes its own.
 */
#include "propwright/propwright_app.h"

#include "editorui/display/library_messages.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/single_doc_template.h"
#include "propwright/about_dialog.h"
#include "propwright/level_coordinate_editor.h"
#include "propwright/main_frame.h"
#include "propwright/propwright_doc.h"
#include "propwright/propwright_resources.h"
#include "propwright/propwright_view.h"

using namespace editorui::display;

namespace propwright {

CPropwrightApp::CPropwrightApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CPropwrightApp::InitInstance()
{
    InstallLibraryMessages(this);
    InstallLevelCoordinateEditor();
    // The same number keys the menu, the accelerators and the document string in the resource
    // tables.
    return StartRecordEditor(
        platform::MakeSingleDocTemplate<CPropwrightDoc, CMainFrame, CPropwrightView>(propwright::kMainResource));
}

void CPropwrightApp::OnAppAbout()
{
    AboutDialog about;
    about.DoModal();
}

} // namespace propwright
