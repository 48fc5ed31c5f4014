/*
 * Carries the steps that pages with a slot, blob and member combo share: help sentences, reading
 * the controls, and moving from one slot to another. Derived classes supply how the controls are
 * saved into a slot and how the lists are filled. The controls show one slot at a time, given by
 * current_, so they are saved into that slot before current_ moves on.
 */
#include "editorui/slot_editor.h"

#include "editorui/blob_member_combo.h"
#include "editorui/record_prop_page.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

namespace editorui {

SlotEditor::SlotEditor(platform::Dialog& page, SlotPageHost* host, std::vector<PageSlot> pageSlots,
                       const Combos& combos)
    : page_(page)
    , host_(host)
    , slots_(std::move(pageSlots))
    , combos_(combos)
{
    if (host_) {
        blobDirectory_ = host_->BlobDirectory();
    }
    using platform::Notification;
    page_.On(combos_.slot, Notification::kSetFocus, [this] {
        // current_ starts at 0 even when the page has no slots, so the range is checked before
        // indexing.
        if (current_ >= 0 && current_ < SlotCount()) {
            page_.SetHelpText(QString::fromStdString(slots_[size_t(current_)].help));
        }
    });
    page_.On(combos_.blob, Notification::kSetFocus, [this] { page_.SetHelpText(QString::fromUtf8(combos_.blobHelp)); });
    page_.On(combos_.member, Notification::kSetFocus,
             [this] { page_.SetHelpText(QString::fromUtf8(combos_.memberHelp)); });
    // The combos' focus loss only clears the help line.
    page_.On({combos_.slot, combos_.blob, combos_.member}, Notification::kKillFocus,
             [this](platform::NotifyEvent&) { page_.SetHelpText(QString()); });
}

bool SlotEditor::OnWizardButton()
{
    if (!page_.HasWindow()) {
        return true;
    }
    const bool valid = page_.UpdateData(true);
    // The slot is saved even when a check failed; the result only tells the caller whether the
    // checks passed.
    SaveCurrentSlot();
    return valid;
}

void SlotEditor::RefreshBlobLists()
{
    if (host_) {
        blobDirectory_ = host_->BlobDirectory();
    }
    if (page_.HasWindow()) {
        FillBlobCombo();
        FillMemberCombo();
    }
}

int SlotEditor::ReadForStore(int slot, int mode)
{
    // Only slot 0 reads the controls, so a caller that stores the slots in turn from 0 reads them
    // once. A validating call returns 1 or 0 without saving the slot; other modes save it and
    // return -1, whatever the checks said.
    if (slot == 0 && page_.HasWindow()) {
        const bool valid = page_.UpdateData(true);
        if (mode == kStoreValidate) {
            return valid ? 1 : 0;
        }
        SaveCurrentSlot();
    } else if (mode == kStoreValidate) {
        return 1;
    }
    return -1;
}

bool SlotEditor::EnterChosenSlot()
{
    page_.SetHelpText(QString());
    if (page_.HasWindow()) {
        page_.UpdateData(true);
    }
    // This must run while current_ is still the old slot, or the old slot's controls would be
    // saved into the new one.
    SaveCurrentSlot();
    platform::ComboBox* combo = Combo(combos_.slot);
    const int chosen = combo ? combo->GetCurSel() : -1;
    if (chosen < 0 || chosen >= SlotCount()) {
        return false;
    }
    current_ = chosen;
    page_.SetHelpText(QString::fromStdString(slots_[size_t(current_)].help));
    return true;
}

void SlotEditor::FillSlotCombo()
{
    // The qualified name is needed because the member function hides the free function of the same
    // name.
    editorui::FillSlotCombo(Combo(combos_.slot), slots_, current_);
}

platform::ComboBox* SlotEditor::Combo(int id) const
{
    return page_.ItemAs<platform::ComboBox>(id);
}

} // namespace editorui
