#include "editor/physics_height_dialog.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Edit(PhysicsHeightDialog::kLow, "Low Height"),
    Edit(PhysicsHeightDialog::kHigh, "High Height"),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
constexpr platform::DialogTemplate kTemplate{PhysicsHeightDialog::kId,
                                             "Set heights for current physics flag...",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

PhysicsHeightDialog::PhysicsHeightDialog() : Dialog(kTemplate)
{
    Bind().Int(kLow, low).Range(0, 1024);
    Bind().Int(kHigh, high).Range(0, 1024);
}

} // namespace editor
