#include "editor/group_hsv_dialog.h"

#include "platform/ui/up_down.h"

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
constexpr platform::DialogTemplate kTemplate{GroupHsvDialog::kId,
                                             "Adjust object groups HSV settings",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

struct SpinRange {
    int spin;
    int lower, upper;
};
constexpr SpinRange kSpins[] = {{kHueSpin, 0, 100}, {kSaturationSpin, -100, 100}, {kValueSpin, -100, 100}};

} // namespace

GroupHsvDialog::GroupHsvDialog() : Dialog(kTemplate)
{
    Bind().Int(kHue, hue_).Range(0, 100);
    Bind().Int(kSaturation, saturation_).Range(-100, 100);
    Bind().Int(kValue, value_).Range(-100, 100);
    On({kHue, kSaturation, kValue}, platform::Notification::kChange,
       [this](platform::NotifyEvent&) { OnEditChanged(); });
}

void GroupHsvDialog::Attach(std::vector<SelectedObject>& nodes, std::function<void()> repaint)
{
    repaint_ = std::move(repaint);
    edit_.Attach(nodes);
    const uint32_t common = edit_.Current(0);
    value_ = static_cast<int8_t>(common & 0xFF);
    saturation_ = static_cast<int8_t>(common >> 8 & 0xFF);
    hue_ = static_cast<int8_t>(common >> 16 & 0xFF);
    Repaint();
}

void GroupHsvDialog::OnInitDialog()
{
    for (const SpinRange& s : kSpins)
        if (auto* spin = ItemAs<platform::UpDown>(s.spin))
            spin->SetRange(s.lower, s.upper);
    Dialog::OnInitDialog();
    initialising_ = false;
}

void GroupHsvDialog::OnEditChanged()
{
    if (initialising_)
        return;
    hue_ = ItemInt(kHue);
    saturation_ = ItemInt(kSaturation);
    value_ = ItemInt(kValue);
    edit_.Set(0, GroupEdit::TintKey(hue_, saturation_, value_));
    Repaint();
}

void GroupHsvDialog::OnCancel()
{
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
