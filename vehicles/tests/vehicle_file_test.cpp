/*
 * Runs the general record-file checks of record_family against the vehicle set. The table below
 * tells them the extension, the capacity, how to make a set and how to write an ordinary line, for
 * which a spectator serves.
 */
#include "library/testing/record_family.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"
#include "vehicles/vehicle_set.h"

#include <gtest/gtest.h>

namespace vehicle_file_test {

using record_family::Family;

// Vehicles are held in order of id.
const Family kVehicles{.name = "vehicles",
                       .extension = ".veh",
                       .capacity = vehicles::VehicleSet::kCapacity,
                       .line = record_family::LineOf<SpectatorVehicle>,
                       .make = [] { return std::make_unique<record_family::ProbeOf<vehicles::VehicleSet>>(); },
                       .records = "vehicles",
                       .lines = "vehicle",
                       .kind = "The vehicle file",
                       .keepsSharedIds = false,
                       .sharedIdOrder = {3, 7}};

// The table's own line function makes spectators, so the nested walk is handed a second one for
// lines that name another file.
TEST(VehicleFile, BehavesAsEveryRecordFile)
{
    record_family::CheckCapacity(kVehicles);
    record_family::CheckSharedId(kVehicles);
    record_family::CheckFailures(kVehicles);
    record_family::CheckNestedWalk(kVehicles, record_family::NestedLineOf<NestedVehicle>);
}

} // namespace vehicle_file_test
