/*
 * Runs the second projectile page, which adds drop-down lists, item pickers and a colour swatch to
 * plain number fields. Most values are registered in the constructor and carried between record
 * and controls by RecordPropPage. The exceptions are two flags, which LoadRecord and StoreRecord
 * handle themselves so that a record's odd nonzero value survives, and the picked items and
 * colour, which go through their own helper objects instead of a binding. RefillLists fills the
 * lists and shows the current choices, and selection changes then update the item ids directly.
 */
#include "gearsmith/projectile2_prop_page.h"

#include "editorui/picker_specs.h"
#include <span>

#include "gearsmith/item_page_host.h"
#include "library/item_set.h"
#include "library/multi_use_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using namespace platform::dlg;
using P = Projectile2PropPage;
using R = ProjectileItem;

// The position in each table is the number stored in the record, so reordering or inserting lines
// would change the meaning of existing records. The numbers aren't shared between tables: Enemy is
// 2 here but 0 among the trigger modes.
constexpr const char* kDamageModes[] = {"Everyone",          "Everyone but Self", "Enemy",
                                        "Friendly but Self", "Freindly",          "Trigger Man Only"};
constexpr const char* kTriggerModes[] = {"Enemy", "Friendly", "Everyone", "Nobody"};
constexpr const char* kRadarModes[] = {"None", "Single Dot", "Double Dot", "Double Dot Arrow"};
// The position works as a sum of parts: 1 for the projectile, 2 for the shadow, 4 for the trail.
// Projectile & Trail is thus 1 + 4 = 5, and all three give 7.
constexpr const char* kTeamHsvModes[] = {"No",    "Projectile",         "Shadow",         "Projectile & Shadow",
                                         "Trail", "Projectile & Trail", "Shadow & Trail", "Projectile, Shadow & Trail"};
// The lines named here are the same tables RefillLists uses, which keeps both fillings of a combo
// in step.
constexpr platform::ControlSpec kControls[] = {
    Combo(P::kDamageModeCombo, "Damage Mode").Lines(kDamageModes),
    Combo(P::kTriggerModeCombo, "Trigger Mode").Lines(kTriggerModes),
    editorui::ItemPicker(P::kExplodeCombo, "Explode Item"),
    editorui::ItemPicker(P::kRepairCombo, "Repair Item"),
    Combo(P::kRadarModeCombo, "Projectile Radar Mode").Lines(kRadarModes),
    Combo(P::kTeamHsvCombo, "Use Team HSV Setting").Lines(kTeamHsvModes),
    Group("Radar Color"),
    Frame(P::kRadarSwatch, kGreyFrame | kSunken | kNotify).Size(20, 20),
    EndGroup(),
    Group("Anti Effects Duration"),
    Edit(P::kAntiRadiusEdit, "Radius"),
    Edit(P::kAntiRechargeEdit, "Recharge"),
    Edit(P::kAntiFireEdit, "Fire"),
    Edit(P::kAntiBallPickupEdit, "Ball Pickup Duration"),
    Edit(P::kAntiRotateEdit, "Rotate"),
    Edit(P::kAntiThrustEdit, "Thrust"),
    Edit(P::kAntiBallThrowEdit, "Ball Throw Duration"),
    EndGroup(),
    Group("Explosion Recoil"),
    Edit(P::kRecoilRadiusEdit, "Radius"),
    Edit(P::kRecoilIgnoreEdit, "Ignore Time"),
    Edit(P::kRecoilDirectionalEdit, "Directional Percent"),
    Edit(P::kRecoilVehicleEdit, "Vehicle"),
    Edit(P::kRecoilVerticalEdit, "Vehicle Vertical"),
    Edit(P::kVehicleAbsoluteEdit, "Vehicle Absolute?"),
    Edit(P::kRecoilWeaponEdit, "Weapon"),
    Edit(P::kWeaponDurationEdit, "Weapon Duration"),
    Edit(P::kWeaponAbsoluteEdit, "Weapon Absolute?"),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// A flag the page shows as 0 or 1: an unchanged meaning leaves the record's value as it was; a
// changed one is written as 0 or 1.
bool StoreFlag(int16_t& member, int16_t& field, bool write)
{
    // Reduces the page's copy to 0 or 1 even when only comparing, so a typed 7 counts as 1.
    member = member != 0 ? 1 : 0;
    // Compares meanings, not numbers. With 5 in the record and 1 on the page both are set, so the
    // 5 stays and no change is reported; with 0 on the page the flag differs and the record would
    // get 0.
    if ((field != 0) == (member != 0)) {
        return false;
    }
    // Without write the difference is still reported, but the record isn't touched.
    if (write) {
        field = member;
    }
    return true;
}

} // namespace

