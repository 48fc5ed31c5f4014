/*
 * Checks which sound member ItemSoundRef returns for a slot number, for ten item kinds. Each call
 * of ExpectSlots lists one kind's members in slot order, and the helper builds an item of that
 * kind to compare against.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gearsmith/item_sound_ref.h"
#include "library/cash_item.h"
#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"

using namespace library;

namespace gearsmith {
namespace {

template <typename Item>
void ExpectSlots(std::vector<SoundRef Item::*> fields)
{
    Item item;
    // The kinds share these assertions, so the type code in the trace tells which one failed.
    SCOPED_TRACE(item.TypeCode());
    for (size_t slot = 0; slot < fields.size(); ++slot) {
        // Addresses are compared, not contents, so two swapped slots fail even when both sounds
        // hold equal values.
        EXPECT_EQ(ItemSoundRef(item, int(slot)), &(item.*fields[slot])) << slot;
    }
    // The slot just past the list must give null: slot 4 for the four projectile sounds.
    EXPECT_EQ(ItemSoundRef(item, int(fields.size())), nullptr);
    EXPECT_EQ(ItemSoundRef(item, -1), nullptr);
}

TEST(ItemSoundRefTest, EachKindHasItsSlotsInOrder)
{
    ExpectSlots<ProjectileItem>({&ProjectileItem::firingSound, &ProjectileItem::explosionSound,
                                 &ProjectileItem::bounceSound, &ProjectileItem::prefireSound});
    ExpectSlots<VehicleMakerItem>({&VehicleMakerItem::prefireSound});
    ExpectSlots<MultiUseItem>({&MultiUseItem::firingSound, &MultiUseItem::prefireSound});
    ExpectSlots<RepairItem>({&RepairItem::repairSound, &RepairItem::prefireSound});
    ExpectSlots<ControlItem>({&ControlItem::fireSound, &ControlItem::prefireSound});
    ExpectSlots<UtilityItem>({&UtilityItem::activateSound});
    ExpectSlots<ItemMakerItem>({&ItemMakerItem::prefireSound});
    ExpectSlots<WarpItem>({&WarpItem::warpSound, &WarpItem::prefireSound});
    // With an empty list the loop is skipped, and slot 0 itself must give null.
    ExpectSlots<CashItem>({});
    ExpectSlots<UpgradeItem>({});
}

} // namespace
} // namespace gearsmith
