#include "motorloft/v_item_gen_prop_page.h"

#include <cmath>

#include "library/item_set.h"
#include "motorloft/item_list_request.h"
#include "motorloft/vehicle_color_text.h"
#include "motorloft/vehicle_page_host.h"
#include "platform/ui/combo_box.h"

namespace motorloft {

namespace {

using namespace platform::dlg;
using P = VItemGenPropPage;
using V = VehicleRecord;

constexpr platform::ControlSpec kControls[] = {
    Edit(P::kIdEdit, "Vehicle ID#"),
    Edit(P::kNameEdit, "Name"),
    Edit(P::kDescriptionEdit, "Description", kMultiLine | kVScroll | kLabelAbove).Size(110, 40),
    Edit(P::kHitPointsEdit, "Hit Points"),
    Edit(P::kBarrelLengthEdit, "Barrel Length"),
    Edit(P::kFireHeightEdit, "Fire Height"),
    Edit(P::kLowZEdit, "Low Z"),
    Edit(P::kHighZEdit, "High Z"),
    Edit(P::kPhysicsRadiusEdit, "Physics Radius"),
    Edit(P::kTriggerRadiusEdit, "Trigger Radius"),
    Edit(P::kVisualHeightEdit, "Visual Height"),
    Edit(P::kControllableEdit, "Controllable?"),
    Edit(P::kWarpableEdit, "Warpable?"),
    Edit(P::kDisplayHealthEdit, "Display Health Mode"),
    Edit(P::kShareSiblingKillsEdit, "Share Sibling Kills?"),
    Combo(P::kVehiclePhysicsOwnedCombo, "Vehicle Physics Owned"),
    Combo(P::kVehiclePhysicsUnownedCombo, "Vehicle Physics Unowned"),
    Combo(P::kWeaponPhysicsOwnedCombo, "Weapon Physics Owned"),
    Combo(P::kWeaponPhysicsUnownedCombo, "Weapon Physics Unowned"),
    Combo(P::kGetInModeCombo, "Vehicle Get In Mode"),
    Edit(P::kEnergyCostEdit, "Energy Cost Per Tick"),
    Edit(P::kEnergyMaxEdit, "Energy Max"),
    Edit(P::kEnergyRateEdit, "Energy Rate"),
    Edit(P::kEnergyStartEdit, "Energy Start"),
    Edit(P::kNormalWeightEdit, "Normal Weight"),
    Edit(P::kStopWeightEdit, "Stop Weight"),
    Edit(P::kWeightEdit, "Vehicle Weight"),
    Edit(P::kClassIdEdit, "Class Id"),
    Edit(P::kRelativeIdEdit, "Relative Id"),
    Edit(P::kCombatAwarenessEdit, "Combat Awareness Time"),
    Edit(P::kRadarPrizeEdit, "Radar Prize Distance"),
    Edit(P::kFriendlyColorEdit, "Friendly Radar Color"),
    Group("Display On Friendly Radar?"),
    Radio(P::kFriendlyNoRadio, "No", kGroupStart),
    Radio(P::kFriendlyYesRadio, "Yes", kSameRow),
    EndGroup(),
    Edit(P::kEnemyColorEdit, "Enemy Radar Color"),
    Group("Display On Enemy Radar?"),
    Radio(P::kEnemyNoRadio, "No", kGroupStart),
    Radio(P::kEnemyYesRadio, "Yes", kSameRow),
    EndGroup(),
    Combo(P::kPickupCombo, "Pickup Item ID", kDropDownList | kSort | kLabelAbove).Size(110, 12),
    Combo(P::kExplodeCombo, "Explode Item ID", kDropDownList | kSort | kLabelAbove).Size(110, 12),
    Combo(P::kDropCombo, "Drop Item ID", kDropDownList | kSort | kLabelAbove).Size(110, 12),
    Edit(P::kDropQuantityEdit, "Drop Item Quantity"),
    HelpLine(P::kHelpLine),
};

constexpr const char* kPhysicsLines[] = {"Enemy Collisions Only", "No Collisions", "Always collide"};
constexpr const char* kGetInLines[] = {"Menu", "First Available"};

// An item a vehicle fires off when it explodes: Projectile and Multi-Use items.
bool Explodes(const ItemRecord& item)
{
    return item.TypeCode() == 6 || item.TypeCode() == 8;
}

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

const platform::DialogTemplate VItemGenPropPage::kTemplate{130, "General - 1", 360, 341, kChild, kControls};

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
    Bind().Text(kDescriptionEdit, description_).MaxChars(8191);
    Bind().Int(kFireHeightEdit, fireHeight_).Range(-32767, 32767);
    Bind().Int(kHighZEdit, highZ_).Range(-32767, 32767);
    Bind().Int(kHitPointsEdit, hitPoints_).Range(-65535, 65535);
    Bind().Int(kIdEdit, id_).Range(-32767, 32767);
    SetIdBox(kIdEdit);
    Bind().Int(kLowZEdit, lowZ_).Range(-32767, 32767);
    Bind().Text(kNameEdit, name_).MaxChars(int(V::kNameWidth) - 1);
    Bind().Int(kEnergyCostEdit, energyCostPerTick_).Range(-65535, 65535);
    Bind().Int(kPhysicsRadiusEdit, physicsRadius_).Range(-32767, 32767);
    Bind().Double(kNormalWeightEdit, normalWeight_).Range(-65535, 65535);
    Bind().Double(kStopWeightEdit, stopWeight_).Range(-65535, 65535);
    Bind().Double(kWeightEdit, weight_).Range(-100000, 100000);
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
    Bind().Text(kFriendlyColorEdit, friendlyRadarColor_);
    Bind().Text(kEnemyColorEdit, enemyRadarColor_);
    Bind().Radio(kEnemyNoRadio, enemyRadarDisplay_);
    Bind().Radio(kFriendlyNoRadio, friendlyRadarDisplay_);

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

