// Reading and writing a full vehicle file of 500 vehicles, against a baseline that copies the same
// file line by line. The "ratio" counter is vehicle-set time over copy time.
#include "library/testing/file_round_trip.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/vehicle_set.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace vehicles;

namespace {

namespace fs = std::filesystem;

// A file of 500 vehicles, cars the most common, turrets with their production filled in.
fs::path MakeFile(const fs::path& folder)
{
    const int kinds[] = {2, 2, 2, 3, 3, 5, 4};
    VehicleSet set;
    for (int id = 1; id <= VehicleSet::kCapacity; ++id) {
        auto record =
            VehicleSet::CreateRecord(std::to_string(kinds[id % std::size(kinds)]) + ",v53," + std::to_string(id));
        record->name = "Vehicle " + std::to_string(id);
        record->positionLogic = "1&2|3";
        record->description = "A vehicle, with a description of a sentence or two that says what it does.";
        record->eventStrings[0] = "Entered the vehicle";
        record->groundTickGraphic.blobName = "vehicles";
        record->weaponItemIds[0] = 100 + id;
        if (auto* computer = dynamic_cast<ComputerVehicle*>(record.get()))
            for (auto& p : computer->production)
                p.title = "Produce", p.skillLogic = "4&5", p.producedId = 7;
        set.Add(std::move(record));
    }
    fs::path path = folder / "vehicles.veh";
    set.WriteFile(path);
    return path;
}

void BM_VehicleFileReadWrite(benchmark::State& state)
{
    bench_support::TimeFileRoundTrip(state, MakeFile, [](const fs::path& path, const fs::path& written) {
        VehicleSet set(path);
        set.WriteFile(written);
        benchmark::DoNotOptimize(set.Count());
    });
}
BENCHMARK(BM_VehicleFileReadWrite)->Unit(benchmark::kMillisecond);

} // namespace
