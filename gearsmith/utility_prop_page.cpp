/*
 * Builds the Utility page from the header's tables and carries a utility item between the record
 * and the controls. The constructor ties each single value and the start mode to a member and a
 * record field, which the base class then loads and compares. The armour pairs are bound to
 * controls only, so LoadRecord and StoreRecord convert and copy them by hand.
 */
#include "gearsmith/utility_prop_page.h"

#include <cmath>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = UtilityPropPage;

// The position in this list is the value stored in startMode: 0 is off, 1 is on, 2 is always on.
// Reordering the lines would change what existing records mean.
constexpr const char* kStartModes[] = {"Start Off", "Start On", "Start Always On"};

// The start mode, the single values, then the armour of each damage type in its group: the
// damage ignored and the percent side by side, each labelled over it, so that the page holds all.
constexpr auto MakeControls()
{
    // The size counts 29 values, the start mode, four entries per damage type (group, two edits,
    // end of group) and the help line: 29 + 1 + 24 + 1 = 55. A control added below needs the size
    // raised, or the constant evaluation fails to compile.
    std::array<platform::ControlSpec, P::kValues + 1 + P::kDamageTypes * 4 + 1> controls{};
    size_t n = 0;
    controls[n++] = Combo(P::kStartModeCombo, "Start Mode").Lines(kStartModes);
    for (const P::Value& value : P::kValueControls) {
        controls[n++] = Edit(value.control, value.label);
    }
    for (const P::ArmorControls& armor : P::kArmorControls) {
        controls[n++] = Group(armor.group);
        controls[n++] = Edit(armor.ignoreDamage, "Ignore Damage", kLabelAbove);
        controls[n++] = Edit(armor.percent, "Percent", kSameRow | kLabelAbove);
        controls[n++] = EndGroup();
    }
    controls[n++] = HelpLine(P::kHelpLine);
    return controls;
}

constexpr auto kControls = MakeControls();

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate UtilityPropPage::kTemplate{155, "Utility", 360, 341, kChild, kControls};

UtilityPropPage::UtilityPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    SetHelpLine(kHelpLine);
    // The armour first, then every other field.
    for (int i = 0; i < kDamageTypes; ++i) {
        const ArmorControls& ids = kArmorControls[i];
        double& ignore = ignoreDamage_[size_t(i)];
        int16_t& percent = percent_[size_t(i)];
        // Three places match the stored unit, so 0.001 is the smallest step the record can keep.
        Bind().Double(ids.ignoreDamage, ignore).Range(kThousandthsLowest, kThousandthsHighest).Places(3);
        Bind().Int16(ids.percent, percent);
        Help(ids.ignoreDamage, "Amount of damage to simply ignore.");
        Help(ids.percent, "Percentage of damage reduced 1000 = 100% or none of it makes it past armor.");
    }
    for (int i = 0; i < kValues; ++i) {
        const Value& value = kValueControls[i];
        // Both member arrays have a slot for every row, so the row number indexes either one and
        // the slot of the other width stays unused.
        if (value.shortField) {
            Bind().Int16(value.control, short_[size_t(i)]);
            Field(short_[size_t(i)], value.shortField);
        } else {
            Bind().Int(value.control, wide_[size_t(i)]);
            Field(wide_[size_t(i)], value.wideField);
        }
        Help(value.control, value.help);
    }
    Bind().ComboIndex(kStartModeCombo, startMode_).KeepWhenUnchanged();
    Field(startMode_, &UtilityItem::startMode);
    Help(kStartModeCombo,
         "Select how this item is turned on/off. ( Starts off, Starts on, Always on ( can't turn off ) )");
}

void UtilityPropPage::LoadRecord(const ItemRecord& record)
{
    const auto& utility = static_cast<const UtilityItem&>(record);
    for (size_t i = 0; i < size_t(kDamageTypes); ++i) {
        ignoreDamage_[i] = utility.armor[i].ignoreDamage * 0.001;
        percent_[i] = utility.armor[i].percent;
    }
    RecordPropPage::LoadRecord(record);
}

int UtilityPropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    auto& utility = static_cast<UtilityItem&>(record);
    bool changed = false;
    for (size_t i = 0; i < size_t(kDamageTypes); ++i) {
        // Rounding undoes the scaling in LoadRecord: a stored 1500 is shown as 1.5 and comes back
        // as 1500. Truncation could lose a thousandth, since 0.001 has no exact binary form, and
        // make an unedited record look changed.
        UtilityArmor stored{int32_t(std::llround(ignoreDamage_[i] * 1000.0)), percent_[i]};
        UtilityArmor& armor = utility.armor[i];
        if (stored.ignoreDamage != armor.ignoreDamage || stored.percent != armor.percent) {
            changed = true;
            if (mode == kStoreWrite) {
                armor = stored;
            }
        }
    }
    // CompareFields must stand left of the ||. On the right it would be skipped whenever the
    // armour had changed, and the other fields would not be written.
    return (CompareFields(record, mode == kStoreWrite) || changed) ? 1 : 0;
}

void UtilityPropPage::RefillLists()
{
    FillLines(kStartModeCombo, kStartModes);
}

} // namespace gearsmith