    On(kPickupCombo, platform::Notification::kSelChange, [this] { pickup_.TakeSelection(*this, pickupItemId_); });
    On(kExplodeCombo, platform::Notification::kSelChange, [this] { explode_.TakeSelection(*this, explodeItemId_); });
    On(kDropCombo, platform::Notification::kSelChange, [this] { drop_.TakeSelection(*this, dropItemId_); });
    On(kFriendlyYesRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kFriendlyColorEdit, true); });
    On(kFriendlyNoRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kFriendlyColorEdit, false); });
    On(kEnemyYesRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kEnemyColorEdit, true); });
    On(kEnemyNoRadio, platform::Notification::kClicked, [this] { OnRadarDisplay(kEnemyColorEdit, false); });
}

double VItemGenPropPage::ShownWeight(int32_t stored)
{
    return stored == -1 ? -1.0 : stored / 1000.0;
}

int32_t VItemGenPropPage::StoredWeight(double shown)
{
    return shown == -1.0 ? -1 : int32_t(std::llround(shown * 1000.0));
}

int VItemGenPropPage::WizardButtons() const
{
    return IsLastPage() ? (platform::kWizBack | platform::kWizFinish) : platform::kWizNext;
}

void VItemGenPropPage::LoadRecord(const VehicleRecord& record)
{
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

int VItemGenPropPage::StoreRecord(VehicleRecord& record, int mode)
{
    return StoreRecord(record, mode, nullptr);
}

int VItemGenPropPage::StoreRecord(VehicleRecord& record, int mode, int* idChanged)
{
    bool valid = ReadControls();
    if (mode == kStoreValidate) {
        return valid ? 1 : 0;
    }
    bool write = mode == kStoreWrite;
    bool changed = CompareFields(record, write);
    changed = Store(record.description, FitText(description_, 0), write) || changed;
    if (Store(record.id, int32_t(id_), write)) {
        changed = true;
        if (write && idChanged) {
            *idChanged = 1;
        }
    }
    changed = Store(record.normalWeight, StoredWeight(normalWeight_), write) || changed;
    changed = Store(record.stopWeight, StoredWeight(stopWeight_), write) || changed;
    changed = Store(record.weight, StoredWeight(weight_), write) || changed;
    shareSiblingKills_ = shareSiblingKills_ != 0 ? 1 : 0;
    changed = Store(record.shareSiblingKills, int16_t(shareSiblingKills_), write) || changed;
    changed = Store(record.friendlyRadarColor, RadarColorValue(friendlyRadarColor_), write) || changed;
    changed = Store(record.enemyRadarColor, RadarColorValue(enemyRadarColor_), write) || changed;
    return changed ? 1 : 0;
}

void VItemGenPropPage::OnInitDialog()
{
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

void VItemGenPropPage::OnShowWindow(bool shown)
{
    if (!shown || !HasWindow()) {
        return;
    }
    if (skipFirstShow_) {
        skipFirstShow_ = false;
        return;
    }
    RefreshItemLists();
}

void VItemGenPropPage::RefreshItemLists()
{
    if (!HasWindow()) {
        return;
    }
    QString fileName;
    if (const ItemSet* items = RequestPageItems(host_, *this, fileName)) {
        auto all = [](const ItemRecord&) { return true; };
        pickup_.Build(*items, all, -1, kNoPickup);
        explode_.Build(*items, Explodes, 0, kNoExplode);
        drop_.Build(*items, all, 0, kNoDrop);
    }
    FillItemCombos();
}

void VItemGenPropPage::FillItemCombos()
{
    pickup_.Show(*this, 0, pickupItemId_);
    explode_.Show(*this, 0, explodeItemId_);
    drop_.Show(*this, 0, dropItemId_);
}

void VItemGenPropPage::OnRadarDisplay(int colorEdit, bool shown)
{
    ValidateOnFocusLoss();
    EnableItem(colorEdit, shown);
}

} // namespace motorloft
