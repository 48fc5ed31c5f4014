#include "motorloft/motorloft_app.h"

#include "editorui/display/library_messages.h"
#include "motorloft/main_frame.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/motorloft_resources.h"
#include "motorloft/motorloft_view.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/single_doc_template.h"

namespace motorloft {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kAboutControls[] = {
    Label("Motorloft").At(40, 10, 119, 8),
    Label("The vehicle file editor of Kestrion").At(40, 25, 119, 8),
    DefButton(1, "OK").At(176, 6, 32, 14),
};
constexpr platform::DialogTemplate kAboutTemplate{
    kAboutDialog, "About Motorloft", 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, kAboutControls};

} // namespace

CMotorloftApp::CMotorloftApp()
{
    OnCommand(platform::cmd::kAppAbout, [this] { OnAppAbout(); });
}

bool CMotorloftApp::InitInstance()
{
    InstallLibraryMessages(this);
    return StartRecordEditor(
        platform::MakeSingleDocTemplate<CMotorloftDoc, CMainFrame, CMotorloftView>(motorloft::kMainResource));
}

void CMotorloftApp::OnAppAbout()
{
    platform::Dialog about(kAboutTemplate);
    about.DoModal();
}

} // namespace motorloft
