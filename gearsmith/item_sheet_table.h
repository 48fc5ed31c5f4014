#pragma once
// The item sheets as one table (see editorui/table_prop_sheet.h): for each record kind its pages
// in tab order, the order in which they load and store where it differs, and its graphic and
// sound slots; one row per page with its tab caption and maker.
#include <span>

#include "editorui/table_prop_sheet.h"
#include "library/item_record.h"

namespace gearsmith {

class ItemPageHost;

using ItemPage = RecordPropPage<ItemRecord>;

enum class ItemPageKind {
    kGeneral,
    kUseItem,
    kEnergyCosts,
    kProjectile1,
    kProjectile2,
    kDamage,
    kMultiUse,
    kCash,
    kControl,
    kItemMaker,
    kRepair,
    kSkill,
    kUpgrade,
    kUtility,
    kVehicle,
    kWarp,
    kGraphics,
    kSounds,
};

using ItemSheetTable = SheetTable<ItemRecord, ItemPageKind, ItemPageHost>;
using ItemPageContext = ItemSheetTable::PageContext;
using ItemPageSpec = ItemSheetTable::PageSpec;
using ItemSheetSpec = ItemSheetTable::SheetSpec;
using GraphicSlotSpec = ItemSheetTable::GraphicSlot;
using SoundSlotSpec = ItemSheetTable::SoundSlot;

// The twelve sheets, in type-code order.
std::span<const ItemSheetSpec> ItemSheetSpecs();
// Null for a type code without an item sheet.
const ItemSheetSpec* FindItemSheetSpec(int typeCode);
const ItemPageSpec& ItemPageSpecOf(ItemPageKind kind);

} // namespace gearsmith
