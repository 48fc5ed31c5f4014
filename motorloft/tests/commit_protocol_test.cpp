/*
 * Runs the shared record program tests on Motorloft. The traits struct hands the typed suite its
 * fixture, record types, ids, names and actions, all static, so the suite reaches them through the
 * type alone. The ids, names and messages describe the fixture's vehicles and have to change
 * together with them.
 */
#include <gtest/gtest.h>

#include "editorui/testing/record_program_protocol.h"
#include "motorloft_fixture.h"
#include "platform/ui/services/file_path.h"
#include "vehicles/car_vehicle.h"

using namespace vehicles;

namespace motorloft {
namespace {

struct MotorloftProtocol {
    using Fixture = MotorloftTest;
    using Record = VehicleRecord;
    using Kind = CarVehicle;
    static constexpr int kTypeCode = CarVehicle::kTypeCode;
    static constexpr int kFirstId = 1;
    static constexpr int kTakenId = 2;
    static constexpr int kNestedId = 5;
    // The namespace has to be spelled out: the bare name would mean this member itself, inside its
    // own initializer.
    static constexpr int kNestedIdEdit = motorloft::kNestedIdEdit;
    static constexpr int kNestedNameEdit = motorloft::kNestedNameEdit;
    static constexpr int kNestedLastId = 32767;
    static constexpr int kAddNested = motorloft::kAddNested;
    static constexpr int kFreeId = 77;

    static void Start(MotorloftTest& test) { test.StartOnVehicles(); }
    static VehicleTree& Host(CMotorloftView& view) { return *view.Vehicles(); }
    static NestedVehicleSheet* NestedSheet(CMotorloftView& view) { return view.NestedSheet(); }
    static QStringList First() { return kRover; }
    static QStringList Second() { return kScout; }
    static QStringList Nested() { return kExtras; }
    static QStringList SiblingsAfterZapper() { return {"Scout Buggy", "Zapper"}; }
    static QString AddNestedCaption() { return QStringLiteral("Add Nested"); }
    static QString TakenName() { return QStringLiteral("Rover Turret"); }
    static QString TakenIdMessage()
    {
        // Spells out kTakenId and TakenName(), so a change to either has to be made here too.
        return QStringLiteral("The id 2 is already used by the vehicle \"Rover Turret\".\nPlease choose another id.");
    }
    static bool Insert(CMotorloftView& view, const std::string& line)
    {
        return view.InsertRecord(VehicleSet::CreateRecord(line));
    }
    // Each kind from its own first id, the lowest one free; an id above 5100 is replaced too.
    static std::vector<std::pair<std::string, int>> InsertCases()
    {
        // The order matters, as each insert uses up an id: the first line takes 100, so the same
        // line then gets 102. Kind 6 takes 103, which leaves 104 for "Far", while 5100 is still
        // kept as given.
        return {{"2,v53,0,\"New\"", 100},    {"2,v53,0,\"New\"", 102},     {"3,v53,0,\"New\"", 500},
                {"4,v53,0,\"New\"", 6},      {"5,v53,0,\"New\"", 400},     {"6,v53,0,\"New\"", 103},
                {"2,v53,5101,\"Far\"", 104}, {"2,v53,5100,\"Edge\"", 5100}};
    }
    static std::string TakenLine() { return "2,v53,2,\"Twin\""; }
    static std::unique_ptr<VehicleSet> ReadFile(const QString& path)
    {
        return std::make_unique<VehicleSet>(platform::ToFilePath(path));
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Motorloft, RecordProgramProtocolTest, MotorloftProtocol);

} // namespace
} // namespace motorloft
