/*
 * Starts the program and shows its about box. InitInstance ties the document, frame and view
 * classes together under kMainResource, the number that also keys the menu, accelerators and
 * document string in the resource tables.
 */
#include "motorloft/motorloft_app.h"

#include "editorui/about_box.h"
#include "editorui/display/library_messages.h"
#include "motorloft/main_frame.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/motorloft_resources.h"
#include "motorloft/motorloft_view.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/app/single_doc_template.h"
#include "platform/ui/layout/template_table.h"

using namespace editorui::display;
using namespace editorui;

namespace motorloft {

namespace {

constexpr auto kAboutControls = AboutBoxControls("Motorloft", "The vehicle file editor of Kestrion");
static_assert(platform::ControlIdsDistinct(kAboutControls));
constexpr platform::DialogTemplate kAboutTemplate = AboutBoxTemplate(kAboutDialog, "About Motorloft", kAboutControls);

} // namespace

CMotorloftApp::CMotorloftApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CMotorloftApp::InitInstance()
{
    // Installed ahead of the editor's start, so that messages the library raises during the start
    // already go through it.
    InstallLibraryMessages(this);
    return StartRecordEditor(
        platform::MakeSingleDocTemplate<CMotorloftDoc, CMainFrame, CMotorloftView>(motorloft::kMainResource));
}

void CMotorloftApp::OnAppAbout()
{
    platform::Dialog about(kAboutTemplate);
    about.DoModal();
}

const platform::DialogTemplate& CMotorloftApp::AboutTemplate()
{
    // Lends out the file-local template by reference; its static storage keeps the reference
    // valid.
    return kAboutTemplate;
}

} // namespace motorloft
