/*
 * Shows the low and high height of one physics flag in a modal dialog and stores them on OK.
 * EditPhysicsHeights() copies the values from a FlagHeightsEditor into the dialog's bound fields,
 * runs it, and hands the fields back to the same editor.
 */
#include "editor/physics_height_dialog.h"

#include "editor/model/flag_heights_editor.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/template_table.h"

using namespace editor::model;

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Edit(PhysicsHeightDialog::kLow, "Low Height"),
    Edit(PhysicsHeightDialog::kHigh, "High Height"),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{PhysicsHeightDialog::kId,
                                             "Set heights for current physics flag...",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

PhysicsHeightDialog::PhysicsHeightDialog() : Dialog(kTemplate)
{
    // Both fields accept 0 to 1024, each checked by itself; nothing here compares low with high.
    Bind().Int(kLow, low).Range(0, 1024);
    Bind().Int(kHigh, high).Range(0, 1024);
}

bool EditPhysicsHeights(QWidget* parent, MapHeader* heights, int flag)
{
    FlagHeightsEditor editor(heights, flag);
    PhysicsHeightDialog dialog;
    dialog.low = editor.Low();
    dialog.high = editor.High();
    // Store() runs only after OK, so Cancel leaves the heights as they were and answers false.
    return dialog.DoModal(parent) == platform::kIdOk && editor.Store(dialog.low, dialog.high);
}

} // namespace editor
