/*
 * Edits the six damage entries of a projectile, showing damages as decimals and storing them as
 * whole thousandths. No record field is registered with the base class: LoadRecord fills entries_,
 * the bindings link entries_ to the controls, and StoreRecord converts back and compares by
 * itself. One index stands for the same damage type in kTypeControls, entries_ and the record's
 * damageTypes, so the three must keep the same order.
 */
#include "gearsmith/damage_prop_page.h"

#include <cmath>

#include "editorui/four_column_groups.h"
#include "library/projectile_item.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = DamagePropPage;

// The index of a line is the stored mode, 0 to 2, so reordering these lines would change the
// meaning of saved records.
constexpr const char* kModes[] = {"Hit Points", "Bypass", "Energy"};
constexpr auto kControls = FourColumnGroups(
    P::kTypeControls, {"Blast Radius", "Inner Damage", "Outer Damage", "Damage Mode"},
    [](const P::TypeControls& type) {
        return std::array{Edit(type.blastRadius), Edit(type.innerDamage), Edit(type.outerDamage),
                          Combo(type.mode, "", kDropDownList).Lines(kModes)};
    },
    P::kHelpLine);

// Rounds to the nearest thousandth instead of cutting: 1.005 * 1000.0 lands just below 1005 in a
// double, and a plain cast would give 1004. A loaded 1500 becomes 1.5 and comes back as 1500, so
// an untouched value compares equal.
int32_t Thousandths(double shown)
{
    return int32_t(std::llround(shown * 1000.0));
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate DamagePropPage::kTemplate{143, "Damage", 360, 341, kChild, kControls};

DamagePropPage::DamagePropPage(QString caption, platform::PropertySheet* sheet, bool lastPage, ItemPageHost*)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
{
    SetHelpLine(kHelpLine);
    for (int i = 0; i < kTypes; ++i) {
        // Ids must come from the table, not from arithmetic: the blast radius is 1087 and the
        // inner damage 1088 for the first type, but 1091 and 1090 for the second.
        const TypeControls& ids = kTypeControls[i];
        Entry& entry = entries_[size_t(i)];
        Bind().Int16(ids.blastRadius, entry.blastRadius);
        Bind().Double(ids.innerDamage, entry.innerDamage).Range(kThousandthsLowest, kThousandthsHighest).Places(3);
        Bind().Double(ids.outerDamage, entry.outerDamage).Range(kThousandthsLowest, kThousandthsHighest).Places(3);
        Bind().ComboIndex(ids.mode, entry.mode).KeepWhenUnchanged();
        Help(ids.blastRadius, "Distance explosion causes damage. (in pixels)");
        Help(ids.innerDamage, "Amount of damage caused at ground zero of the explosion. 1.0 = 1 unit");
        Help(ids.outerDamage, "Amount of damage caused at edge of blast radius. 1.0 = 1 unit.");
        Help(ids.mode, "Select the damage mode for this damage type.");
    }
}

void DamagePropPage::RefillLists()
{
    for (const TypeControls& ids : kTypeControls) {
        FillLines(ids.mode, kModes);
    }
}

void DamagePropPage::LoadRecord(const ItemRecord& record)
{
    // The cast is unchecked, so this page belongs only on sheets whose records are ProjectileItem;
    // StoreRecord relies on the same.
    const auto& projectile = static_cast<const ProjectileItem&>(record);
    for (int i = 0; i < kTypes; ++i) {
        const ProjectileDamage& damage = projectile.damageTypes[size_t(i)];
        entries_[size_t(i)] = {damage.blastRadius, damage.innerDamage / 1000.0, damage.outerDamage / 1000.0,
                               damage.damageTypeMode};
    }
    RecordPropPage::LoadRecord(record);
}

int DamagePropPage::StoreRecord(ItemRecord& record, int mode)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    auto& projectile = static_cast<ProjectileItem&>(record);
    bool changed = false;
    for (int i = 0; i < kTypes; ++i) {
        const Entry& entry = entries_[size_t(i)];
        ProjectileDamage stored{entry.blastRadius, Thousandths(entry.innerDamage), Thousandths(entry.outerDamage),
                                entry.mode};
        ProjectileDamage& damage = projectile.damageTypes[size_t(i)];
        // The comparison is made in stored units. The loop goes on after a difference, because a
        // write must reach the later types too.
        if (stored.blastRadius != damage.blastRadius || stored.innerDamage != damage.innerDamage ||
            stored.outerDamage != damage.outerDamage || stored.damageTypeMode != damage.damageTypeMode) {
            changed = true;
            if (mode == kStoreWrite) {
                damage = stored;
            }
        }
    }
    return changed ? 1 : 0;
}

} // namespace gearsmith
