/*
 * Lays out the preferences dialog and binds its five number fields to public members. The caller
 * fills these before the dialog runs and reads them after OK; nothing is saved here.
 */
#include "editor/preferences_dialog.h"
#include "platform/ui/layout/template_table.h"

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Edit(PreferencesDialog::kAutoSaveTime, "Number of seconds between auto-saves.\n0-900, 0=auto-save off"),
    Group("CFS Viewer Dimensions"),
    Edit(PreferencesDialog::kFloorDimensions, "Floors", kNumber),
    Edit(PreferencesDialog::kObjectDimensions, "Objects", kNumber),
    Edit(PreferencesDialog::kPhysicsDimensions, "Physics", kNumber),
    Edit(PreferencesDialog::kVisionDimensions, "Vision", kNumber),
    EndGroup(),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
// Fields are bound by control id, so two controls with one id would be ambiguous.
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{
    PreferencesDialog::kId, "Preferences", 0, 0, kPopup | kCaption | kSysMenu | kModalFrame | kCentered, kControls};

} // namespace

PreferencesDialog::PreferencesDialog() : Dialog(kTemplate)
{
    // 0 must stay in the range, as it switches auto-save off.
    Bind().Int(kAutoSaveTime, autoSaveTime).Range(0, 900);
    // The lower limit of 40 is also each size's initial value.
    Bind().Int(kFloorDimensions, floorDimensions).Range(40, 128);
    Bind().Int(kObjectDimensions, objectDimensions).Range(40, 128);
    Bind().Int(kPhysicsDimensions, physicsDimensions).Range(40, 128);
    Bind().Int(kVisionDimensions, visionDimensions).Range(40, 128);
}

} // namespace editor
