/*
 * Changes the tint of a group of selected objects while the user types. Attach must come before
 * the dialog is shown: it hands the objects to edit_ and takes the starting numbers from it. Later
 * edits are packed into one tint key, set through edit_ and followed by a repaint, so the result
 * is visible at once. Cancel has edit_ restore the objects and repaints again.
 */
#include "editor/group_hsv_dialog.h"

#include "editor/object_choices.h"
#include "platform/ui/layout/template_table.h"

using namespace levels;
using namespace editor::model;

namespace editor {

namespace {

using namespace platform::dlg;

constexpr int kHueSpin = 1209;
constexpr int kSaturationSpin = 1210;
constexpr int kValueSpin = 1211;

constexpr platform::ControlSpec kControls[] = {
    Edit(GroupHsvDialog::kHue, "Hue"),
    Spin(kHueSpin),
    Edit(GroupHsvDialog::kSaturation, "Saturation"),
    Spin(kSaturationSpin),
    Edit(GroupHsvDialog::kValue, "Value"),
    Spin(kValueSpin),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{GroupHsvDialog::kId,
                                             "Adjust object groups HSV settings",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

constexpr SpinRange kSpins[] = {{kHueSpin, kHueLimits}, {kSaturationSpin, kShiftLimits}, {kValueSpin, kShiftLimits}};

} // namespace

GroupHsvDialog::GroupHsvDialog() : Dialog(kTemplate)
{
    Bind().Int(kHue, hue_).Range(kHueLimits.lower, kHueLimits.upper);
    Bind().Int(kSaturation, saturation_).Range(kShiftLimits.lower, kShiftLimits.upper);
    Bind().Int(kValue, value_).Range(kShiftLimits.lower, kShiftLimits.upper);
    On({kHue, kSaturation, kValue}, platform::Notification::kChange,
       [this](platform::NotifyEvent&) { OnEditChanged(); });
}

void GroupHsvDialog::Attach(std::vector<SelectedObject>& nodes, std::function<void()> repaint)
{
    repaint_ = std::move(repaint);
    edit_.Attach(nodes);
    // A temporary record that serves only to split the packed tint key into its three shifts.
    LevelObjectRecord common;
    common.SetTintKey(edit_.Current(0));
    value_ = common.ValueShift();
    saturation_ = common.SaturationShift();
    hue_ = static_cast<int>(common.HueShift());
    Repaint();
}

void GroupHsvDialog::OnInitDialog()
{
    SetSpinRanges(*this, kSpins);
    Dialog::OnInitDialog();
    // Cleared last, because filling the edits during the base call can send change notices, and
    // OnEditChanged would then write half-filled values to the objects.
    initialising_ = false;
}

void GroupHsvDialog::OnEditChanged()
{
    if (initialising_)
        return;
    // Reads the controls directly and not through UpdateData(true), which would apply the bound
    // ranges to a number still being typed.
    hue_ = ItemInt(kHue);
    saturation_ = ItemInt(kSaturation);
    value_ = ItemInt(kValue);
    edit_.Set(0, GroupEdit::TintKey(hue_, saturation_, value_));
    Repaint();
}

void GroupHsvDialog::OnCancel()
{
    // Restoring comes before the repaint, which would otherwise show the abandoned tint.
    edit_.Restore();
    Repaint();
    Dialog::OnCancel();
}

void GroupHsvDialog::Repaint() const
{
    if (repaint_)
        repaint_();
}

} // namespace editor
