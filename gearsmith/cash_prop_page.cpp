/*
 * Edits a cash item on one property page: six numbers and a row of prize item ids shown one slot
 * at a time. The numbers go through the base page's bindings, from control to member to record
 * field. The prizes go through a working copy, prizes_, filled by LoadRecord, changed as the user
 * picks, and compared with or written to the record by StoreRecord. current_ is the slot on show,
 * and the spin control and the picker are kept in step with it.
 */
#include "gearsmith/cash_prop_page.h"

#include "editorui/picker_specs.h"
#include "gearsmith/item_page_host.h"
#include "library/cash_item.h"
#include "library/item_set.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = CashPropPage;

// The slot the arrows show, from 0: two digits at the most.
constexpr const char* kWidestSlot[] = {"99"};
// Slots count from 0, so 100 of them end at 99, the widest text measured above.
static_assert(P::kSlots <= 100);

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kCashEdit, "Cash"),
    Edit(P::kExperienceEdit, "Experience"),
    Edit(P::kExpandRadiusEdit, "Expand Radius"),
    Edit(P::kEnergyEdit, "Energy"),
    Edit(P::kHealthEdit, "Health"),
    Edit(P::kRepairEdit, "Repair"),
    Group("Prize Items"),
    Edit(P::kSlotEdit, "Prize Slot", kReadOnly).Lines(kWidestSlot),
    Spin(P::kSlotSpin, kWrap),
    editorui::ItemPicker(P::kPrizeCombo, "Prize Item"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate CashPropPage::kTemplate{167, "Multi", 360, 341, kChild, kControls};

CashPropPage::CashPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
{
    // Each member is tied twice: here to its edit box, below to the record's field. A new number
    // needs both, or it is shown without being stored.
    Bind().Int(kCashEdit, cash_);
    Bind().Int(kExperienceEdit, experience_);
    Bind().Int16(kExpandRadiusEdit, expandRadius_);
    Bind().Int16(kEnergyEdit, energy_);
    Bind().Int16(kHealthEdit, health_);
    Bind().Int16(kRepairEdit, repair_);

    // Store order.
    Field(cash_, &CashItem::cash);
    Field(energy_, &CashItem::energy);
    Field(health_, &CashItem::health);
    Field(expandRadius_, &CashItem::expandRadius);
    Field(repair_, &CashItem::repair);
    Field(experience_, &CashItem::experience);

    SetHelpLine(kHelpLine);
    Help(kCashEdit, "Amount of cash this item is worth. ( negative values allowed )");
    Help(kExperienceEdit, "Amount of experience this item is worth. ( negative values allowed )");
    Help(kExpandRadiusEdit,
         "when this item is dropped, it can split itself up into sub-prizes by specifying a "
         "pixel-radius in which to hide the items (0=no expand)");
    Help(kEnergyEdit, "Amount of energy this item is worth. ( negative values allowed )");
    Help(kHealthEdit, "Amount of health this item is worth. ( negative values allowed )");
    Help(kRepairEdit, "Amount of repair this item is worth. ( if inside a vehicle ) ( negative values allowed )");
    Help(kPrizeCombo,
         "Select an item that the player will receive. ( Up to 16 different items can be given with one "
         "multi-item. Use the spin control to select the item you want to modify. )");

    // One step of the arrows may arrive through both notices; OnSlotChange ignores the second
    // because the position then equals current_.
    On(kSlotSpin, platform::Notification::kScroll, [this] { OnSlotChange(); });
    On(kSlotEdit, platform::Notification::kChange, [this] { OnSlotChange(); });
    // A pick goes into the working copy at once, so changing slots loses nothing; the record
    // itself waits for StoreRecord.
    On(kPrizeCombo, platform::Notification::kSelChange, [this] {
        int id = 0;
        prize_.TakeSelection(*this, id);
        prizes_[size_t(current_)] = int16_t(id);
    });
}

// The record must be a CashItem, as the cast is not checked.
void CashPropPage::LoadRecord(const ItemRecord& record)
{
    const auto& cash = static_cast<const CashItem&>(record);
    prizes_ = cash.prizeItemIds;
    ownId_ = record.id;
    current_ = 0;
    RecordPropPage::LoadRecord(record);
}

void CashPropPage::RefillLists()
{
    ShowFirstSlot();
}

void CashPropPage::OnShowWindow(bool shown)
{
    if (shown) {
        ShowFirstSlot();
    }
}

// Returns to slot 0 without touching the picks in prizes_. current_ is set before the spin
// control, so a notice sent by SetPos(0) finds nothing to do.
void CashPropPage::ShowFirstSlot()
{
    current_ = 0;
    if (auto* spin = ItemAs<platform::UpDown>(kSlotSpin)) {
        spin->SetRange(0, kSlots - 1);
        spin->SetPos(0);
    }
    // Without a host or its item set the picker's list is left as it was, and the slot is still
    // shown.
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        prize_.Build(*items);
    }
    SelectPrize();
}

void CashPropPage::SelectPrize()
{
    prize_.Show(*this, ownId_, prizes_[size_t(current_)]);
}

// The spin's range, 0 to kSlots - 1, is what keeps current_ a valid index into prizes_.
void CashPropPage::OnSlotChange()
{
    auto* spin = ItemAs<platform::UpDown>(kSlotSpin);
    if (!spin || spin->GetPos() == current_) {
        return;
    }
    current_ = spin->GetPos();
    SelectPrize();
}

// Moves the ids in use to the front in their order and fills the rest with 0: 0, 5, 0, 9 becomes
// 5, 9, 0, 0. Repeated ids are kept.
CashPropPage::Prizes CashPropPage::Compact(const Prizes& working)
{
    Prizes compacted{};
    size_t n = 0;
    for (int16_t id : working) {
        if (id != 0) {
            compacted[n++] = id;
        }
    }
    return compacted;
}

// The answer depends on the mode: kStoreValidate returns 1 for valid input and leaves the record
// alone; otherwise 1 means something differs, and only kStoreWrite changes the record. The
// controls are read first because the comparison uses the members they fill.
int CashPropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool changed = CompareFields(record, mode == kStoreWrite);
    auto& cash = static_cast<CashItem&>(record);
    // Compared in packed form, so an empty slot between prizes is no change by itself: slots 5, 0,
    // 9 equal a stored 5, 9, 0.
    Prizes compacted = Compact(prizes_);
    if (compacted != cash.prizeItemIds) {
        changed = true;
        if (mode == kStoreWrite) {
            cash.prizeItemIds = compacted;
        }
    }
    return changed ? 1 : 0;
}

} // namespace gearsmith
