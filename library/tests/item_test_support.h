#pragma once
// Shared by the item tests: records of every kind made without a line, a vehicle set stand-in,
// and the data files.
#include "library/testing/data_lines.h"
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
#include "library/upgrade_item.h"
#include "library/utility_item.h"
#include "library/vehicle_lookup.h"
#include "library/vehicle_maker_item.h"
#include "library/warp_item.h"
#include "platform/core/text_file.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace item_test {

inline std::unique_ptr<library::ItemRecord> MakeDefault(int code)
{
    switch (code) {
    case 1: return std::make_unique<library::CashItem>();
    case 4: return std::make_unique<library::AmmoItem>();
    case 6: return std::make_unique<library::ProjectileItem>();
    case 7: return std::make_unique<library::VehicleMakerItem>();
    case 8: return std::make_unique<library::MultiUseItem>();
    case 11: return std::make_unique<library::RepairItem>();
    case 12: return std::make_unique<library::ControlItem>();
    case 13: return std::make_unique<library::UtilityItem>();
    case 14: return std::make_unique<library::ItemMakerItem>();
    case 15: return std::make_unique<library::UpgradeItem>();
    case 16: return std::make_unique<library::SkillItem>();
    case 17: return std::make_unique<library::WarpItem>();
    case 18: return std::make_unique<library::NestedItem>();
    default: return nullptr;
    }
}

// Must list the same thirteen codes as the switch in MakeDefault; a code added only here would
// give a loop over this list a null record.
inline constexpr int kAllKinds[] = {1, 4, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};

class Vehicles : public library::VehicleLookup {
public:
    explicit Vehicles(std::set<int32_t> ids = {}) : ids_(std::move(ids)) {}
    bool HasVehicle(int32_t id) const override { return ids_.count(id) != 0; }

private:
    std::set<int32_t> ids_;
};

using record_test::DataLines;

// Gives null both when no record was made and when it is of another class, since dynamic_cast
// yields null for either.
template <class Kind>
std::unique_ptr<Kind> Parse(const std::string& line)
{
    auto record = library::ItemSet::CreateRecord(line);
    auto* kind = dynamic_cast<Kind*>(record.get());
    if (!kind)
        return nullptr;
    // Let go only once the cast has succeeded: on a mismatch `record` still frees the object, and
    // without this two owners would delete it.
    record.release();
    return std::unique_ptr<Kind>(kind);
}

} // namespace item_test