static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate Projectile2PropPage::kTemplate{168, "Projectile - 2", 360, 341, kChild, kControls};

// The swatch is given radarColor_, which is declared before it in the class and so is already
// initialised when the swatch is built; keep that order.
Projectile2PropPage::Projectile2PropPage(QString caption, platform::PropertySheet* sheet, bool lastPage,
                                         ItemPageHost* host)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
    , radarSwatch_(*this, kRadarSwatch, radarColor_)
{
    // These four bind a list position, which is the stored number itself. KeepWhenUnchanged leaves
    // the value alone unless another line is picked.
    Bind().ComboIndex(kDamageModeCombo, damageMode_).KeepWhenUnchanged();
    Bind().ComboIndex(kTriggerModeCombo, triggerMode_).KeepWhenUnchanged();
    Bind().ComboIndex(kRadarModeCombo, radarMode_).KeepWhenUnchanged();
    Bind().ComboIndex(kTeamHsvCombo, useTeamHsv_).KeepWhenUnchanged();
    // For this radius and the recoil radius the sign carries meaning: -200 is a radius of 200
    // pixels whose effect varies with distance. A range starting at 0 would lose that.
    Bind().Int16(kAntiRadiusEdit, antiEffectsRadius_);
    Bind().Int16(kAntiRechargeEdit, antiRechargeTime_);
    Bind().Int16(kAntiFireEdit, antiFireTime_);
    Bind().Int16(kAntiBallPickupEdit, antiBallPickupTime_);
    Bind().Int16(kAntiRotateEdit, antiRotateTime_);
    Bind().Int16(kAntiThrustEdit, antiThrustTime_);
    Bind().Int16(kAntiBallThrowEdit, antiBallThrowTime_);
    Bind().Int16(kRecoilRadiusEdit, recoilRadius_);
    Bind().Int16(kRecoilIgnoreEdit, recoilIgnoreTime_);
    Bind().Int16(kRecoilDirectionalEdit, recoilDirectionalPercent_);
    Bind().Int16(kRecoilVehicleEdit, recoilVehicleForce_);
    Bind().Int16(kRecoilVerticalEdit, recoilVehicleVerticalForce_);
    // Bound like the other numbers, but this flag and the weapon one have no Field line below.
    // Adding one would make the plain comparison replace a stored 5 with 1 though nobody had
    // edited it.
    Bind().Int16(kVehicleAbsoluteEdit, recoilVehicleAbsolute_);
    Bind().Int16(kRecoilWeaponEdit, recoilWeaponForce_);
    // The page's own check (0 to 1,000,000) within what the field holds.
    Bind().Int16(kWeaponDurationEdit, recoilWeaponDuration_).Range(0, 1000000);
    Bind().Int16(kWeaponAbsoluteEdit, recoilWeaponAbsolute_);

    // Store order; the two absolute flags are compared by StoreRecord.
    Field(recoilIgnoreTime_, &R::recoilIgnoreTime);
    Field(recoilVehicleForce_, &R::recoilVehicleForce);
    Field(recoilRadius_, &R::recoilRadius);
    Field(recoilWeaponForce_, &R::recoilWeaponForce);
    Field(recoilDirectionalPercent_, &R::recoilDirectionalPercent);
    Field(recoilVehicleVerticalForce_, &R::recoilVehicleVerticalForce);
    Field(recoilWeaponDuration_, &R::recoilWeaponDuration);
    Field(antiFireTime_, &R::antiFireTime);
    Field(antiEffectsRadius_, &R::antiEffectsRadius);
    Field(antiRechargeTime_, &R::antiRechargeTime);
    Field(antiRotateTime_, &R::antiRotateTime);
    Field(antiThrustTime_, &R::antiThrustTime);
    Field(antiBallPickupTime_, &R::antiBallPickupTime);
    Field(antiBallThrowTime_, &R::antiBallThrowTime);
    // The two item ids have no binding above; the pickers set them from the selection handlers at
    // the end of this constructor.
    Field(explodeItemId_, &R::explodeItemId);
    Field(repairItemId_, &R::repairItemId);
    Field(damageMode_, &R::damageMode);
    Field(triggerMode_, &R::triggerMode);
    Field(radarMode_, &R::radarMode);
    // Also without a binding, since the swatch control works on this member.
    Field(radarColor_, &R::radarColor);
    Field(useTeamHsv_, &R::useTeamHsv);

    SetHelpLine(kHelpLine);
    Help(kDamageModeCombo, "Select the damage mode for this projectile item.");
    Help(kTriggerModeCombo, "Select the trigger mode for this projectile item.");
    Help(kExplodeCombo,
         "Select the name of a projectile or multi-item that is fired at the spot of the explosion of "
         "this projectile. ( Fire speed, direction, and fire height of child determined by parent.)");
    Help(kRepairCombo,
         "ItemId of a repair item to execute upon all those effected by the damage. ( Within the radius "
         "specified in the repair item for distance of the effect. )( Note: some repairItem parameters "
         "are not used as the projectile is being used to select who is being effected. )");
    Help(kRadarModeCombo, "How this item is displayed on the radar.");
    Help(kTeamHsvCombo, "Whether the graphic combines in the team hsv adjustment for team firing it.");
    Help(kAntiRadiusEdit,
         "Blast radius of anti-effects. (in pixels)(negative means interpolate anti effects over the "
         "radius)");
    Help(kAntiRechargeEdit, "How long the player loses recharge ability when hit by this weapon. (in ticks)");
    Help(kAntiFireEdit, "How long the player loses the ability to fire weapons when hit by this weapon. (in ticks)");
    Help(kAntiBallPickupEdit,
         "How long the player loses the ability to pickup the ball when hit by this weapon. (in "
         "ticks)");
    Help(kAntiRotateEdit,
         "How long the player loses the ability to rotate vehicle when hit by this weapon. (in "
         "ticks)");
    Help(kAntiThrustEdit, "How long the player loses thrust ability when hit by this weapon. (in ticks)");
    Help(kAntiBallThrowEdit,
         "How long the player loses the ability to throw the ball when hit by this weapon. (in "
         "ticks)");
    Help(kRecoilRadiusEdit,
         "Recoil radius in pixels. 0 = no-recoil effect, negative = dissipate recoil effect with "
         "distance (use sparingly, fairly CPU intensive)");
    Help(kRecoilIgnoreEdit,
         "Amount of time vehicle will ignore it's own top-speed parameter due to this recoil "
         "effect.");
    Help(kRecoilDirectionalEdit,
         "Amount of additional force exerted in the direction the projectile was travelling "
         "as a percent of travel speed.");
    Help(kRecoilVehicleEdit, "Amount of force on the explosion attributed to vehicles.");
    Help(kRecoilVerticalEdit,
         "Amount of vertical force on the explosion attributed to vehicles. ( Will not effect "
         "vehicles that specify no gravity. )");
    Help(kVehicleAbsoluteEdit,
         "Whether the recoil force applied to vehicle is additive to current vehicle vector or "
         "absolute. ( 0 = additive, 1 = absolute )");
    Help(kRecoilWeaponEdit, "Amount of force on the explosion attributed to weapons.");
    Help(kWeaponDurationEdit, "How long after its initial recoil it continues to recoil weapons from that spot...");
    Help(kWeaponAbsoluteEdit,
         "Whether the recoil force applied to projectiles is additive to current weapon vector or "
         "absolute. ( 0 = additive, 1 = absolute )");

    // Keeps the id current as soon as a line is picked, so StoreRecord finds it in the member
    // without asking the combo. The repair picker does the same.
    On(kExplodeCombo, platform::Notification::kSelChange, [this] { explode_.TakeSelection(*this, explodeItemId_); });
    On(kRepairCombo, platform::Notification::kSelChange, [this] { repair_.TakeSelection(*this, repairItemId_); });
}

