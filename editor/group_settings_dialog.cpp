/*
 * Each choice in the dialog goes straight into the selected objects through GroupEdit, so OK has
 * nothing left to apply and Cancel has to restore. Attach must run before the dialog opens: it
 * hands the selection to edit_ and reads the starting values into the bound fields. After that the
 * controls' notifications pass through OnChanged, which ignores them until OnInitDialog has
 * finished.
 */
#include "editor/group_settings_dialog.h"

#include "editor/object_choices.h"
#include "platform/ui/layout/template_table.h"

using namespace editor::model;

namespace editor {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Combo(GroupSettingsDialog::kDrawOrder, "Draw Order").Lines(kDrawOrders),
    Combo(GroupSettingsDialog::kDetailLevel, "Detail Level").Lines(kDetails),
    Check(GroupSettingsDialog::kSmartTranslucency, "Smart Translucency"),
    DefButton(1, "OK"),
    Button(2, "Cancel", kSameRow),
};
static_assert(platform::ControlIdsDistinct(kControls));
constexpr platform::DialogTemplate kTemplate{GroupSettingsDialog::kId,
                                             "Adjust object groups settings",
                                             0,
                                             0,
                                             kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
                                             kControls};

} // namespace

GroupSettingsDialog::GroupSettingsDialog() : Dialog(kTemplate)
{
    Bind().ComboIndex(kDrawOrder, drawOrder_);
    Bind().ComboIndex(kDetailLevel, detailLevel_);
    Bind().Check(kSmartTranslucency, smartTranslucency_);
    using platform::Notification;
    On(kDrawOrder, Notification::kSelChange, [this] {
        OnChanged(GroupEdit::kDrawOrder, static_cast<uint32_t>(ItemAs<platform::ComboBox>(kDrawOrder)->GetCurSel()));
    });
    On(kDetailLevel, Notification::kSelChange, [this] {
        OnChanged(GroupEdit::kDetailLevel,
                  static_cast<uint32_t>(ItemAs<platform::ComboBox>(kDetailLevel)->GetCurSel()));
    });
    On(kSmartTranslucency, Notification::kClicked,
       [this] { OnChanged(GroupEdit::kSmartTranslucency, ItemChecked(kSmartTranslucency) ? 1 : 0); });
}

void GroupSettingsDialog::Attach(std::vector<SelectedObject>& nodes)
{
    edit_.Attach(nodes);
    drawOrder_ = static_cast<int>(edit_.Current(GroupEdit::kDrawOrder));
    detailLevel_ = static_cast<int>(edit_.Current(GroupEdit::kDetailLevel));
    // Only a current value of exactly 1 ticks the box; any other value leaves it clear.
    smartTranslucency_ = edit_.Current(GroupEdit::kSmartTranslucency) == 1 ? 1 : 0;
}

void GroupSettingsDialog::OnInitDialog()
{
    // The lists need their lines before the base call sets up the bound controls, since an index
    // cannot be selected in an empty combo box.
    Fill(ItemAs<platform::ComboBox>(kDrawOrder), kDrawOrders);
    Fill(ItemAs<platform::ComboBox>(kDetailLevel), kDetails);
    Dialog::OnInitDialog();
    initialising_ = false;
}

// Notifications raised while the controls are being set up are not choices of the user; without
// this test they could overwrite the objects' own settings.
void GroupSettingsDialog::OnChanged(GroupEdit::Setting setting, uint32_t value)
{
    if (!initialising_)
        edit_.Set(setting, value);
}

void GroupSettingsDialog::OnCancel()
{
    edit_.Restore();
    Dialog::OnCancel();
}

} // namespace editor
