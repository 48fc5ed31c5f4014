/*
 * Sets up the main window's tool bar and routes the Edit commands to the skill view. Each command
 * is paired with a view method that decides whether it is enabled. The active view is looked up
 * afresh on every call, so no view pointer is kept that could go stale.
 */
#include "knackworks/main_frame.h"

#include "knackworks/knackworks_doc.h"
#include "knackworks/knackworks_resources.h"
#include "knackworks/knackworks_view.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/standard_menus.h"

using namespace editorui;

namespace knackworks {

namespace {

namespace cmd = platform::cmd;

constexpr int kSkillButtons[] = {0, kNewSkill, kDeleteSkill, 0, cmd::kAppAbout};
constexpr auto kToolBarButtons =
    platform::menu::Join(platform::menu::kFileButtons, platform::menu::kClipboardButtons, kSkillButtons);

void AlwaysEnabled(platform::CommandUi& ui)
{
    ui.Enable(true);
}

} // namespace

CMainFrame::CMainFrame()
    : RecordEditorFrame(
          RecordEditorFrameSpec{.toolBarButtons = kToolBarButtons, .sounds = false, .raiseWhenActive = false})
{
    OnUpdateCommand(cmd::kFileSave, AlwaysEnabled);
    OnUpdateCommand(cmd::kFileSaveAs, AlwaysEnabled);
    // Each Edit command does nothing without a view.
    auto viewCommand = [this](int id, void (CKnackworksView::*handler)(), bool (CKnackworksView::*enabled)() const) {
        OnCommand(id, [this, handler] {
            if (CKnackworksView* view = View()) {
                (view->*handler)();
            }
        });
        OnUpdateCommand(id, [this, enabled](platform::CommandUi& ui) {
            CKnackworksView* view = View();
            ui.Enable(view && (view->*enabled)());
        });
    };
    // The handler type returns void, hence NewSkillCommand in place of OnNewSkill, which returns
    // int.
    viewCommand(kNewSkill, &CKnackworksView::NewSkillCommand, &CKnackworksView::CanAddSkill);
    viewCommand(cmd::kEditCut, &CKnackworksView::OnCutSkill, &CKnackworksView::IsSkillSelected);
    viewCommand(cmd::kEditCopy, &CKnackworksView::OnCopySkill, &CKnackworksView::IsSkillSelected);
    viewCommand(cmd::kEditPaste, &CKnackworksView::OnPasteSkill, &CKnackworksView::CanPasteSkill);
    // Enabled whenever the file has skills, even with none selected; OnDeleteSkill then returns
    // without asking.
    viewCommand(kDeleteSkill, &CKnackworksView::OnDeleteSkill, &CKnackworksView::HasSkills);
    BindBlobDirectoryCommand(kChangeBlobDirectory);
}

CKnackworksView* CMainFrame::View() const
{
    // The cast gives null when there is no active view or it is of another class.
    return qobject_cast<CKnackworksView*>(GetActiveView());
}

} // namespace knackworks
