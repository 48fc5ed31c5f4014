/*
 * Supplies the vehicle tests with records, either built directly, by type code or by C++ type, or
 * parsed from a line through VehicleSet::CreateRecord. Each helper passes ownership to its caller.
 */
#pragma once
// Shared by the vehicle tests: records of every kind made without a line, and the data files.
#include "library/testing/data_lines.h"
#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"
#include "vehicles/vehicle_set.h"

#include <memory>
#include <string>
#include <vector>

namespace vehicle_test {

// Keep in step with the switch in MakeDefault: a code without a case there yields null, and the
// validation test dereferences the result.
inline constexpr int kAllKinds[] = {2, 3, 4, 5, 6};

inline std::unique_ptr<vehicles::VehicleRecord> MakeDefault(int code)
{
    switch (code) {
    case 2: return std::make_unique<vehicles::CarVehicle>();
    case 3: return std::make_unique<vehicles::DependentVehicle>();
    case 4: return std::make_unique<vehicles::SpectatorVehicle>();
    case 5: return std::make_unique<vehicles::ComputerVehicle>();
    case 6: return std::make_unique<vehicles::NestedVehicle>();
    default: return nullptr;
    }
}

template <class Kind>
std::unique_ptr<Kind> MakeWithId(int32_t id, const std::string& name = "")
{
    auto record = std::make_unique<Kind>();
    record->id = id;
    record->name = name;
    return record;
}

using record_test::DataLines;

template <class Kind>
std::unique_ptr<Kind> Parse(const std::string& line)
{
    auto record = vehicles::VehicleSet::CreateRecord(line);
    // Casting a null pointer gives null, so an unreadable line and a record of another kind both
    // end in nullptr.
    auto* kind = dynamic_cast<Kind*>(record.get());
    if (!kind)
        return nullptr;
    // Ownership moves to the typed pointer; without the release both pointers would delete the
    // record.
    record.release();
    return std::unique_ptr<Kind>(kind);
}

} // namespace vehicle_test
