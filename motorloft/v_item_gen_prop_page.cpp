/*
 * Runs the page of general vehicle settings, moving values between the record, the page's members
 * and the controls. The constructor registers most fields twice, once from control to member and
 * once from member to record, and LoadRecord and StoreRecord convert by hand those whose two forms
 * differ or that need extra care. The three item combos stand apart: their lists come from an item
 * set asked of the host, are rebuilt when the page is shown, and pass a choice on through
 * selection handlers. StoreRecord can check, compare or write, depending on its mode.
 */
#include "motorloft/v_item_gen_prop_page.h"

#include "editorui/picker_specs.h"
#include <cmath>

#include "library/item_set.h"
#include "motorloft/item_list_request.h"
#include "motorloft/vehicle_color_text.h"
#include "motorloft/vehicle_page_host.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/layout/template_table.h"

using namespace library;
using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = VItemGenPropPage;
using V = VehicleRecord;

// The position of a line is the value kept in the record, since the combos are bound by index: 0
// is "Enemy Collisions Only", 1 is "No Collisions", 2 is "Always collide". Reordering the lines
// would change the meaning of vehicles already saved; a new line belongs at the end.
constexpr const char* kPhysicsLines[] = {"Enemy Collisions Only", "No Collisions", "Always collide"};
// Stored by position as well: 0 for "Menu", 1 for "First Available".
constexpr const char* kGetInLines[] = {"Menu", "First Available"};
// What a radar colour field shows: the configuration's colour, or eight hex digits at the most.
constexpr const char* kRadarColors[] = {"-1", "0x80000000", "0xffffffff"};
// The vehicle's id, name and description across the top; its numbers in three columns of
// labelled rows, then its lists in rows with their labels over them; the radar switches across
// the foot, over the help line.
constexpr platform::ControlSpec kControls[] = {
    Edit(P::kIdEdit, "Vehicle ID#").At(56, 7, 50, 14),
    Edit(P::kNameEdit, "Name").At(140, 7, 140, 14),
    Edit(P::kClassIdEdit, "Class Id").At(316, 7, 37, 14),
    Edit(P::kDescriptionEdit, "Description", kMultiLine | kVScroll).At(56, 25, 297, 30),
    Label("Hit Points").At(7, 58, 58, 16),
    Edit(P::kHitPointsEdit).At(67, 59, 36, 14),
    Label("Barrel Length").At(7, 73, 58, 16),
    Edit(P::kBarrelLengthEdit).At(67, 74, 36, 14),
    Label("Fire Height").At(7, 88, 58, 16),
    Edit(P::kFireHeightEdit).At(67, 89, 36, 14),
    Label("Low Z").At(7, 103, 58, 16),
    Edit(P::kLowZEdit).At(67, 104, 36, 14),
    Label("High Z").At(7, 118, 58, 16),
    Edit(P::kHighZEdit).At(67, 119, 36, 14),
    Label("Physics Radius").At(7, 133, 58, 16),
    Edit(P::kPhysicsRadiusEdit).At(67, 134, 36, 14),
    Label("Trigger Radius").At(7, 148, 58, 16),
    Edit(P::kTriggerRadiusEdit).At(67, 149, 36, 14),
    Label("Visual Height").At(7, 163, 58, 16),
    Edit(P::kVisualHeightEdit).At(67, 164, 36, 14),
    Label("Controllable?").At(111, 58, 72, 16),
    Edit(P::kControllableEdit).At(185, 59, 36, 14),
    Label("Warpable?").At(111, 73, 72, 16),
    Edit(P::kWarpableEdit).At(185, 74, 36, 14),
    Label("Display Health Mode").At(111, 88, 72, 16),
    Edit(P::kDisplayHealthEdit).At(185, 89, 36, 14),
    Label("Share Sibling Kills?").At(111, 103, 72, 16),
    Edit(P::kShareSiblingKillsEdit).At(185, 104, 36, 14),
    Label("Energy Cost Per Tick").At(111, 118, 72, 16),
    Edit(P::kEnergyCostEdit).At(185, 119, 36, 14),
    Label("Energy Max").At(111, 133, 72, 16),
    Edit(P::kEnergyMaxEdit).At(185, 134, 36, 14),
    Label("Energy Rate").At(111, 148, 72, 16),
    Edit(P::kEnergyRateEdit).At(185, 149, 36, 14),
    Label("Energy Start").At(111, 163, 72, 16),
    Edit(P::kEnergyStartEdit).At(185, 164, 36, 14),
    Label("Normal Weight").At(226, 58, 74, 16),
    Edit(P::kNormalWeightEdit).At(302, 59, 51, 14),
    Label("Stop Weight").At(226, 73, 74, 16),
    Edit(P::kStopWeightEdit).At(302, 74, 51, 14),
    Label("Vehicle Weight").At(226, 88, 74, 16),
    Edit(P::kWeightEdit).At(302, 89, 51, 14),
    Label("Relative Id").At(226, 103, 74, 16),
    Edit(P::kRelativeIdEdit).At(302, 104, 51, 14),
    Label("Combat Awareness Time").At(226, 118, 74, 16),
    Edit(P::kCombatAwarenessEdit).At(302, 119, 51, 14),
    Label("Radar Prize Distance").At(226, 133, 74, 16),
    Edit(P::kRadarPrizeEdit).At(302, 134, 51, 14),
    Label("Friendly Radar Color").At(226, 148, 74, 16),
    Edit(P::kFriendlyColorEdit).At(302, 149, 51, 14).Lines(kRadarColors),
    Label("Enemy Radar Color").At(226, 163, 74, 16),
    Edit(P::kEnemyColorEdit).At(302, 164, 51, 14).Lines(kRadarColors),
    Label("Vehicle Physics Owned").At(7, 182, 100, 8),
    Combo(P::kVehiclePhysicsOwnedCombo).At(7, 191, 100, 14).Lines(kPhysicsLines),
    Label("Vehicle Physics Unowned").At(111, 182, 114, 8),
    Combo(P::kVehiclePhysicsUnownedCombo).At(111, 191, 114, 14).Lines(kPhysicsLines),
    Label("Weapon Physics Owned").At(229, 182, 124, 8),
    Combo(P::kWeaponPhysicsOwnedCombo).At(229, 191, 124, 14).Lines(kPhysicsLines),
    Label("Weapon Physics Unowned").At(7, 205, 100, 8),
    Combo(P::kWeaponPhysicsUnownedCombo).At(7, 214, 100, 14).Lines(kPhysicsLines),
    Label("Vehicle Get In Mode").At(111, 205, 114, 8),
    Combo(P::kGetInModeCombo).At(111, 214, 114, 14).Lines(kGetInLines),
    Label("Pickup Item ID").At(7, 228, 170, 8),
    editorui::ItemPicker(P::kPickupCombo).At(7, 237, 170, 14),
    Label("Explode Item ID").At(183, 228, 170, 8),
    editorui::ItemPicker(P::kExplodeCombo).At(183, 237, 170, 14),
    Label("Drop Item ID").At(7, 251, 170, 8),
    editorui::ItemPicker(P::kDropCombo).At(7, 260, 170, 14),
    Label("Drop Item Quantity").At(183, 251, 110, 8),
    Edit(P::kDropQuantityEdit).At(183, 260, 36, 14),
    Group("Display On Friendly Radar?").At(7, 277, 170, 23),
    Radio(P::kFriendlyNoRadio, "No", kGroupStart).At(14, 288, 40, 10),
    Radio(P::kFriendlyYesRadio, "Yes").At(60, 288, 40, 10),
    EndGroup(),
    Group("Display On Enemy Radar?").At(183, 277, 170, 23),
    Radio(P::kEnemyNoRadio, "No", kGroupStart).At(190, 288, 40, 10),
    Radio(P::kEnemyYesRadio, "Yes").At(236, 288, 40, 10),
    EndGroup(),
    HelpLine(P::kHelpLine),
};

