/*
 * Turns lines of an item file into records of the matching class and checks a loaded set.
 * ItemFileTraits tells the RecordFile base how to build an item and which file a nested item
 * names; its Create forwards to ItemSet::CreateRecord, so both entry points share one switch.
 * Validation hands each record the set itself as the lookup for item ids.
 */
#include "library/item_set.h"

#include "library/ammo_item.h"
#include "library/cash_item.h"
#include "library/control_item.h"
#include "library/item_maker_item.h"
#include "library/multi_use_item.h"
#include "library/nested_item.h"
#include "library/projectile_item.h"
#include "library/repair_item.h"
#include "library/skill_item.h"
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"

namespace library {

namespace fs = std::filesystem;

std::unique_ptr<ItemRecord> ItemFileTraits::Create(std::string_view line)
{
    return ItemSet::CreateRecord(line);
}

const std::string* ItemFileTraits::NestedFile(const ItemRecord& record)
{
    // The type code guards the downcast. The result points into the record, so it must not be used
    // after the record is gone.
    return record.TypeCode() == NestedItem::kTypeCode ? &static_cast<const NestedItem&>(record).nestedFile : nullptr;
}

ItemSet::ItemSet(const fs::path& path, std::ostream& report)
{
    ReadFile(path, report);
}

std::unique_ptr<ItemRecord> ItemSet::CreateRecord(std::string_view text)
{
    RecordLine line(text);
    // Reading the code moves the line past it, so the chosen constructor starts at the next field:
    // a line that begins with 8 becomes a MultiUseItem.
    switch (ReadCsvInt(line)) {
    case CashItem::kTypeCode: return std::make_unique<CashItem>(line);
    case AmmoItem::kTypeCode: return std::make_unique<AmmoItem>(line);
    case ProjectileItem::kTypeCode: return std::make_unique<ProjectileItem>(line);
    case VehicleMakerItem::kTypeCode: return std::make_unique<VehicleMakerItem>(line);
    case MultiUseItem::kTypeCode: return std::make_unique<MultiUseItem>(line);
    case RepairItem::kTypeCode: return std::make_unique<RepairItem>(line);
    case ControlItem::kTypeCode: return std::make_unique<ControlItem>(line);
    case UtilityItem::kTypeCode: return std::make_unique<UtilityItem>(line);
    case ItemMakerItem::kTypeCode: return std::make_unique<ItemMakerItem>(line);
    case UpgradeItem::kTypeCode: return std::make_unique<UpgradeItem>(line);
    case SkillItem::kTypeCode: return std::make_unique<SkillItem>(line);
    case WarpItem::kTypeCode: return std::make_unique<WarpItem>(line);
    case NestedItem::kTypeCode: return std::make_unique<NestedItem>(line);
    default: return nullptr;
    }
}

int ItemSet::ValidateAll(const VehicleLookup& vehicles, std::ostream& report) const
{
    // Item ids are looked up in the set as it stands now, so files that supply referenced items
    // must be read first.
    return ValidateEach([&](const ItemRecord& record) { return record.Validate(vehicles, *this, report); });
}

} // namespace library
