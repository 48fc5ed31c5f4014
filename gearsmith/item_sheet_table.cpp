/*
 * Describes, as constant data, the property sheet of each item type: its tabs, the order in which
 * they load and store, and its graphic and sound slots. The rows at the end tie a type code to the
 * arrays above them. ItemPropSheet builds its pages from such a row, and a slot reaches its field
 * in the record through a function made by RefIn. Changing a sheet therefore means editing these
 * arrays, with the page list and the slot lists kept in step.
 */
#include "gearsmith/item_sheet_table.h"

#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/utility_item.h"
#include "library/warp_item.h"

using namespace library;
using namespace editorui;

namespace gearsmith {

namespace {

using enum ItemPageKind;

// Turns a member pointer into an ordinary function, so that a constexpr slot row can name a field.
// The argument is the base ItemRecord although the field may belong to a derived class such as
// ControlItem, so a slot belongs only in sheets whose records have that class.
template <auto Field>
auto* RefIn(ItemRecord& record)
{
    return SlotRefIn<ItemRecord, Field>(record);
}

// Pages in tab order.
constexpr ItemPageKind kAmmoPages[] = {kGeneral, kGraphics};
constexpr ItemPageKind kCashPages[] = {kGeneral, kCash, kGraphics};
// In every list that has kUseItem, kEnergyCosts follows it directly. These are also the sheets
// that offer the prefire graphic and sound, whose fields belong to UsableItemRecord; the utility
// sheet has no kUseItem and so no prefire slot.
constexpr ItemPageKind kControlPages[] = {kGeneral, kUseItem, kEnergyCosts, kControl, kGraphics, kSounds};
constexpr ItemPageKind kItemMakerPages[] = {kGeneral, kUseItem, kEnergyCosts, kItemMaker, kGraphics, kSounds};
constexpr ItemPageKind kMultiUsePages[] = {kGeneral, kUseItem, kEnergyCosts, kMultiUse, kGraphics, kSounds};
constexpr ItemPageKind kProjectilePages[] = {kGeneral,     kUseItem, kEnergyCosts, kProjectile1,
                                             kProjectile2, kDamage,  kGraphics,    kSounds};
constexpr ItemPageKind kRepairPages[] = {kGeneral, kUseItem, kEnergyCosts, kRepair, kGraphics, kSounds};
constexpr ItemPageKind kSkillPages[] = {kGeneral, kSkill, kGraphics};
constexpr ItemPageKind kUpgradePages[] = {kGeneral, kUpgrade, kGraphics};
constexpr ItemPageKind kUtilityPages[] = {kGeneral, kUtility, kGraphics, kSounds};
// kVehicle takes the place of kGeneral as the first tab. The order list below holds the same five
// pages, so a tab added to one must be added to the other.
constexpr ItemPageKind kVehiclePages[] = {kVehicle, kUseItem, kEnergyCosts, kGraphics, kSounds};
// The vehicle page loads and stores after the use pages.
constexpr ItemPageKind kVehicleOrder[] = {kUseItem, kEnergyCosts, kVehicle, kGraphics, kSounds};
constexpr ItemPageKind kWarpPages[] = {kGeneral, kUseItem, kEnergyCosts, kWarp, kGraphics, kSounds};

// Graphic slots.
constexpr GraphicSlotSpec kIcon{"Icon", "Graphic that appears on the playing field for this item.",
                                RefIn<&ItemRecord::icon>};
// Kept apart from kPrefire because the multi-use and projectile sheets show the same field and
// help under captions of their own.
constexpr const char* kPrefireGraphicHelp = "Graphic displayed at the end of the barrel during prefire delay period.";
constexpr GraphicSlotSpec kPrefire{"Prefire", kPrefireGraphicHelp, RefIn<&UsableItemRecord::prefireGraphic>};

constexpr GraphicSlotSpec kIconOnly[] = {kIcon};
constexpr GraphicSlotSpec kIconPrefire[] = {kIcon, kPrefire};
// The prefire slot has no fixed index: it is third here, second for multi-use items and seventh
// for projectiles, so code must not find it by number.
constexpr GraphicSlotSpec kControlGraphics[] = {
    kIcon, {"Effect", "The special effect graphic shown.", RefIn<&ControlItem::effectGraphic>}, kPrefire};
constexpr GraphicSlotSpec kMultiUseGraphics[] = {
    kIcon, {"PreFire Graphic", kPrefireGraphicHelp, RefIn<&UsableItemRecord::prefireGraphic>}};
constexpr GraphicSlotSpec kProjectileGraphics[] = {
    kIcon,
    {"Fire", "Graphic displayed when weapon is fired", RefIn<&ProjectileItem::fireGraphic>},
    {"Projectile", "Graphic of this weapons projectile.", RefIn<&ProjectileItem::projectileGraphic>},
    {"Shadow", "Graphic of the shadow cast on the ground by the projectile", RefIn<&ProjectileItem::shadowGraphic>},
    {"Trail", "Graphic of the trail left by projectile. (like smoke puff trail)", RefIn<&ProjectileItem::trailGraphic>},
    {"Explosion", "Graphic used for explosions.", RefIn<&ProjectileItem::explosionGraphic>},
    {"Prefire Graphic", kPrefireGraphicHelp, RefIn<&UsableItemRecord::prefireGraphic>},
};
constexpr GraphicSlotSpec kRepairGraphics[] = {
    kIcon,
    {"Repair", "The special effect graphic shown above the person being healed.", RefIn<&RepairItem::repairGraphic>},
    kPrefire};
constexpr GraphicSlotSpec kWarpGraphics[] = {
    kIcon, {"Warp", "The special effect displayed at players warp in point.", RefIn<&WarpItem::warpGraphic>}, kPrefire};

// Sound slots.
constexpr SoundSlotSpec kPrefireSound{"PreFire", "The sound played during prefire delay period.",
                                      RefIn<&UsableItemRecord::prefireSound>};
constexpr SoundSlotSpec kPrefireOnly[] = {kPrefireSound};
constexpr SoundSlotSpec kControlSounds[] = {
    {"Fire", "The sound made when attempting to take control.", RefIn<&ControlItem::fireSound>}, kPrefireSound};
constexpr SoundSlotSpec kMultiUseSounds[] = {
    {"Firing", "Sound made when this weapon fires.", RefIn<&MultiUseItem::firingSound>}, kPrefireSound};
constexpr SoundSlotSpec kProjectileSounds[] = {
    {"Firing", "Sound made when projectile is fired.", RefIn<&ProjectileItem::firingSound>},
    {"Explosion", "Sound made when explosion goes off.", RefIn<&ProjectileItem::explosionSound>},
    {"Bounce", "Sound made when projectile bounces.", RefIn<&ProjectileItem::bounceSound>},
    kPrefireSound,
};
constexpr SoundSlotSpec kRepairSounds[] = {
    {"Repair", "The sound made when healing occurs.", RefIn<&RepairItem::repairSound>}, kPrefireSound};
// The only sound list without kPrefireSound, in line with the utility sheet's lack of the use
// pages.
constexpr SoundSlotSpec kUtilitySounds[] = {{"Activate",
                                             "The sound utility item makes when it is first turned on or activated.",
                                             RefIn<&UtilityItem::activateSound>}};
constexpr SoundSlotSpec kWarpSounds[] = {
    {"Warp", "Sound played when you are warped by this item. ( Played spacially at the warp in point. )",
     RefIn<&WarpItem::warpSound>},
    kPrefireSound};

// Columns are type code, tabs, load and store order, graphic slots and sound slots. Only the
// vehicle row gives an order of its own. The sound column is empty exactly where the tab list has
// no kSounds (1, 4, 15 and 16), and each row has kGraphics with at least the icon slot. Type code
// 18, the nested items, is a kind in the tree but has no row here.
constexpr ItemSheetSpec kSheets[] = {
    {1, kCashPages, {}, kIconOnly, {}},
    {4, kAmmoPages, {}, kIconOnly, {}},
    {6, kProjectilePages, {}, kProjectileGraphics, kProjectileSounds},
    {7, kVehiclePages, kVehicleOrder, kIconPrefire, kPrefireOnly},
    {8, kMultiUsePages, {}, kMultiUseGraphics, kMultiUseSounds},
    {11, kRepairPages, {}, kRepairGraphics, kRepairSounds},
    {12, kControlPages, {}, kControlGraphics, kControlSounds},
    {13, kUtilityPages, {}, kIconOnly, kUtilitySounds},
    {14, kItemMakerPages, {}, kIconPrefire, kPrefireOnly},
    {15, kUpgradePages, {}, kIconOnly, {}},
    {16, kSkillPages, {}, kIconOnly, {}},
    {17, kWarpPages, {}, kWarpGraphics, kWarpSounds},
};

} // namespace

std::span<const ItemSheetSpec> ItemSheetSpecs()
{
    return kSheets;
}

// Callers must expect null, for instance for type code 18. A row that is found is static, which is
// what lets a sheet keep a reference to it.
const ItemSheetSpec* FindItemSheetSpec(int typeCode)
{
    return FindTableRow<ItemSheetSpec>(kSheets, typeCode);
}

} // namespace gearsmith
