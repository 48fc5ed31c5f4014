/*
 * Builds vehicle records of the right kind from their lines, keeps them sorted by id, and checks
 * the links between them and to items. The shared file code reaches the vehicle-specific parts
 * through the traits functions, and creation there ends in the same CreateRecord that other
 * callers use. Searches depend on the sorted order, so an id is changed through ChangeId, or
 * edited in place and followed by Resort. Validation reports problems without changing a record.
 */
#include "vehicles/vehicle_set.h"

#include "library/item_set.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"

#include <algorithm>

using namespace library;

namespace vehicles {

namespace fs = std::filesystem;

std::unique_ptr<VehicleRecord> VehicleFileTraits::Create(std::string_view line)
{
    return VehicleSet::CreateRecord(line);
}

// The type code is tested before the cast, which is what makes the cast valid. The pointer leads
// into the record and must not outlive it; null means the record names no file.
const std::string* VehicleFileTraits::NestedFile(const VehicleRecord& record)
{
    return record.TypeCode() == NestedVehicle::kTypeCode ? &static_cast<const NestedVehicle&>(record).nestedFile
                                                         : nullptr;
}

// Null means the kind has no id range of its own, so an id such as -5 is refused for nested
// vehicles alone.
const KindIdRange* VehicleFileTraits::KindIds(const VehicleRecord& record)
{
    return record.TypeCode() == NestedVehicle::kTypeCode ? &kNestedIds : nullptr;
}

// A constructor returns no result, so a caller that must know whether the file could be read
// should start with an empty set and call ReadFile.
VehicleSet::VehicleSet(const fs::path& path, std::ostream& report)
{
    ReadFile(path, report);
}

std::unique_ptr<VehicleRecord> VehicleSet::CreateRecord(std::string_view text)
{
    // Reading the type code also consumes it, so the constructor chosen below starts at the
    // version field.
    RecordLine line(text);
    switch (ReadCsvInt(line)) {
    case CarVehicle::kTypeCode: return std::make_unique<CarVehicle>(line);
    case DependentVehicle::kTypeCode: return std::make_unique<DependentVehicle>(line);
    case SpectatorVehicle::kTypeCode: return std::make_unique<SpectatorVehicle>(line);
    case ComputerVehicle::kTypeCode: return std::make_unique<ComputerVehicle>(line);
    case NestedVehicle::kTypeCode: return std::make_unique<NestedVehicle>(line);
    default: return nullptr;
    }
}

int VehicleSet::CompareVehicleId(int32_t key, const VehicleRecord& record)
{
    // Compared, not subtracted: the difference of two ids can overflow.
    return key < record.id ? -1 : key > record.id ? 1 : 0;
}

VehicleSet::Outcome VehicleSet::ChangeId(int32_t oldId, int32_t newId)
{
    bool found = false;
    const size_t from = Ids::Place(oldId, records_, found);
    if (!found)
        return Outcome::kNoRecord;
    // Must come before the next search, which would find this very record and report its id as
    // taken.
    if (newId == oldId)
        return Outcome::kDone;
    Ids::Place(newId, records_, found);
    if (found)
        return Outcome::kIdTaken;
    // The record is moved out first, because erasing the slot would otherwise delete it.
    std::unique_ptr<VehicleRecord> record = std::move(records_[from]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(from));
    record->id = newId;
    // The place is searched again after the erase, since later records have moved down. With ids
    // 1, 3, 5, 9, changing 3 to 7 leaves 1, 5, 9 and gives place 2; before the erase it would have
    // been 3.
    const size_t to = Ids::Place(newId, records_, found);
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(to), std::move(record));
    return Outcome::kDone;
}

int32_t VehicleSet::Resort()
{
    std::stable_sort(records_.begin(), records_.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    int shared = 0;
    // Equal ids are neighbours after the sort, so one comparison per record is enough. Ids 3, 3,
    // 3, 7, 7 count as 3.
    for (size_t i = 1; i < records_.size(); ++i)
        if (records_[i]->id == records_[i - 1]->id)
            ++shared;
    return shared;
}

int VehicleSet::Validate(const VehicleRecord& record, const ItemSet& items, std::ostream& report) const
{
    int result = 1;
    // Records the failure and carries on, so one call reports every problem it finds.
    auto fail = [&](const char* what, int64_t value) {
        report << "VEH ERROR(" << record.id << "): " << what << "(" << value << ")\n";
        result = 0;
    };
    for (int32_t child : record.childVehicleIds) {
        // Zero and negative entries count as empty slots, so a child with a negative id is not
        // checked.
        if (child <= 0)
            continue;
        const VehicleRecord* found = FindById(child);
        if (!found)
            fail("Missing child vehicle", child);
        else if (found->TypeCode() != DependentVehicle::kTypeCode)
            fail("Child is not dependent type", child);
    }
    // An id above kMaxItemId counts as missing even if the item set holds it.
    auto hasItem = [&](int32_t itemId) {
        return itemId <= VehicleRecord::kMaxItemId && items.FindById(itemId) != nullptr;
    };
    for (int32_t weapon : record.weaponItemIds)
        if (weapon > 0 && !hasItem(weapon))
            fail("Vehicle assigned weapon missing", weapon);
    if (record.pickupItemId > 0 && !hasItem(record.pickupItemId))
        fail("Vehicle pickup item missing", record.pickupItemId);
    const struct {
        int16_t vehicleId;
        const char* what;
    } links[] = {
        {record.soccerCarryRollId, "Vehicle soccer carry roll link missing"},
        {record.soccerCarryArmorId, "Vehicle soccer carry armor link missing"},
        {record.flagCarryRollId, "Vehicle flag carry roll link missing"},
        {record.flagCarryArmorId, "Vehicle flag carry armor link missing"},
    };
    // Just 0 means no link here. Vehicle ids may be negative, so a negative link is looked up too,
    // unlike the child and item ids above. The kind of the vehicle found does not matter.
    for (const auto& link : links)
        if (link.vehicleId != 0 && !FindById(link.vehicleId))
            fail(link.what, link.vehicleId);
    return result;
}

// Child and carry links are looked up in this set, so vehicles from nested files are found just
// after ReadNestedFiles has added them.
int VehicleSet::ValidateAll(const ItemSet& items, std::ostream& report) const
{
    return ValidateEach([&](const VehicleRecord& record) { return Validate(record, items, report); });
}

} // namespace vehicles