// An item a vehicle fires off when it explodes: Projectile and Multi-Use items.
bool Explodes(const ItemRecord& item)
{
    return item.TypeCode() == 6 || item.TypeCode() == 8;
}

// Compares a record field with the page's value and copies the value over only when `write` is
// set. The result tells whether the two differed even if nothing was written, so a comparison and
// a write give the same answer. Both arguments must deduce the same F, which is why callers cast
// to the field's exact type, as with int16_t(shareSiblingKills_).
template <typename F>
bool Store(F& field, F value, bool write)
{
    if (field == value) {
        return false;
    }
    if (write) {
        field = value;
    }
    return true;
}

} // namespace

// Bind, Help and On all name a control by its id, so a repeated id would make them ambiguous; this
// stops the build instead.
static_assert(platform::ControlIdsDistinct(kControls));
const platform::DialogTemplate VItemGenPropPage::kTemplate{130, "General - 1", 360, 341, kChild, kControls};

// A value normally needs two entries to travel the whole way: Bind() joins control and member and
// sets the limits, while Field() or TextField() joins member and record. A value with only the
// first must be handled in both LoadRecord and StoreRecord, or edits to it are lost. The skip flag
// is the reverse of `addWizard`, so a wizard's page reads its items on the very first show.
VItemGenPropPage::VItemGenPropPage(QString caption, platform::PropertySheet* sheet, bool lastPage,
                                   VehiclePageHost* host, bool addWizard)
    : RecordPropPage(kTemplate, std::move(caption), sheet, lastPage)
    , host_(host)
    , skipFirstShow_(!addWizard)
{
    // The checks are those of the fields: a 16-bit field takes no value beyond -32768 to 32767,
    // a name no more than its field holds.
    Bind().Int(kBarrelLengthEdit, barrelLength_).Range(-32767, 32767);
    Bind().Int(kControllableEdit, controllable_).Range(-32768, 32767);
    // The same limit as the cut in LoadRecord; change the two together.
    Bind().Text(kDescriptionEdit, description_).MaxChars(8191);
    Bind().Int(kFireHeightEdit, fireHeight_).Range(-32767, 32767);
    Bind().Int(kHighZEdit, highZ_).Range(-32767, 32767);
    Bind().Int(kHitPointsEdit, hitPoints_).Range(-65535, 65535);
    Bind().Int(kIdEdit, id_).Range(-32767, 32767);
    SetIdBox(kIdEdit);
    Bind().Int(kLowZEdit, lowZ_).Range(-32767, 32767);
    // One character fewer than the field width passed to TextField below.
    Bind().Text(kNameEdit, name_).MaxChars(int(V::kNameWidth) - 1);
    Bind().Int(kEnergyCostEdit, energyCostPerTick_).Range(-65535, 65535);
    Bind().Int(kPhysicsRadiusEdit, physicsRadius_).Range(-32767, 32767);
    // Three places match the thousandths in which StoredWeight keeps a weight.
    Bind().Double(kNormalWeightEdit, normalWeight_).Range(-65535, 65535).Places(3);
    Bind().Double(kStopWeightEdit, stopWeight_).Range(-65535, 65535).Places(3);
    // The widest weight, 100000, is stored as 100,000,000, which still fits the record's 32-bit
    // field.
    Bind().Double(kWeightEdit, weight_).Range(-100000, 100000).Places(3);
    // Int16 rather than Int because the member itself is an int16_t; the quantity and the relative
    // id below are bound the same way.
    Bind().Int16(kDisplayHealthEdit, displayHealthMode_).Range(0, 32767);
    Bind().Int(kEnergyMaxEdit, energyMax_).Range(-65535, 65535);
    Bind().Int(kEnergyRateEdit, energyRate_).Range(-65535, 65535);
    Bind().Int(kWarpableEdit, warpable_).Range(-32768, 32767);
    Bind().ComboIndex(kVehiclePhysicsOwnedCombo, vehiclePhysicsOwned_).KeepWhenUnchanged();
    Bind().ComboIndex(kVehiclePhysicsUnownedCombo, vehiclePhysicsUnowned_).KeepWhenUnchanged();
    Bind().ComboIndex(kWeaponPhysicsOwnedCombo, weaponPhysicsOwned_).KeepWhenUnchanged();
    Bind().ComboIndex(kWeaponPhysicsUnownedCombo, weaponPhysicsUnowned_).KeepWhenUnchanged();
    Bind().Int(kEnergyStartEdit, energyStart_).Range(-100000, 100000);
    Bind().Int(kClassIdEdit, classId_).Range(0, 1000000);
    Bind().Int(kTriggerRadiusEdit, triggerRadius_).Range(-1000, 32767);
    Bind().Int(kRadarPrizeEdit, radarPrizeDistance_).Range(-65535, 65535);
    Bind().Int(kVisualHeightEdit, visualHeight_).Range(-32768, 32767);
    Bind().ComboIndex(kGetInModeCombo, getInMode_).KeepWhenUnchanged();
    Bind().Int(kShareSiblingKillsEdit, shareSiblingKills_).Range(0, 100);
    Bind().Int(kCombatAwarenessEdit, combatAwarenessTime_).Range(0, 100000);
    Bind().Int16(kDropQuantityEdit, dropItemQuantity_).Range(0, 32767);
    Bind().Int16(kRelativeIdEdit, relativeId_).Range(0, 32767);
    // The colours are bound as plain text without a range. RadarColorText and RadarColorValue do
    // the conversion when a record is loaded or stored.
    Bind().Text(kFriendlyColorEdit, friendlyRadarColor_);
    Bind().Text(kEnemyColorEdit, enemyRadarColor_);
    // Each pair is bound through its No button, which carries kGroupStart in the template and so
    // comes first in its group, although Yes has the lower id.
    Bind().Radio(kEnemyNoRadio, enemyRadarDisplay_);
    Bind().Radio(kFriendlyNoRadio, friendlyRadarDisplay_);

    // From here on, members are tied to record fields that need no conversion. CompareFields
    // covers these in StoreRecord; description, id, the three weights, the sibling-kill flag and
    // the two radar colours are left out because this class moves them itself.
    TextField(name_, &V::name, V::kNameWidth);
    Field(barrelLength_, &V::barrelLength);
    Field(controllable_, &V::controllable);
    Field(fireHeight_, &V::fireHeight);
    Field(highZ_, &V::highZ);
    Field(hitPoints_, &V::hitPoints);
    Field(lowZ_, &V::lowZ);
    Field(energyCostPerTick_, &V::energyCostPerTick);
    Field(physicsRadius_, &V::physicsRadius);
    Field(displayHealthMode_, &V::displayHealthMode);
    Field(energyMax_, &V::energyMax);
    Field(energyRate_, &V::energyRate);
    Field(warpable_, &V::warpable);
    Field(vehiclePhysicsOwned_, &V::vehiclePhysicsOwned);
    Field(vehiclePhysicsUnowned_, &V::vehiclePhysicsUnowned);
    Field(weaponPhysicsOwned_, &V::weaponPhysicsOwned);
    Field(weaponPhysicsUnowned_, &V::weaponPhysicsUnowned);
    Field(energyStart_, &V::energyStart);
    Field(classId_, &V::classId);
    Field(triggerRadius_, &V::triggerRadius);
    Field(radarPrizeDistance_, &V::radarPrizeDistance);
    Field(visualHeight_, &V::visualHeight);
    Field(getInMode_, &V::getInMode);
    Field(combatAwarenessTime_, &V::combatAwarenessTime);
    Field(dropItemQuantity_, &V::dropItemQuantity);
    Field(relativeId_, &V::relativeId);
    // The three item ids have no Bind() entry, as a combo's line number is not an item id.
    // FillItemCombos shows them, and the selection handlers below take up a new choice.
    Field(pickupItemId_, &V::pickupItemId);
    Field(explodeItemId_, &V::explodeItemId);
    Field(dropItemId_, &V::dropItemId);
    Field(enemyRadarDisplay_, &V::enemyRadarDisplay);
    Field(friendlyRadarDisplay_, &V::friendlyRadarDisplay);

    SetHelpLine(kHelpLine);
    Help(kBarrelLengthEdit,
         "Length of vehicles barrel (in pixels) from logical center of sprite to end of barrel. Used in designating "
         "where bullet will originate.");
    Help(kControllableEdit, "Whether player can take control of the vehicle or not. ( 0 = no, 1 = yes )");
    Help(kDescriptionEdit, "The vehicles description. This can be as long as you need.");
    Help(kFireHeightEdit, "Height of barrel (in pixels) off the ground. (before perspective correction)");
    Help(kHighZEdit, "Height of top of vehicle.");
    Help(kHitPointsEdit, "The number of hit points the vehicle has.");
    Help(kIdEdit,
         "Spectator vehicle ids start at 1, Man vehicle ids start at 10, Car vehicle ids start at 100, Dependent "
         "vehicle ids start at 500.");
    Help(kLowZEdit,
         "Height of bottom of vehicle. ( Effectively used to determine how high of an object it can roll-onto, and "
         "for wall-collision physics. )");
    Help(kNameEdit, "Name of this vehicle. (max is 40 characters)");
    Help(kEnergyCostEdit,
         "Amount of energy used per tick for this vehicle position. (note: Negative numbers make vehicle position act "
         "as a recharger.)");
    Help(kPhysicsRadiusEdit,
         "Physical size of vehicle (in pixels), vehicle physics are always the bounding square of the circle of this "
         "radius (should be about 8 pixels smaller than actual vehicle radius because of how physics routines "
         "work).  Set to -1 for dependent vehicles to have them use the parents physical radius.");
    Help(kNormalWeightEdit, "Weight vehicle can carry before becoming encumbered. ( -1.0 = calculate from strength )");
    Help(kStopWeightEdit, "Weight vehicle can carry before coming to a stop. ( -1.0 = calculate from strength )");
    Help(kWeightEdit,
         "Weight of vehicle. ( -1 = same as parent for dependent vehicles, used in determining weight triggered "
         "projectiles primarily.)");
    Help(kDisplayHealthEdit, "Whether to display a vehicles hit points. ( 0 = never, 1 = always, 2 = team-mates )");
    Help(kEnergyMaxEdit,
         "Amount of base energy this vehicle has IF IT IS THE DEFAULT VEHICLE. ( -1 = use cfg settings )");
    Help(kEnergyRateEdit,
         "Amount of energy recharge rate this vehicle has IF IT IS THE DEFAULT VEHICLE. ( -1 = use cfg settings )");
    Help(kWarpableEdit, "Whether this vehicle is allowed to be warped by WarpItems. ( 0 = no, 1 = yes )");
    Help(kVehiclePhysicsOwnedCombo, "Whether the vehicle has physics against other vehicles when it is owned.");
    Help(kVehiclePhysicsUnownedCombo, "Whether the vehicle has physics against other vehicles when it is unowned.");
    Help(kWeaponPhysicsOwnedCombo, "Whether the vehicle has physics against weapons when it is owned.");
    Help(kWeaponPhysicsUnownedCombo, "Whether the vehicle has physics against weapons when it is unowned.");
    Help(kEnergyStartEdit,
         "Amount of energy player starts with when dieing. IF IT IS THE DEFAULT VEHICLE. ( -1 = use cfg settings");
    Help(kClassIdEdit,
         "Class Id of this vehicle ( Class Id's are used in logic strings ( preceeded by a % sign ) to determine "
         "whether a player qualifies for something or not...the class Id of the vehicle they are currently "
         "operating will be used. )");
    Help(kTriggerRadiusEdit,
         "Size of vehicle (in pixels) as used in determining whether projectiles hit you and the amount of damage "
         "they cause based on distance.  Set to -1 for dependent vehicles to have them use the parents trigger "
         "radius.");
    Help(kRadarPrizeEdit, "How far away on radar this vehicle can see prizes. ( -1 = use default set in cfg file. )");
    Help(kVisualHeightEdit,
         "Adjustment to vehicles visual height (in z-pixels). Does NOT effect other height related parameters such "
         "as thrustHeight, lowZ, highZ, child vehicles, fire Height, etc. It's purely a visual adjustment done to the "
         "displayed graphic.");
    Help(kGetInModeCombo, "How players get into this vehicle.");
    Help(kShareSiblingKillsEdit,
         "Whether this vehicle shares kills made by sibling vehicles. ( only applicable if this vehicle is part of a "
         "multi man vehicle ) ( 0 = no, 1 = yes )");
    Help(kCombatAwarenessEdit,
         "How long of combat awareness time this vehicle has. ( 0 = use player default vehicle setting or .cfg "
         "setting, otherwise in ticks )");
    Help(kDropQuantityEdit, "Quantity of item to drop when vehicle explodes.");
    Help(kRelativeIdEdit,
         "Relative Id assigned to vehicles of this type.  Relative Id's are linked to by lio hides/warps such that "
         "the server can hide/warp things next to this vehicle. For example, you could have players warp in next to "
         "a medic character. The vehicles relative Id can also be set by the hide Lio when it creates the vehicle in "
         "the first place.");
    Help(kFriendlyColorEdit,
         "Color vehicle will appear on radar to friendlies (0xRRGGBB)(-1=use default color specified in cfg)");
    Help(kEnemyColorEdit,
         "Color vehicle will appear on radar to enemies (0xRRGGBB)(-1=use default color specified in cfg)");
    Help(kPickupCombo, "Select the item this vehicle becomes when it is picked up.");
    Help(kExplodeCombo, "Select the projectile item to fire-off when vehicle explodes.");
    Help(kDropCombo, "Select the item Id of a prize to drop when vehicle explodes.");

    // With no binding for these combos, the handlers are what carry a new choice to the id
    // members, from where the field entries above take it to the record.
    On(kPickupCombo, platform::Notification::kSelChange, [this] { pickup_.TakeSelection(*this, pickupItemId_); });
    On(kExplodeCombo, platform::Notification::kSelChange, [this] { explode_.TakeSelection(*this, explodeItemId_); });
    On(kDropCombo, platform::Notification::kSelChange, [this] { drop_.TakeSelection(*this, dropItemId_); });
    // Each handler passes the colour box of its own group, so the friendly and enemy settings stay
    // independent of each other.
    On(kFriendlyYesRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kFriendlyColorEdit, true); });
    On(kFriendlyNoRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kFriendlyColorEdit, false); });
    On(kEnemyYesRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kEnemyColorEdit, true); });
    On(kEnemyNoRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kEnemyColorEdit, false); });
}

