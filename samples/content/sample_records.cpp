/*
 * Fills item, skill and vehicle sets with a small world whose records refer to one another by id.
 * Template helpers create a record with common values, the fill functions set what is particular
 * to it, and the finished record is moved into its set, after which the local pointer is empty.
 * The ids come from shared enums, so a record may name another that is added later or lives in
 * another set. Two nested sets are filled separately, and the main sets hold an entry with the
 * file name of each.
 */
#include "samples/content/sample_records.h"

#include "library/ammo_item.h"
#include "library/cash_item.h"
#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/item_set.h"
#include "library/multi_use_item.h"
#include "library/nested_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/skill_item.h"
#include "library/skill_set.h"
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"
#include "samples/content/sample_names.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"
#include "vehicles/vehicle_set.h"

#include <memory>
#include <string>
#include <utility>

using namespace library;
using namespace vehicles;

namespace samples {

namespace {

// Item ids, shared by the records that refer to one another.
enum ItemId : int16_t {
    // The values count up from here, so kCells is 2, kRifle 3 and kExtras 13. Inserting an entry
    // in the middle renumbers those after it, including the rifle that the sample configuration
    // names as plain 3. The nested items start at 101, clear of the main set.
    kPurse = 1,
    kCells,
    kRifle,
    kBeacon,
    kTwinBolt,
    kFieldKit,
    kRemote,
    kPlating,
    kPress,
    kRifleKit,
    kManual,
    kJumper,
    kExtras,
    kGemCache = 101,
    kHeavyCells,
};
// The logic strings of the skills below write these ids as digits ("1" for kDriving, "3" for
// kMending), so renumbering means editing those strings as well. Attributes have negative ids.
enum SkillId : int32_t { kDriving = 1, kGunnery, kMending, kScout = 10, kStrength = -1, kAgility = -2 };
// These overlap the item ids: 1 is both kRover and kPurse. A field that can name either kind needs
// the sign to tell them apart, as the tower's production does.
enum VehicleId : int32_t { kRover = 1, kRoverTurret, kObserver, kTower, kMoreVehicles, kBuggy = 101 };

GraphicRef Graphic(const char* archive, const char* sprite)
{
    GraphicRef ref;
    ref.blobName = archive;
    ref.graphicName = sprite;
    return ref;
}

SoundRef SoundIn(const char* archive, const char* sound, int16_t simultaneous = 2)
{
    SoundRef ref;
    ref.blobName = archive;
    ref.soundName = sound;
    ref.simultaneous = simultaneous;
    return ref;
}

GraphicRef ItemGraphic(const char* sprite)
{
    return Graphic(kSampleItemArchive, sprite);
}

SoundRef ItemSound(const char* sound)
{
    return SoundIn(kSampleSoundArchive, sound);
}

template <class Kind>
std::unique_ptr<Kind> Item(int32_t id, const char* name, const char* category, const char* icon, int32_t price,
                           const char* description)
{
    auto item = std::make_unique<Kind>();
    item->id = id;
    item->name = name;
    item->category = category;
    item->description = description;
    item->buyPrice = price;
    // Integer division drops the half: cells bought at 5 sell at 2, and a price of 0 gives 0.
    item->sellPrice = price / 2;
    item->weight = 500;
    item->probability = 10;
    item->droppable = 1;
    // Null leaves the icon unset, for a caller that takes its graphic from another archive.
    if (icon)
        item->icon = ItemGraphic(icon);
    return item;
}

// Makes a bare entry that points to another item file. It bypasses Item because price, weight and
// icon are not set for it.
std::unique_ptr<NestedItem> Nested(int32_t id, const char* name, const char* file)
{
    auto item = std::make_unique<NestedItem>();
    item->id = id;
    item->name = name;
    item->nestedFile = file;
    return item;
}

} // namespace

void FillSampleItems(ItemSet& items)
{
    auto purse = Item<CashItem>(kPurse, "Coin Purse", "Treasure", kSampleCoin, 0, "Cash and a little experience.");
    purse->cash = 250;
    purse->experience = 10;
    // Names the cells before they are added below; this works because the link is a number, not a
    // pointer.
    purse->prizeItemIds[0] = kCells;
    items.Add(std::move(purse));

    items.Add(Item<AmmoItem>(kCells, "Bolt Cells", "Ammunition", kSampleCell, 5, "Charges for bolt weapons."));

    auto rifle =
        Item<ProjectileItem>(kRifle, "Bolt Rifle", "Weapons", kSampleRifle, 400, "Fires a bolt that bursts on impact.");
    // Yields the logic "2". Built from the enum, it follows a change of the skill's id.
    rifle->skillLogic = std::to_string(kGunnery);
    rifle->useAmmoId = kCells;
    rifle->ammoUsedPerShot = 1;
    rifle->ammoCapacity = 40;
    rifle->muzzleVelocity = 600;
    rifle->aliveTime = 150;
    rifle->damageTypes[0] = {16, 20000, 5000, 0};
    rifle->fireGraphic = ItemGraphic(kSampleSpark);
    rifle->projectileGraphic = ItemGraphic(kSampleBolt);
    rifle->explosionGraphic = ItemGraphic(kSampleBlast);
    rifle->firingSound = ItemSound(kSampleZap);
    rifle->explosionSound = ItemSound(kSampleBoom);
    items.Add(std::move(rifle));

    auto beacon =
        Item<VehicleMakerItem>(kBeacon, "Rover Beacon", "Vehicles", nullptr, 1500, "Calls a rover to where you stand.");
    // Item would look for the icon among the item sprites, but the rover is in the vehicle
    // archive, hence the null icon above and this assignment.
    beacon->icon = Graphic(kSampleVehicleArchive, kSampleRover);
    beacon->skillLogic = std::to_string(kDriving);
    beacon->vehicleId = kRover;
    items.Add(std::move(beacon));

    auto twin =
        Item<MultiUseItem>(kTwinBolt, "Twin Bolt", "Weapons", kSampleRifle, 700, "Two rifle bolts side by side.");
    twin->useAmmoId = kCells;
    // Two charges match the two rifle children, which use one each when fired as a rifle. Both
    // weapons draw on the same cells.
    twin->ammoUsedPerShot = 2;
    twin->firingSound = ItemSound(kSampleZap);
    // The two children differ only in their offsets of -6 and 6, which place them evenly about the
    // middle.
    twin->children[0] = {kRifle, 0, -6, 0, 0, 0};
    twin->children[1] = {kRifle, 0, 6, 0, 0, 0};
    items.Add(std::move(twin));

    auto kit = Item<RepairItem>(kFieldKit, "Field Kit", "Support", kSampleKit, 120, "Mends the vehicle you sit in.");
    kit->repairType = 1;
    kit->repairAmount = 50;
    kit->repairTime = 100;
    kit->repairSelf = 1;
    kit->repairGraphic = ItemGraphic(kSampleSpark);
    kit->repairSound = ItemSound(kSampleChime);
    items.Add(std::move(kit));

    auto remote = Item<ControlItem>(kRemote, "Remote Link", "Support", kSampleSpark, 900,
                                    "Takes over a nearby vehicle for a while.");
    remote->controlDistance = 300;
    remote->controlTime = 1000;
    remote->effectGraphic = ItemGraphic(kSampleSpark);
    remote->fireSound = ItemSound(kSampleHum);
    items.Add(std::move(remote));

    auto plating =
        Item<UtilityItem>(kPlating, "Plating", "Equipment", kSamplePlate, 600, "Armour against kinetic hits.");
    plating->startMode = 2;
    plating->armor[0] = {1000, 250};
    plating->activateSound = ItemSound(kSampleHum);
    items.Add(std::move(plating));

    auto press = Item<ItemMakerItem>(kPress, "Cell Press", "Support", kSampleCell, 300, "Makes ten bolt cells.");
    press->makeItemId = kCells;
    press->quantity = -10;
    items.Add(std::move(press));

    auto upgrade = Item<UpgradeItem>(kRifleKit, "Rifle Upgrade", "Equipment", kSamplePlate, 800,
                                     "Turns a bolt rifle into a twin bolt.");
    // A pair of the item replaced and the item that takes its place: the rifle becomes the Twin
    // Bolt.
    upgrade->translations[0] = {kRifle, kTwinBolt};
    items.Add(std::move(upgrade));

    auto manual =
        Item<SkillItem>(kManual, "Pilot Manual", "Training", kSampleBook, 200, "Teaches driving and gunnery.");
    manual->skillIds[0] = kDriving;
    manual->skillIds[1] = kGunnery;
    items.Add(std::move(manual));

    auto jumper = Item<WarpItem>(kJumper, "Jump Gate", "Support", kSampleGate, 1000, "Warps you to a team-mate.");
    jumper->warpMode = 1;
    jumper->warpGraphic = ItemGraphic(kSampleGate);
    jumper->warpSound = ItemSound(kSampleChime);
    items.Add(std::move(jumper));

    // Only the file name ties this entry to the set that FillSampleNestedItems fills; the two are
    // never joined here.
    items.Add(Nested(kExtras, "Extras", kSampleNestedItems));
}

void FillSampleNestedItems(ItemSet& items)
{
    auto gems = Item<CashItem>(kGemCache, "Gem Cache", "Treasure", kSampleCoin, 0, "A rich find.");
    gems->cash = 1000;
    // Shifting the colour lets the cache reuse the purse's coin sprite and still look different.
    gems->icon.hsv = PackHsv(-40, 0, 0);
    items.Add(std::move(gems));
    auto heavy = Item<AmmoItem>(kHeavyCells, "Heavy Cells", "Ammunition", kSampleCell, 12, "Charges for heavy guns.");
    heavy->icon.hsv = PackHsv(60, 0, 0);
    items.Add(std::move(heavy));
}

void FillSampleSkills(SkillSet& skills)
{
    auto skill = [&](int32_t id, int32_t price, const char* name, const char* category, const char* logic,
                     const char* thumbnail, const char* description) {
        auto record = std::make_unique<SkillRecord>();
        record->id = id;
        record->price = price;
        record->name = name;
        record->category = category;
        record->logic = logic;
        record->description = description;
        if (thumbnail)
            record->thumbnail = ItemGraphic(thumbnail);
        // Taken before the move, which empties record. The set owns the skill from then on, so the
        // returned pointer is for filling in more fields and must not be deleted.
        SkillRecord* kept = record.get();
        skills.Add(std::move(record));
        return kept;
    };
    skill(kDriving, 100, "Driving", "Piloting", "", kSampleBook, "Lets you drive rovers.");
    // The logic "1" is the id of Driving, the skill the description asks for.
    skill(kGunnery, 150, "Gunnery", "Combat", "1", kSampleRifle, "Lets you fire bolt weapons; needs Driving.");
    skill(kMending, 120, "Field Repair", "Support", "", kSampleKit, "Lets you mend vehicles.");
    skill(kStrength, 50, "Strength", "Attributes", "", nullptr, "Carry more.");
    skill(kAgility, 60, "Agility", "Attributes", "", nullptr, "Turn faster.");
    SkillRecord* scout = skill(kScout, SkillRecord::kPricePredefined, "Scout", "Characters", "1 & 3 & -1002",
                               kSampleCoin, "A driver who mends, with some strength.");
    // Only the Scout needs fields beyond the helper's parameters, so it alone uses the returned
    // pointer.
    scout->defaultVehicleId = kRover;
    // Items and quantities are parallel arrays matched by index: slot 0 is one rifle, slot 1
    // twenty cells. Filling a slot means setting both.
    scout->inventoryItemIds[0] = kRifle;
    scout->inventoryQuantities[0] = 1;
    scout->inventoryItemIds[1] = kCells;
    scout->inventoryQuantities[1] = 20;
    scout->cashAdjustment = 500;
}

namespace {

// Sets the values the sample vehicles have in common; callers add weapons, graphics and sounds.
// Nested entries do not go through it.
template <class Kind>
std::unique_ptr<Kind> Vehicle(int32_t id, const char* name, int32_t hitPoints, const char* description)
{
    auto vehicle = std::make_unique<Kind>();
    vehicle->id = id;
    vehicle->name = name;
    vehicle->hitPoints = hitPoints;
    vehicle->weight = 100000;
    vehicle->physicsRadius = 10;
    vehicle->description = description;
    // No sample vehicle is picked up, as a new one in the editor.
    vehicle->pickupItemId = -1;
    // As the editor writes a graphic left unset.
    vehicle->groundTickGraphic = vehicle->firingTickGraphic = Graphic("None", "None");
    return vehicle;
}

GraphicRef VehicleGraphic(const char* sprite)
{
    return Graphic(kSampleVehicleArchive, sprite);
}

std::unique_ptr<CarVehicle> Car(int32_t id, const char* name, int32_t hsv, const char* description)
{
    auto car = Vehicle<CarVehicle>(id, name, 400, description);
    for (GraphicRef* g : {&car->rollGraphic, &car->emptyGraphic, &car->brokenGraphic, &car->stoppedGraphic}) {
        *g = VehicleGraphic(kSampleRover);
        // Has to follow the assignment, which replaces the whole reference and would wipe the
        // colour shift.
        g->hsv = hsv;
    }
    car->thrustGraphic = ItemGraphic(kSampleSpark);
    car->smokeGraphic = ItemGraphic(kSampleBlast);
    car->shadowGraphic = Graphic("None", "None");
    // One engine sound serves both idling and thrust, with a simultaneous value of 1 in place of
    // the helper's default of 2.
    car->idleSound = SoundIn(kSampleVehicleArchive, kSampleEngine, 1);
    car->thrustSound = SoundIn(kSampleVehicleArchive, kSampleEngine, 1);
    car->rotateSound = ItemSound(kSampleHum);
    car->deathSound = ItemSound(kSampleBoom);
    car->terrains[0].rollAllowed = 1;
    car->terrains[0].rollTopSpeed = 800;
    return car;
}

} // namespace

void FillSampleVehicles(VehicleSet& vehicles)
{
    auto rover = Car(kRover, "Rover", 0, "A light rover with a turret.");
    // Links the rover to the turret by id; the turret is a vehicle of its own and must also be in
    // the set, as it is added next.
    rover->childVehicleIds[0] = kRoverTurret;
    rover->weaponItemIds[0] = kRifle;
    vehicles.Add(std::move(rover));

    auto turret = Vehicle<DependentVehicle>(kRoverTurret, "Rover Turret", 100, "The rover's gun.");
    turret->weaponItemIds[0] = kRifle;
    turret->rotateLeft = turret->rotateRight = 200;
    turret->angleLength = 360;
    turret->occupiedGraphic = VehicleGraphic(kSampleTurret);
    turret->emptyGraphic = VehicleGraphic(kSampleTurret);
    turret->brokenGraphic = VehicleGraphic(kSampleTurret);
    turret->rotateSound = ItemSound(kSampleHum);
    turret->elevateSound = ItemSound(kSampleHum);
    vehicles.Add(std::move(turret));

    vehicles.Add(Vehicle<SpectatorVehicle>(kObserver, "Observer", 1, "Watches the game."));

    auto tower = Vehicle<ComputerVehicle>(kTower, "Bolt Tower", 800, "A turret that builds ammunition.");
    tower->weaponItemIds[0] = kRifle;
    tower->rotateSpeed = 150;
    tower->angleLength = 360;
    tower->baseGraphic = VehicleGraphic(kSampleTower);
    tower->turretGraphic = VehicleGraphic(kSampleTurret);
    // This reference and the next point into the tower, so they are used up before the tower is
    // moved into the set.
    ProductionEntry& cells = tower->production[0];
    cells.title = "Bolt Cells";
    cells.producedId = kCells;
    cells.quantity = 10;
    cells.produceTime = 500;
    // 50 for ten cells is 5 each, the same as their buy price.
    cells.cashCost = 50;
    ProductionEntry& rover2 = tower->production[1];
    rover2.title = "Rover";
    // Vehicles are produced under their negated id and items under their own. Rover is therefore
    // -1; a plain 1 would name the Coin Purse. The cast narrows the int that the negation gives to
    // the 16-bit field.
    rover2.producedId = static_cast<int16_t>(-kRover);
    rover2.quantity = 1;
    rover2.produceTime = 3000;
    rover2.cashCost = 1500;
    vehicles.Add(std::move(tower));

    // Created directly, not through Vehicle, since the entry only points to a file and has no hit
    // points or graphics of its own.
    auto nested = std::make_unique<NestedVehicle>();
    nested->id = kMoreVehicles;
    nested->name = "Extra Vehicles";
    nested->nestedFile = kSampleNestedVehicles;
    vehicles.Add(std::move(nested));
}

void FillSampleNestedVehicles(VehicleSet& vehicles)
{
    auto buggy = Car(kBuggy, "Scout Buggy", PackHsv(60, 0, 0), "A quicker rover in another colour.");
    // The weapon belongs to the main item set, so this nested vehicle set depends on those items
    // being loaded along with it.
    buggy->weaponItemIds[0] = kTwinBolt;
    vehicles.Add(std::move(buggy));
}

} // namespace samples
