/*
 * Lays out the armor dialog from the table of control ids and ties each edit to the vehicle in two
 * steps. The constructor binds the edit to a member of entries_ with its range, then links that
 * member to the matching field of the record's armor entry. Both steps use the same index, so row
 * i of the table edits armor entry i.
 */
#include "motorloft/armor_prop_page.h"

#include <cmath>

#include "editorui/four_column_groups.h"
#include "platform/ui/layout/template_table.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = ArmorPropPage;

// The captions and the edits are listed in the same order, so a new column needs a place in both
// lists.
constexpr auto kControls = FourColumnGroups(
    P::kTypeControls, {"Self Ignore Damage", "Pass Ignore Damage", "Self Reduction %", "Pass Damage %"},
    [](const P::TypeControls& type) {
        return std::array{Edit(type.selfIgnore), Edit(type.passIgnore), Edit(type.selfReduction),
                          Edit(type.passPercent)};
    },
    P::kHelpLine);

} // namespace

// A repeated control id stops the build. The ids in the type table step over 1119 because the help
// line has it.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate ArmorPropPage::kTemplate{146, "Armor", 360, 341, kChild, kControls};

ArmorPropPage::ArmorPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, VehiclePageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    // Column by column; a percentage takes its 16-bit field's range.
    for (size_t i = 0; i < kTypes; ++i) {
        // The limit also fits the record's 32-bit thousandths: 65535 becomes 65,535,000. Three
        // places are as fine as the stored unit, so 12.5 is held as 12500.
        Bind().Double(kTypeControls[i].selfIgnore, entries_[i].selfIgnore).Range(-65535.0, 65535.0).Places(3);
    }
    for (size_t i = 0; i < kTypes; ++i) {
        Bind().Double(kTypeControls[i].passIgnore, entries_[i].passIgnore).Range(-65535.0, 65535.0).Places(3);
    }
    for (size_t i = 0; i < kTypes; ++i) {
        Bind().Int(kTypeControls[i].selfReduction, entries_[i].selfReduction).Range(-32768, 32767);
    }
    for (size_t i = 0; i < kTypes; ++i) {
        Bind().Int(kTypeControls[i].passPercent, entries_[i].passPercent).Range(-32768, 32767);
    }
    SetHelpLine(kHelpLine);
    for (size_t i = 0; i < kTypes; ++i) {
        Entry& entry = entries_[i];
        // Takes i by value, as the accessors may be called after the loop has ended.
        auto armor = [i](VehicleRecord& r) -> VehicleArmor& { return r.armor[i]; };
        ThousandthsFieldAt(entry.selfIgnore,
                           [armor](VehicleRecord& r) -> int32_t& { return armor(r).selfIgnoreDamage; });
        ThousandthsFieldAt(entry.passIgnore,
                           [armor](VehicleRecord& r) -> int32_t& { return armor(r).passIgnoreDamage; });
        FieldAt(entry.selfReduction, [armor](VehicleRecord& r) -> int16_t& { return armor(r).selfReductionPercent; });
        FieldAt(entry.passPercent, [armor](VehicleRecord& r) -> int16_t& { return armor(r).passDamagePercent; });

        const TypeControls& ids = kTypeControls[i];
        Help(ids.selfIgnore, "Amount of damage done to the vehicle that is ignored.");
        Help(ids.passIgnore, "Amount of damage passed to occupant that is ignored.");
        Help(ids.selfReduction,
             "Percentage of remaining damage (after ignore is applied) that is reduced. ( 1000 = 100% or vehicle is "
             "undamageable )");
        Help(ids.passPercent,
             "Percentage of damage (after ignore is applied) that is passed onto the occupant of the vehicle. ( 1000 = "
             "100% or all of it )");
    }
}

} // namespace motorloft
