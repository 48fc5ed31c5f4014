/*
 * Lets the user pick a flag and keeps the override box in step with it. Each pick is written to
 * physicsFlag at once, while overrideNonBlank is bound to the check box. Both the opening and a
 * pick go through EnableOverride and then show the flag's line with its heights.
 */
#include "editor/floor_physics_dialog.h"

#include "editor/flag_palette.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Check(FloorPhysicsDialog::kOverride, "Override non-blank physics?"),
    Label("Select physics flag to use"),
    Custom(FloorPhysicsDialog::kPalette, FlagPalette::kPhysicsKind)
        .Size(model::FlagPaletteLayout::kWidth, model::FlagPaletteLayout::kHeight)
        .With(kPixelSize),
    Static(FlagDialogBase::kFlagLine, ""),
    DefButton(1, "Ok"),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{FloorPhysicsDialog::kId,
                                             "Set Physics for selected floor pattern",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

FloorPhysicsDialog::FloorPhysicsDialog(int floor, FlagMapAccess map)
    : FlagDialogBase(kTemplate, std::move(map))
    , floor_(floor)
{
    Bind().Check(kOverride, overrideNonBlank);
}

void FloorPhysicsDialog::OnInitDialog()
{
    FlagDialogBase::OnInitDialog();
    EnableOverride();
    // Replaces the general caption of the template; floor 12 gives "Set physics for floor #12".
    Window()->setWindowTitle(QStringLiteral("Set physics for floor #%1").arg(floor_));
    ShowFlagText(physicsFlag, true, true);
}

void FloorPhysicsDialog::OnPhysicsFlagSelected(int flag)
{
    physicsFlag = flag;
    EnableOverride();
    ShowFlagText(flag, true, true);
}

// The tick is lost on flag 0 and does not come back: after flag 5 with the box ticked, picking 0
// clears and disables it, and picking 7 enables it still unticked.
void FloorPhysicsDialog::EnableOverride()
{
    // Flag 0 clears the floor's physics whatever the box says.
    if (physicsFlag == 0)
        CheckItem(kOverride, false);
    EnableItem(kOverride, physicsFlag != 0);
}

} // namespace editor
