/*
 * Wires Propwright's commands to the active view and runs the Add wizards. The constructor binds
 * one Add command per row of the kind table, plus the shared record commands, and the handlers ask
 * for the view anew at each call because it can change or be absent. An Add command leads from its
 * kind to the sheet row with the same type code, then to a wizard over a new record. The
 * coordinate editor's size is held here between ReadSettings and WriteSettings.
 */
#include "propwright/main_frame.h"

#include "editorui/add_record_wizard.h"
#include "editorui/record_frame_commands.h"
#include "platform/ui/app/application.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/standard_menus.h"
#include "propwright/lio_kind.h"
#include "propwright/lio_prop_sheet.h"
#include "propwright/propwright_doc.h"
#include "propwright/propwright_resources.h"
#include "propwright/propwright_view.h"

using namespace propwright::records;
using namespace editorui::display;
using namespace editorui;

namespace propwright {

namespace {

namespace cmd = platform::cmd;

constexpr int kPrintButton[] = {0, cmd::kFilePrint};
constexpr auto kToolBarButtons = platform::menu::Join(platform::menu::kFileButtons, platform::menu::kClipboardButtons,
                                                      kPrintButton, kRecordEditorAboutButton);

RecordEditorFrameSpec FrameSpec()
{
    RecordEditorFrameSpec spec;
    spec.toolBarButtons = kToolBarButtons;
    // The previews' background and link start afresh at every start.
    spec.displaySettings = false;
    spec.lightColors = false;
    return spec;
}

} // namespace

CMainFrame::CMainFrame() : RecordEditorFrame(FrameSpec())
{
    // Sets a mid-grey background (128 of 255 in each channel) with unlinked sliders; with
    // displaySettings off in the frame spec, these are the starting values.
    GraphicDisplaySettings& preview = DisplaySettings();
    preview.backRed = 128;
    preview.backGreen = 128;
    preview.backBlue = 128;
    preview.linkSliders = 0;

    BindBlobDirectoryCommand(kChangeBlobDirectory);

    for (const LioKind& kind : LioKinds()) {
        // `kind` refers to an element of the kind table, not to a loop copy, so the handler can
        // use it after the loop ends. The table's elements must outlive the frame.
        OnCommand(kind.addCommand, [this, &kind] { OnAddRecord(kind); });
        OnUpdateCommand(kind.addCommand, [this](platform::CommandUi& ui) {
            // HasOpenFile must come first: it proves that the view and its document exist before
            // they are dereferenced.
            ui.Enable(HasOpenFile() && !View()->GetDocument()->IsFull());
        });
    }

    RecordFrameCommands<LioSet> edit{
        [this] { return View() ? View()->RecordCommandsOf() : nullptr; },
        [this] { return View()->GetDocument()->IsFull(); },
        nullptr,
        0,
        true,
    };
    BindRecordFrameCommands<LioSet>(*this, this, edit);
    // Print has no handler: its button stays disabled.
    OnUpdateCommand(cmd::kFilePrint, [](platform::CommandUi& ui) { ui.Enable(false); });
}

CPropwrightView* CMainFrame::View() const
{
    // Null when there is no active view or it is of another class; callers have to test for it.
    return qobject_cast<CPropwrightView*>(GetActiveView());
}

bool CMainFrame::HasOpenFile() const
{
    CPropwrightView* view = View();
    return view && view->GetDocument() && view->Set();
}

void CMainFrame::ReadSettings()
{
    // The fallback of 200 matches the initial values of the members, so a first start and an
    // unread profile give the same size.
    coordWidth_ = App()->GetProfileInt(kSection, kCoordWidthKey, 200);
    coordHeight_ = App()->GetProfileInt(kSection, kCoordHeightKey, 200);
}

void CMainFrame::WriteSettings()
{
    App()->WriteProfileInt(kSection, kCoordWidthKey, coordWidth_);
    App()->WriteProfileInt(kSection, kCoordHeightKey, coordHeight_);
}

void CMainFrame::SetCoordDlgSize(int width, int height)
{
    coordWidth_ = width;
    coordHeight_ = height;
}

void CMainFrame::OnAddRecord(const LioKind& kind)
{
    // May be null: the sheet then gets no host and the wizard an empty target.
    CPropwrightView* view = View();
    const LioSheetSpec* spec = FindLioSheetSpec(kind.typeCode);
    if (!spec) {
        return;
    }
    // The sheet lives on the stack, so it must not be used after this function returns.
    LioPropSheet sheet(*spec, QString::fromUtf8(kind.addCaption), view);
    // The pages start from the kind's defaults (loaded first), so an unchanged wizard adds nothing.
    RunAddWizard<LioRecord>(sheet, kind.make(), this, AddWizardRun<LioRecord>{},
                            view ? view->AddTarget() : AddWizardTarget<LioRecord>{});
}

} // namespace propwright
