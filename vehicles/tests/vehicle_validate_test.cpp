// Validation of the vehicles and items a vehicle refers to: exact messages, every check run.
#include "library/ammo_item.h"
#include "library/item_set.h"
#include "vehicle_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace vehicle_test;
using namespace library;
using namespace vehicles;

namespace {

// The sets hold one vehicle that may be a child, the dependent 13, and two that may not, the car
// 12 and the spectator 14. The records under test are checked against these sets but never added
// to them.
class VehicleValidate : public ::testing::Test {
protected:
    void SetUp() override
    {
        vehicles.Add(MakeWithId<CarVehicle>(12));
        vehicles.Add(MakeWithId<DependentVehicle>(13));
        vehicles.Add(MakeWithId<SpectatorVehicle>(14));
        // 5100 is held so that the neighbouring 5101 can stand for a weapon that is missing.
        for (int32_t id : {100, 5100}) {
            auto item = std::make_unique<AmmoItem>();
            item->id = id;
            items.Add(std::move(item));
        }
    }

    VehicleSet vehicles;
    ItemSet items;
};

} // namespace

TEST_F(VehicleValidate, EachFailedCheckPrintsOneLine)
{
    using Change = std::function<void(VehicleRecord&)>;
    // An empty report means that the record passes. The cases also fix which values count as
    // unset: children, weapons and pickups of 0 or less are skipped, while the carry links skip
    // only 0, so a soccer armor link of -4 is reported as missing. Links may name a vehicle of any
    // kind, such as spectator 14; children must be dependent.
    struct Case {
        const char* what;
        Change change;
        std::string report;
    } cases[] = {
        {"nothing referred to", [](VehicleRecord&) {}, ""},
        {"dependent child", [](VehicleRecord& r) { r.childVehicleIds[7] = 13; }, ""},
        {"child ids of 0 or less",
         [](VehicleRecord& r) {
             r.childVehicleIds = {0, -3, -12};
         },
         ""},
        {"missing child", [](VehicleRecord& r) { r.childVehicleIds[2] = 99; },
         "VEH ERROR(1): Missing child vehicle(99)\n"},
        {"car child", [](VehicleRecord& r) { r.childVehicleIds[0] = 12; },
         "VEH ERROR(1): Child is not dependent type(12)\n"},
        {"spectator child", [](VehicleRecord& r) { r.childVehicleIds[0] = 14; },
         "VEH ERROR(1): Child is not dependent type(14)\n"},
        {"weapons held",
         [](VehicleRecord& r) {
             r.weaponItemIds = {100, 5100, 0, -7};
         },
         ""},
        {"missing weapon", [](VehicleRecord& r) { r.weaponItemIds[5] = 101; },
         "VEH ERROR(1): Vehicle assigned weapon missing(101)\n"},
        {"weapon beyond the item ids", [](VehicleRecord& r) { r.weaponItemIds[0] = 5101; },
         "VEH ERROR(1): Vehicle assigned weapon missing(5101)\n"},
        {"pickup held", [](VehicleRecord& r) { r.pickupItemId = 100; }, ""},
        {"missing pickup", [](VehicleRecord& r) { r.pickupItemId = 7; },
         "VEH ERROR(1): Vehicle pickup item missing(7)\n"},
        {"negative pickup", [](VehicleRecord& r) { r.pickupItemId = -7; }, ""},
        {"links held", [](VehicleRecord& r) { r.soccerCarryRollId = r.flagCarryArmorId = 14; }, ""},
        {"soccer roll", [](VehicleRecord& r) { r.soccerCarryRollId = 98; },
         "VEH ERROR(1): Vehicle soccer carry roll link missing(98)\n"},
        {"soccer armor", [](VehicleRecord& r) { r.soccerCarryArmorId = -4; },
         "VEH ERROR(1): Vehicle soccer carry armor link missing(-4)\n"},
        {"flag roll", [](VehicleRecord& r) { r.flagCarryRollId = 2; },
         "VEH ERROR(1): Vehicle flag carry roll link missing(2)\n"},
        {"flag armor", [](VehicleRecord& r) { r.flagCarryArmorId = 3; },
         "VEH ERROR(1): Vehicle flag carry armor link missing(3)\n"},
        {"every check, in order",
         [](VehicleRecord& r) {
             // The fields are set in the reverse of the reporting order, which is children,
             // weapons, pickup, then links. The 0 between 101 and 102 is passed over without
             // ending the weapon check.
             r.flagCarryArmorId = 3;
             r.soccerCarryRollId = 98;
             r.pickupItemId = 7;
             r.weaponItemIds = {101, 0, 102};
             r.childVehicleIds = {12, 99};
         },
         "VEH ERROR(1): Child is not dependent type(12)\n"
         "VEH ERROR(1): Missing child vehicle(99)\n"
         "VEH ERROR(1): Vehicle assigned weapon missing(101)\n"
         "VEH ERROR(1): Vehicle assigned weapon missing(102)\n"
         "VEH ERROR(1): Vehicle pickup item missing(7)\n"
         "VEH ERROR(1): Vehicle soccer carry roll link missing(98)\n"
         "VEH ERROR(1): Vehicle flag carry armor link missing(3)\n"},
    };
    for (const auto& c : cases) {
        // The checks cover fields common to all vehicles, so each case must give the same report
        // for every kind.
        for (int kind : kAllKinds) {
            auto record = MakeDefault(kind);
            // The number in brackets after VEH ERROR is this id, the record being checked; the one
            // at the end of the line is the id it refers to.
            record->id = 1;
            c.change(*record);
            // Taken after the change and compared after validation, to show that Validate only
            // reports and does not clear or repair a bad reference.
            const std::string before = record->Line();
            std::ostringstream report;
            EXPECT_EQ(vehicles.Validate(*record, items, report), c.report.empty() ? 1 : 0) << c.what;
            EXPECT_EQ(report.str(), c.report) << c.what;
            EXPECT_EQ(record->Line(), before) << c.what;
        }
    }
}

