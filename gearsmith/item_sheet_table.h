#pragma once
// The item sheets as one table: for each record kind its pages in tab order,
// the order in which they load and store where it differs, and the names, help sentences and
// record fields of its graphic and sound slots. The rows of the pages (their captions and
// makers) are the sheet's, which makes them.
#include <QString>
#include <memory>
#include <span>

#include "editorui/record_prop_page.h"
#include "editorui/slot_table.h"
#include "editorui/table_prop_sheet.h"
#include "library/graphic_ref.h"
#include "library/item_record.h"
#include "library/sound_ref.h"

namespace gearsmith {

class ItemPageHost;
class ItemPropSheet;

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

using ItemTable = editorui::SheetTableTypes<library::ItemRecord, ItemPageKind, ItemPropSheet, ItemPageHost>;
using ItemPage = ItemTable::Page;
using ItemPageContext = ItemTable::PageContext;
using ItemPageSpec = ItemTable::PageSpec;
using GraphicSlotSpec = ItemTable::GraphicSlot;
using SoundSlotSpec = ItemTable::SoundSlot;
// The view's caption of a sheet is its kind's (ItemKind).
using ItemSheetSpec = ItemTable::SheetSpec;

// The twelve sheets, in type-code order.
std::span<const ItemSheetSpec> ItemSheetSpecs();
// Null for a type code without an item sheet.
const ItemSheetSpec* FindItemSheetSpec(int typeCode);

} // namespace gearsmith
