/*
 * Edits one pair of heights at a time through editor_, with low_ and high_ as the values bound to
 * the two edit controls. Picking a flag reads the controls, hands the pair to editor_ together
 * with the new flag, and then loads that flag's own pair. Done stores the last pair in the same
 * way. The document is marked modified when editor_ reports a change.
 */
#include "editor/flag_heights_dialog.h"

#include "editor/flag_palette.h"
#include "platform/ui/layout/template_table.h"

using namespace editor::model;

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Label("Select physics flag"),
    Custom(FlagHeightsDialog::kPalette, FlagPalette::kPhysicsKind)
        .Size(FlagPaletteLayout::kWidth, FlagPaletteLayout::kHeight)
        .With(kPixelSize),
    Static(FlagDialogBase::kFlagLine, ""),
    Edit(FlagHeightsDialog::kLow, "Low Height"),
    Edit(FlagHeightsDialog::kHigh, "High Height"),
    DefButton(1, "Done"),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{FlagHeightsDialog::kId,
                                             "Set Physic Flag Heights",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

// editor_ starts without a map; OnInitDialog replaces it with one on the heights current at that
// moment.
FlagHeightsDialog::FlagHeightsDialog(FlagMapAccess map) : FlagDialogBase(kTemplate, map), editor_(nullptr)
{
    Bind().Int(kLow, low_).Range(0, 1024);
    Bind().Int(kHigh, high_).Range(0, 1024);
}

void FlagHeightsDialog::OnInitDialog()
{
    editor_ = FlagHeightsEditor(Heights());
    // The edits start with flag 0's own heights, so that picking another flag keeps them.
    low_ = editor_.Low();
    // Nothing here calls UpdateData(false), so both values must be in place before the base
    // OnInitDialog runs.
    high_ = editor_.High();
    FlagDialogBase::OnInitDialog();
    ShowFlagText(0, true, false);
}

void FlagHeightsDialog::Store()
{
    if (editor_.Store(low_, high_))
        MarkModified();
}

void FlagHeightsDialog::OnPhysicsFlagSelected(int flag)
{
    // If the controls hold a value that fails its check, for example 1025, the method returns
    // before Select, so editor_ stays on its flag and nothing is stored.
    if (!UpdateData(true))
        return;
    if (editor_.Select(flag, low_, high_))
        MarkModified();
    ShowFlagText(flag, true, false);
    LoadHeights();
}

void FlagHeightsDialog::OnFlagHeightsChanged()
{
    LoadHeights();
}

void FlagHeightsDialog::LoadHeights()
{
    low_ = editor_.Low();
    high_ = editor_.High();
    UpdateData(false);
}

void FlagHeightsDialog::OnOK()
{
    // A failed check keeps the dialog open, since the base OnOK is not reached.
    if (!UpdateData(true))
        return;
    Store();
    FlagDialogBase::OnOK();
}

} // namespace editor
