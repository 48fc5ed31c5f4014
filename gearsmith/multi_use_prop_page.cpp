/*
 * Edits the child list of a multi-use item through one set of controls that shows a single slot at
 * a time. The record is copied into working_, the members mirror the slot numbered current_, and
 * the controls mirror the members. Before another slot, page or store takes over, the controls are
 * read into the members and these into the slot. Storing compacts working_ and compares it with
 * the record's list, so a record whose children are the same is left alone.
 */
#include "gearsmith/multi_use_prop_page.h"

#include "gearsmith/item_page_host.h"
#include "library/item_set.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = MultiUsePropPage;

// The combo is bound by index, so the order of these lines gives the link mode: "Disappear" is 1,
// "Explode" 2.
constexpr const char* kLinkModes[] = {"None", "Disappear", "Explode"};
constexpr platform::ControlSpec kControls[] = {
    Group("Select Item"),
    Combo(P::kSlotCombo, "", kDropDownList),
    Combo(P::kChildCombo, "Child Item ID#", kDropDownList | kSort)
        .Lines(editorui::ReferenceCombo::kItemMissingNoStopLines),
    Edit(P::kDeltaXEdit, "Delta X"),
    Edit(P::kDeltaYEdit, "Delta Y"),
    Edit(P::kDeltaZEdit, "Delta Z"),
    Edit(P::kDeltaAngleEdit, "Delta Angle"),
    Combo(P::kLinkModeCombo, "Multi-Link Mode").Lines(kLinkModes),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// Decides what StoreRecord counts as a change. A field added to MultiUseChild must be compared
// here too, or an edit of it alone would not be written.
bool SameChild(const MultiUseChild& a, const MultiUseChild& b)
{
    return a.childItemId == b.childItemId && a.deltaX == b.deltaX && a.deltaY == b.deltaY && a.deltaZ == b.deltaZ &&
        a.deltaAngle == b.deltaAngle && a.linkMode == b.linkMode;
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate MultiUsePropPage::kTemplate{141, "MultiUse", 360, 341, kChild, kControls};

MultiUsePropPage::MultiUsePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    Bind().Int16(kDeltaXEdit, deltaX_);
    Bind().Int16(kDeltaYEdit, deltaY_);
    Bind().Int16(kDeltaZEdit, deltaZ_);
    Bind().Int16(kDeltaAngleEdit, deltaAngle_);
    Bind().ComboIndex(kLinkModeCombo, linkMode_).KeepWhenUnchanged();

    SetHelpLine(kHelpLine);
    Help(kSlotCombo, "Select the multiuse item you want to change. The last item is always a new blank item.");
    Help(kChildCombo, "Select the item id of the child weapon to fire.");
    Help(kDeltaXEdit, "Distance in X, (left/right) to fire from.");
    Help(kDeltaYEdit, "Distance in Y, (forward/backward) to fire from.");
    Help(kDeltaZEdit, "Distance in Z, (up/down) to fire from.");
    Help(kDeltaAngleEdit, "Change in fire angle. (degrees)");
    Help(kLinkModeCombo,
         "How this child weapon is linked to other child weapons. Disappear - all child weapons "
         "disappear when one of them disappears. Explode - all child weapons explode when one of them "
         "explodes.");

    On(kSlotCombo, platform::Notification::kDropDown, [this] { OnSlotDropDown(); });
    On(kSlotCombo, platform::Notification::kSelChange, [this] { OnSlotChange(); });
    On(kChildCombo, platform::Notification::kSelChange, [this] { child_.TakeSelection(*this, childItemId_); });
}

void MultiUsePropPage::OnInitDialog()
{
    // Both combos get their lines before the base class sets up the page.
    FillLines(kLinkModeCombo, kLinkModes);
    FillChildCombo();
    PropertyPage::OnInitDialog();
}

// Hiding the page saves its slot, and showing it starts over at the first one, so an edit survives
// a change of page in working_.
void MultiUsePropPage::OnShowWindow(bool shown)
{
    if (shown) {
        ShowFirstSlot();
    } else {
        ReadAndSaveSlot();
    }
}

// Replaces the members without saving them, so pending edits must already be in working_ or be
// meant to go.
void MultiUsePropPage::ShowFirstSlot()
{
    FillSlotSelector();
    if (auto* selector = ItemAs<platform::ComboBox>(kSlotCombo)) {
        selector->SetCurSel(0);
    }
    current_ = 0;
    MembersFromSlot();
    // Needs childItemId_ of the new slot, so it follows MembersFromSlot.
    FillChildCombo();
    UpdateData(false);
}

// The record must be a MultiUseItem, as the cast is unchecked. Without a window only the members
// are set; the controls follow when the page is shown.
void MultiUsePropPage::LoadRecord(const ItemRecord& record)
{
    const auto& multi = static_cast<const MultiUseItem&>(record);
    // Cleared first, so that a shorter list doesn't keep children of the record before it.
    working_ = Children{};
    for (size_t i = 0; i < multi.children.size() && multi.children[i].childItemId != 0; ++i) {
        working_[i] = multi.children[i];
    }
    ownId_ = record.id;
    current_ = 0;
    MembersFromSlot();
    if (HasWindow()) {
        ShowFirstSlot();
    }
}

// Children with ids 12, 0, 30 come back as 12, 30 and then empty entries; a negative id is dropped
// like a 0.
MultiUsePropPage::Children MultiUsePropPage::Compact(const Children& working)
{
    Children compacted{};
    size_t n = 0;
    for (const MultiUseChild& child : working) {
        if (child.childItemId > 0 && n < size_t(kMaxSlots)) {
            compacted[n++] = child;
        }
    }
    return compacted;
}

// In validate mode the result is 1 for valid input; in the other modes it is 1 when the children
// differ, and only kStoreWrite alters the record.
int MultiUsePropPage::StoreRecord(ItemRecord& record, int mode)
{
    if (HasWindow()) {
        bool valid = UpdateData(true);
        if (mode == kStoreValidate) {
            return valid ? 1 : 0;
        }
        SaveCurrentSlot();
    } else if (mode == kStoreValidate) {
        return 1;
    }
    auto& multi = static_cast<MultiUseItem&>(record);
    // Compared with the list as the record's line holds it: up to its first child of 0 or less.
    Children held = Compact(multi.children);
    for (int i = 0; i < multi.ChildCount(); ++i) {
        held[size_t(i)] = multi.children[size_t(i)];
    }
    // With ids 5, 7, 0, 9 and a child count of 2, Compact gives 5, 7, 9. Clearing from index 2
    // leaves 5, 7, which is also what LoadRecord took over, so an untouched page reports no
    // change.
    for (size_t i = size_t(multi.ChildCount()); i < held.size(); ++i) {
        held[i] = MultiUseChild{};
    }
    Children compacted = Compact(working_);
    bool changed = false;
    for (size_t i = 0; i < compacted.size(); ++i) {
        changed = changed || !SameChild(compacted[i], held[i]);
    }
    if (mode == kStoreWrite && changed) {
        multi.children = compacted;
    }
    return changed ? 1 : 0;
}

int MultiUsePropPage::OnWizardBack()
{
    ReadAndSaveSlot();
    return RecordPropPage::OnWizardBack();
}

int MultiUsePropPage::OnWizardNext()
{
    ReadAndSaveSlot();
    return RecordPropPage::OnWizardNext();
}

// Input that fails to convert keeps the wizard open, whereas Back and Next move on whatever the
// read returns.
bool MultiUsePropPage::OnWizardFinish()
{
    return ReadAndSaveSlot();
}

bool MultiUsePropPage::ReadAndSaveSlot()
{
    // Without a window the members hold nothing newer than the slot.
    if (!HasWindow()) {
        return true;
    }
    bool valid = UpdateData(true);
    SaveCurrentSlot();
    return valid;
}

void MultiUsePropPage::SaveCurrentSlot()
{
    // The values follow the field order of MultiUseChild; reordering that struct would mix them
    // up.
    working_[size_t(current_)] = {int16_t(childItemId_), deltaX_, deltaY_, deltaZ_, deltaAngle_, linkMode_};
}

void MultiUsePropPage::MembersFromSlot()
{
    const MultiUseChild& slot = working_[size_t(current_)];
    childItemId_ = slot.childItemId;
    deltaX_ = slot.deltaX;
    deltaY_ = slot.deltaY;
    deltaZ_ = slot.deltaZ;
    deltaAngle_ = slot.deltaAngle;
    linkMode_ = slot.linkMode;
}

void MultiUsePropPage::FillSlotSelector()
{
    auto* selector = ItemAs<platform::ComboBox>(kSlotCombo);
    if (!selector) {
        return;
    }
    int used = 0;
    while (used < int(working_.size()) && working_[size_t(used)].childItemId != 0) {
        ++used;
    }
    selector->ResetContent();
    for (int line = 0; line < std::min(used + 1, kMaxSlots); ++line) {
        selector->AddString(QString::number(line + 1));
    }
}

void MultiUsePropPage::FillChildCombo()
{
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        child_.Build(*items);
    }
    // A record that already names itself still shows itself.
    child_.Show(*this, ownId_ == childItemId_ ? 0 : ownId_, childItemId_);
}

void MultiUsePropPage::OnSlotDropDown()
{
    // Saving first lets a child just chosen in the last slot count as used, so the list grows by a
    // line. Refilling empties the selector, hence the selection is set again.
    ReadAndSaveSlot();
    FillSlotSelector();
    if (auto* selector = ItemAs<platform::ComboBox>(kSlotCombo)) {
        selector->SetCurSel(current_);
    }
}

void MultiUsePropPage::OnSlotChange()
{
    auto* selector = ItemAs<platform::ComboBox>(kSlotCombo);
    if (!selector || selector->GetCurSel() < 0) {
        return;
    }
    // Must run while current_ is still the old slot, or its edits would overwrite the newly chosen
    // one.
    ReadAndSaveSlot();
    current_ = selector->GetCurSel();
    MembersFromSlot();
    FillChildCombo();
    UpdateData(false);
}

} // namespace gearsmith