// Turns stored thousandths into the number in the box: 2500 becomes 2.5. The marker -1 is kept
// whole, since dividing it would show -0.001 in place of the -1.0 that the help text explains.
double VItemGenPropPage::ShownWeight(int32_t stored)
{
    return stored == -1 ? -1.0 : stored / 1000.0;
}

// The inverse of ShownWeight: -1.0 goes back to the marker -1, and 2.5 becomes 2500.
int32_t VItemGenPropPage::StoredWeight(double shown)
{
    // Rounding matters because most decimal fractions are inexact in binary: 1.005 * 1000.0 comes
    // out just under 1005, and a bare cast would store 1004.
    return shown == -1.0 ? -1 : int32_t(std::llround(shown * 1000.0));
}

int VItemGenPropPage::WizardButtons() const
{
    // As the last page it offers Back and Finish; otherwise it offers Next alone, without a way
    // back.
    return IsLastPage() ? (platform::kWizBack | platform::kWizFinish) : platform::kWizNext;
}

// Fills by hand the members that have no field entry, then lets the base class load the registered
// ones. The base call comes last so that the members set here already belong to the new record
// when it runs. A field added here needs its counterpart in StoreRecord.
void VItemGenPropPage::LoadRecord(const VehicleRecord& record)
{
    // Cuts the text to what the box accepts. An empty description is fine, as substr from position
    // 0 then gives an empty string.
    description_ = record.description.substr(0, 8191);
    id_ = record.id;
    normalWeight_ = ShownWeight(record.normalWeight);
    stopWeight_ = ShownWeight(record.stopWeight);
    weight_ = ShownWeight(record.weight);
    shareSiblingKills_ = record.shareSiblingKills;
    friendlyRadarColor_ = RadarColorText(record.friendlyRadarColor);
    enemyRadarColor_ = RadarColorText(record.enemyRadarColor);
    RecordPropPage::LoadRecord(record);
}