TEST_F(VehicleValidate, ValidateAllRunsEveryRecord)
{
    std::ostringstream clean;
    EXPECT_EQ(vehicles.ValidateAll(items, clean), 1);
    EXPECT_EQ(clean.str(), "");

    // Positions follow the ids 12, 13, 14, so 0 is the car and 2 the spectator. Vehicle 14 exists
    // but is not dependent, and no item 9 is held.
    vehicles.At(0)->childVehicleIds[0] = 14; // the car
    vehicles.At(2)->pickupItemId = 9;        // the spectator
    std::ostringstream report;
    // One failing record makes the result 0, but the later ones are still checked: the report has
    // a line for 12 and one for 14.
    EXPECT_EQ(vehicles.ValidateAll(items, report), 0);
    EXPECT_EQ(report.str(),
              "VEH ERROR(12): Child is not dependent type(14)\n"
              "VEH ERROR(14): Vehicle pickup item missing(9)\n");

    // Without a stream the lines go to the message sink, as every reader's do.
    std::vector<std::string> sunk;
    // The sink refers to the local list, so the previous one must be back before the test ends.
    // The check in between is non-fatal for that reason: a fatal one would return early and leave
    // the sink in place.
    MessageSink previous = SetMessageSink([&](const char* text) {
        sunk.emplace_back(text);
        return 0;
    });
    EXPECT_EQ(vehicles.ValidateAll(items), 0);
    SetMessageSink(previous);
    // The sink gets one call for each line, without the newline that the stream version writes.
    EXPECT_EQ(sunk,
              (std::vector<std::string>{"VEH ERROR(12): Child is not dependent type(14)",
                                        "VEH ERROR(14): Vehicle pickup item missing(9)"}));
}

TEST_F(VehicleValidate, ItemValidatorsAskTheVehicleSet)
{
    // Asks through the base interface, so the call goes the way it does for code that knows only
    // VehicleLookup.
    const VehicleLookup& lookup = vehicles;
    EXPECT_TRUE(lookup.HasVehicle(13));
    EXPECT_FALSE(lookup.HasVehicle(15));
    EXPECT_FALSE(VehicleSet().HasVehicle(0));
}
