// Opening a 500-vehicle file in Motorloft against reading it with the library alone (see
// editorui/testing/open_file_bench.h).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "editorui/testing/open_file_bench.h"
#include "motorloft/main_frame.h"
#include "motorloft/motorloft_app.h"
#include "motorloft/motorloft_doc.h"
#include "motorloft/motorloft_resources.h"
#include "motorloft/motorloft_view.h"
#include "vehicles/vehicle_set.h"

using namespace vehicles;

namespace {

using namespace motorloft;

// 500 vehicles of the four kinds with pages, made from the sample file's lines under new ids
// and names.
std::string LargeVehicleFile()
{
    std::ifstream sample(KES_SOURCE_DIR "/samples/kestrion.veh", std::ios::binary);
    std::vector<std::unique_ptr<VehicleRecord>> templates;
    for (std::string line; std::getline(sample, line);) {
        if (auto vehicle = VehicleSet::CreateRecord(line); vehicle && vehicle->TypeCode() != 6)
            templates.push_back(std::move(vehicle));
    }
    VehicleSet set;
    for (int id = 1; id <= VehicleSet::kCapacity; ++id) {
        auto vehicle = VehicleSet::CreateRecord(templates[size_t(id) % templates.size()]->Line());
        vehicle->id = id;
        vehicle->name = "Vehicle " + std::to_string(id * 7919 % 10007);
        set.Add(std::move(vehicle));
    }
    return set.FileText();
}

void BM_OpenFiveHundredVehicles(benchmark::State& state)
{
    BenchOpenFile<CMotorloftApp, CMainFrame, VehicleSet>(state, LargeVehicleFile(), ".veh");
}
BENCHMARK(BM_OpenFiveHundredVehicles)->Unit(benchmark::kMillisecond)->Iterations(20);

const BenchToolkit toolkit("Motorloft", motorloft::InstallResources);

} // namespace
