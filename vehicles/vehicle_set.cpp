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

const std::string* VehicleFileTraits::NestedFile(const VehicleRecord& record)
{
    return record.TypeCode() == NestedVehicle::kTypeCode ? &static_cast<const NestedVehicle&>(record).nestedFile
                                                         : nullptr;
}

const KindIdRange* VehicleFileTraits::KindIds(const VehicleRecord& record)
{
    return record.TypeCode() == NestedVehicle::kTypeCode ? &kNestedIds : nullptr;
}

VehicleSet::VehicleSet(const fs::path& path, std::ostream& report)
{
    ReadFile(path, report);
}

std::unique_ptr<VehicleRecord> VehicleSet::CreateRecord(std::string_view text)
{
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
    if (newId == oldId)
        return Outcome::kDone;
    Ids::Place(newId, records_, found);
    if (found)
        return Outcome::kIdTaken;
    std::unique_ptr<VehicleRecord> record = std::move(records_[from]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(from));
    record->id = newId;
    const size_t to = Ids::Place(newId, records_, found);
    records_.insert(records_.begin() + static_cast<std::ptrdiff_t>(to), std::move(record));
    return Outcome::kDone;
}

int32_t VehicleSet::Resort()
{
    std::stable_sort(records_.begin(), records_.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    int shared = 0;
    for (size_t i = 1; i < records_.size(); ++i)
        if (records_[i]->id == records_[i - 1]->id)
            ++shared;
    return shared;
}

int VehicleSet::ValidateAll(const ItemSet& items, std::ostream& report) const
{
    return ValidateEach([&](const VehicleRecord& record) { return record.Validate(*this, items, report); });
}

} // namespace vehicles