// The form the base class calls; a null pointer means that the caller does not ask about the id.
int VItemGenPropPage::StoreRecord(VehicleRecord& record, int mode)
{
    return StoreRecord(record, mode, nullptr);
}

// Does one of three things by mode. Validate mode returns 1 if the controls could be read and 0 if
// not, and leaves the record alone. Write mode copies the differing values and returns 1 if there
// were any. Any other mode returns the same answer as a write but changes nothing in the record.
int VItemGenPropPage::StoreRecord(VehicleRecord& record, int mode, int* idChanged)
{
    // Comes first in every mode, because the comparisons below work on the members and not on the
    // controls.
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool write = mode == kStoreWrite;
    bool changed = CompareFields(record, write);
    // Store stands to the left of || in this and the following lines. The other way round, the
    // first difference found would short-circuit the rest, and the later fields would never be
    // written.
    changed = Store(record.description, FitText(description_, 0), write) || changed;
    // Kept apart from the pattern around it because a caller may need to know that the id itself
    // moved, not just that something changed.
    if (Store(record.id, int32_t(id_), write)) {
        changed = true;
        // The flag is only ever raised, never cleared, so the caller must set it to 0 beforehand.
        // A mere comparison leaves it untouched even when the ids differ.
        if (write && idChanged) {
            *idChanged = 1;
        }
    }
    changed = Store(record.normalWeight, StoredWeight(normalWeight_), write) || changed;
    changed = Store(record.stopWeight, StoredWeight(stopWeight_), write) || changed;
    changed = Store(record.weight, StoredWeight(weight_), write) || changed;
    // The box accepts 0 to 100, but the record gets a plain flag: an entry of 7 is stored as 1. A
    // record that held 7 therefore counts as changed.
    shareSiblingKills_ = shareSiblingKills_ != 0 ? 1 : 0;
    changed = Store(record.shareSiblingKills, int16_t(shareSiblingKills_), write) || changed;
    // The comparison is between colour values, not texts, so two spellings that RadarColorValue
    // turns into the same number do not count as a change.
    changed = Store(record.friendlyRadarColor, RadarColorValue(friendlyRadarColor_), write) || changed;
    changed = Store(record.enemyRadarColor, RadarColorValue(enemyRadarColor_), write) || changed;
    return changed ? 1 : 0;
}

