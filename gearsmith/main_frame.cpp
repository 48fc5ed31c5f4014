#include "gearsmith/main_frame.h"

#include "gearsmith/gearsmith_resources.h"
#include "gearsmith/gearsmith_view.h"
#include "platform/ui/command_ids.h"

namespace gearsmith {

namespace {

namespace cmd = platform::cmd;

constexpr int kToolBarButtons[] = {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, 0, cmd::kAppAbout};

void AlwaysEnabled(platform::CommandUi& ui)
{
    ui.Enable(true);
}

} // namespace

CMainFrame::CMainFrame() : RecordEditorFrame(RecordEditorFrameSpec{kToolBarButtons, true, true})
{
    OnUpdateCommand(cmd::kFileSave, AlwaysEnabled);
    OnUpdateCommand(cmd::kFileSaveAs, AlwaysEnabled);
    OnCommand(gearsmith::kChangeSkillFile, [this] {
        if (CGearsmithView* view = View()) {
            view->ChooseSkillFile();
        }
    });
    OnUpdateCommand(gearsmith::kChangeSkillFile, AlwaysEnabled);
    OnCommand(gearsmith::kChangeVehicleFile, [this] {
        if (CGearsmithView* view = View()) {
            view->ChooseVehicleFile();
        }
    });
    OnUpdateCommand(gearsmith::kChangeVehicleFile, AlwaysEnabled);
    OnCommand(gearsmith::kChangeBlobDirectory, [this] {
        if (CGearsmithView* view = View(); view && ChooseBlobDirectory()) {
            view->RefreshBlobLists();
        }
    });
    OnUpdateCommand(gearsmith::kChangeBlobDirectory, [this](platform::CommandUi& ui) { ui.Enable(View() != nullptr); });
}

CGearsmithView* CMainFrame::View() const
{
    return qobject_cast<CGearsmithView*>(GetActiveView());
}

} // namespace gearsmith