void Projectile2PropPage::RefillLists()
{
    // The fixed lists don't depend on the host and are filled even when there is none.
    FillLines(kDamageModeCombo, kDamageModes);
    FillLines(kTriggerModeCombo, kTriggerModes);
    FillLines(kRadarModeCombo, kRadarModes);
    FillLines(kTeamHsvCombo, kTeamHsvModes);
    // Without a host, or when it has no items to offer, the pickers aren't rebuilt, but the
    // current ids are still shown below.
    if (const ItemSet* items = host_ ? host_->PageItems() : nullptr) {
        explode_.Build(*items, [](const ItemRecord& item) {
            return item.TypeCode() == ProjectileItem::kTypeCode || item.TypeCode() == MultiUseItem::kTypeCode;
        });
        // Narrower than the explode list, which takes both projectiles and multi-use items: only
        // repair items qualify here.
        repair_.Build(*items, [](const ItemRecord& item) { return item.TypeCode() == RepairItem::kTypeCode; });
    }
    // Comes after Build, so that the current id is looked up in the new list and not in the old
    // one.
    explode_.Show(*this, 0, explodeItemId_);
    repair_.Show(*this, 0, repairItemId_);
    radarSwatch_.Show();
}

void Projectile2PropPage::LoadRecord(const ItemRecord& record)
{
    // The cast isn't checked, so the caller must pass a ProjectileItem; StoreRecord has the same
    // requirement.
    const auto& projectile = static_cast<const ProjectileItem&>(record);
    // Any nonzero value appears as 1, so a record holding 5 shows 1. StoreFlag later makes sure
    // this simplification alone doesn't alter the record.
    recoilVehicleAbsolute_ = projectile.recoilVehicleAbsolute != 0 ? 1 : 0;
    recoilWeaponAbsolute_ = projectile.recoilWeaponAbsolute != 0 ? 1 : 0;
    // Called last, once both flags are set, because the base class has no Field entry from which
    // to fill them.
    RecordPropPage::LoadRecord(record);
}

int Projectile2PropPage::StoreRecord(ItemRecord& record, int mode)
{
    // Done first in every mode, because the comparisons below look at the members and not at the
    // controls.
    bool valid = ReadControls();
    // In this mode the result means valid or not, and the record is left alone. In the other modes
    // it means changed or not, so callers must read 1 according to the mode they passed.
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    auto& projectile = static_cast<ProjectileItem&>(record);
    // Any mode other than validate and write only compares, answering whether storing would change
    // something.
    bool write = mode == kStoreWrite;
    bool changed = CompareFields(record, write);
    // StoreFlag must stand to the left of the || operator. With changed first, an earlier
    // difference would cut the expression short and the flag would never be written: a new muzzle
    // of recoil force would be saved while an edited flag was lost.
    changed = StoreFlag(recoilWeaponAbsolute_, projectile.recoilWeaponAbsolute, write) || changed;
    changed = StoreFlag(recoilVehicleAbsolute_, projectile.recoilVehicleAbsolute, write) || changed;
    return changed ? 1 : 0;
}

} // namespace gearsmith