void VItemGenPropPage::OnInitDialog()
{
    // The lines go in before the base initialisation, so that the combos already have entries when
    // it runs; an index cannot be selected in an empty list.
    FillLines(kVehiclePhysicsOwnedCombo, kPhysicsLines);
    FillLines(kVehiclePhysicsUnownedCombo, kPhysicsLines);
    FillLines(kWeaponPhysicsOwnedCombo, kPhysicsLines);
    FillLines(kWeaponPhysicsUnownedCombo, kPhysicsLines);
    FillLines(kGetInModeCombo, kGetInLines);
    PropertyPage::OnInitDialog();
}

void VItemGenPropPage::RefillLists()
{
    RefreshItemLists();
}

// Rebuilds the item lists each time the page comes into view, so that they follow the item set the
// host supplies at that moment. Being hidden does nothing.
void VItemGenPropPage::OnShowWindow(bool shown)
{
    if (!shown || !HasWindow()) {
        return;
    }
    // The skip is used up by a real show only: a hide, or a call before the window exists, returns
    // above and leaves the flag set.
    if (skipFirstShow_) {
        skipFirstShow_ = false;
        return;
    }
    RefreshItemLists();
}

void VItemGenPropPage::RefreshItemLists()
{
    // OnShowWindow has already checked this, but RefillLists and outside callers come straight
    // here, perhaps before the combos exist.
    if (!HasWindow()) {
        return;
    }
    QString fileName;
    // A null result leaves the lists as they were built last time, rather than emptying them.
    if (const ItemSet* items = RequestPageItems(host_, *this, fileName)) {
        auto all = [](const ItemRecord&) { return true; };
        // The "none" entry stands for -1 in the pickup list but for 0 in the other two, in line
        // with the initial values of the id members. Mixing them up would make an unset id look
        // like an item.
        pickup_.Build(*items, all, kNoPickupId, kNoPickup);
        // Only this list is filtered, to type codes 6 and 8; pickup and drop accept every item.
        explode_.Build(*items, Explodes, 0, kNoExplode);
        drop_.Build(*items, all, 0, kNoDrop);
    }
    // Runs even when no item set was found, so the combos still show the ids of the current
    // record.
    FillItemCombos();
}

// Goes from the id members to the combos only, so it can be repeated without altering the page's
// data.
void VItemGenPropPage::FillItemCombos()
{
    pickup_.Show(*this, 0, pickupItemId_);
    explode_.Show(*this, 0, explodeItemId_);
    drop_.Show(*this, 0, dropItemId_);
}

// Enables the colour box for Yes and disables it for No. This affects editing alone: StoreRecord
// does not look at the radio buttons when it stores the colours, so a colour is kept while its
// display is switched off.
void VItemGenPropPage::OnRadarDisplay(int colorEdit, bool shown)
{
    ValidateOnFocusLoss();
    EnableItem(colorEdit, shown);
}

} // namespace motorloft
