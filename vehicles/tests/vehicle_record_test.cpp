// Reading the common part and the kinds' own fields at the version gates, records made without a
// line, texts fitted to their fields and lines kept within their limit.
#include "library/record_text.h"
#include "vehicle_test_support.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vehicle_test;
using namespace library;
using namespace vehicles;

namespace {

// A spectator line of `version` up to and including fireHeight; the rest follows.
std::string UpToRadius(int version)
{
    std::string s = "4,v" + std::to_string(version) + ",7,\"n\",\"p\",\"d\",100,200,";
    // From version 31 one more number stands between the weight and the armour, so leaving it out
    // would shift the rest of the line.
    if (version >= 31)
        s += "3,";
    // Six armour entries of four numbers.
    for (int i = 0; i < 24; ++i)
        s += "0,";
    // The 12 lands in fireHeight, where a test can look for it to see that the fields before it
    // were counted correctly.
    return s + "11,12,";
}

// The same up to and including the eighth child vehicle, for versions 11 and later.
std::string UpToChildren(int version)
{
    // The single radius and the four physics numbers suit versions 11 to 33, since version 34
    // reads two radii. The callers use 30 and 31.
    return UpToRadius(version) + "25,  1,2,1,2,  41,42,43,44,  0,  0,0,0,  0,  0,0,0,0,0,0,  0,0,0,0,0,0,0,0,";
}

// The old line of the upgrade table of this kind and version.
std::string OldLine(int kind, int version)
{
    // The file holds its lines in pairs with the old line first, hence the step of 2 below.
    const auto lines = DataLines("upgrade_lines.txt");
    // The comma after the number keeps version 3 from matching "v38". Version 0 stands for a line
    // without a version field; its prefix is just the type code, so the search below must also
    // refuse lines that go on with a 'v'.
    const std::string prefix = std::to_string(kind) + "," + (version ? "v" + std::to_string(version) + "," : "");
    for (size_t i = 0; i < lines.size(); i += 2)
        if (lines[i].rfind(prefix, 0) == 0 && (version || lines[i][prefix.size()] != 'v'))
            return lines[i];
    // CreateRecord makes no record of an empty line, so a missing table entry shows up as a null
    // record in the test that asked for it.
    return {};
}

} // namespace

// Up to version 33 the line has one radius, which becomes the trigger radius, and the physics
// radius is derived from it. The expected pairs fit a difference of 8 with a floor of 1: 20 gives
// 12, while 9, 5 and -2 give 1. The value -1 is the exception and is kept for both. Version 34
// reads the two separately.
TEST(VehicleRecord, OneRadiusStoodForBothBeforeVersion34)
{
    struct Case {
        std::string rest;
        int version;
        int16_t physics;
        int16_t trigger;
    } cases[] = {
        {"20", 33, 12, 20}, {"9", 33, 1, 9},   {"5", 33, 1, 5},
        {"-1", 33, -1, -1}, {"-2", 33, 1, -2}, {"20,30", 34, 20, 30},
    };
    for (const auto& c : cases) {
        auto r = VehicleSet::CreateRecord(UpToRadius(c.version) + c.rest);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->physicsRadius, c.physics) << c.rest;
        EXPECT_EQ(r->triggerRadius, c.trigger) << c.rest;
        EXPECT_EQ(r->fireHeight, 12);
    }
}

// A version 10 line has two physics numbers, here 8 and 9, which are read past, leaving the
// defaults 1, 1, 0, 1. That 41 to 44 still arrive in lowZ and the fields after it shows that
// exactly two were consumed. Version 11 has four and keeps them.
TEST(VehicleRecord, PhysicsFieldsBeforeVersion11AreDropped)
{
    auto old = VehicleSet::CreateRecord(UpToRadius(10) + "25,  8,9,  41,42,43,44");
    EXPECT_EQ((std::array<int16_t, 4>{old->vehiclePhysicsOwned, old->vehiclePhysicsUnowned, old->weaponPhysicsOwned,
                                      old->weaponPhysicsUnowned}),
              (std::array<int16_t, 4>{1, 1, 0, 1}));
    EXPECT_EQ((std::array<int16_t, 4>{old->lowZ, old->highZ, old->pickupItemId, old->controllable}),
              (std::array<int16_t, 4>{41, 42, 43, 44}));
    auto now = VehicleSet::CreateRecord(UpToRadius(11) + "25,  5,6,7,8,  41");
    EXPECT_EQ((std::array<int16_t, 4>{now->vehiclePhysicsOwned, now->vehiclePhysicsUnowned, now->weaponPhysicsOwned,
                                      now->weaponPhysicsUnowned}),
              (std::array<int16_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(now->lowZ, 41);
}

// Versions up to 30 skip 31 numbers after the child vehicles. Skipping too few would put 999 in
// explodeItemId, and skipping too many would pass over the 77 and read 0 from the end of the line.
// In version 31 nothing is skipped, so the first 999 is the field itself.
TEST(VehicleRecord, ThirtyOneValuesAfterTheChildrenUpToVersion30)
{
    std::string dropped;
    for (int i = 0; i < 31; ++i)
        dropped += "999,";
    struct Case {
        int version;
        int16_t explodeItemId;
    } cases[] = {{30, 77}, {31, 999}};
    for (const auto& c : cases) {
        auto r = VehicleSet::CreateRecord(UpToChildren(c.version) + dropped + "77");
        EXPECT_EQ(r->explodeItemId, c.explodeItemId) << c.version;
    }
}

TEST(VehicleRecord, OldLinesOfTheTableKeepTheirDefaults)
{
    // Radar display flags came after the colours.
    auto v51 = VehicleSet::CreateRecord(OldLine(4, 51));
    ASSERT_NE(v51, nullptr);
    EXPECT_EQ(v51->version, 51);
    EXPECT_EQ(v51->friendlyRadarDisplay, 1);
    EXPECT_EQ(v51->enemyRadarDisplay, 1);
    EXPECT_NE(v51->friendlyRadarColor, -1);
    EXPECT_NE(v51->enemyRadarColor, -1);
    // Writing moves the record to the current layout, where the colours have a different place in
    // relation to the display flags. Reading that line back must find the same colour.
    auto written = VehicleSet::CreateRecord(v51->Line());
    EXPECT_EQ(written->Line(), v51->Line());
    EXPECT_EQ(written->friendlyRadarColor, v51->friendlyRadarColor);

    // A car before version 4 had no death sound; before 19 no shadow.
    auto car3 = Parse<CarVehicle>(OldLine(2, 3));
    ASSERT_NE(car3, nullptr);
    EXPECT_EQ(car3->deathSound, (SoundRef{"None", "", 0, 0}));
    auto car18 = Parse<CarVehicle>(OldLine(2, 18));
    ASSERT_NE(car18, nullptr);
    EXPECT_EQ(car18->shadowGraphic, GraphicRef{});
    EXPECT_NE(car18->deathSound.blobName, "None");

    // Names held numbers before version 3.
    auto car2 = Parse<CarVehicle>(OldLine(2, 2));
    // A numeric name turns into three letters and five further characters, "gfx" for graphics and
    // "wav" for sounds.
    ASSERT_NE(car2, nullptr);
    EXPECT_EQ(car2->rollGraphic.graphicName.substr(0, 3), "gfx");
    EXPECT_EQ(car2->rollGraphic.graphicName.size(), 8u);
    EXPECT_EQ(car2->idleSound.soundName.substr(0, 3), "wav");
}

// A closed version gate leaves the member untouched, while an open one assigns whatever the
// exhausted line yields. So densityRadius is 800 in one record and 0 in the other.
TEST(VehicleRecord, FieldsMissingAtTheEndReadAsZeroNotTheirDefault)
{
    // Version 4 has none of these fields: they keep their defaults. Version 53 has them all, and
    // a line that ends early reads them as 0.
    auto old = Parse<ComputerVehicle>("5,v4,7");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->densityRadius, 800);
    EXPECT_EQ(old->takeOwnershipLogic, "1&!1");
    EXPECT_EQ(old->trackingWeightHigh, 100000);
    EXPECT_EQ(old->VehicleRecord::energyMax, -1); // the common part's, which the turret's hides
    EXPECT_EQ(old->ballLowFireAngle1, 45);
    auto cut = Parse<ComputerVehicle>("5,v53,7");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->id, 7);
    EXPECT_EQ(cut->densityRadius, 0);
    EXPECT_EQ(cut->takeOwnershipLogic, "");
    EXPECT_EQ(cut->VehicleRecord::energyMax, 0);
    EXPECT_EQ(cut->chainTurretId, 0);
    EXPECT_EQ(cut->trackingWeightHigh, 0);
    EXPECT_EQ(cut->ballLowFireAngle1, 0);
}

// Uses the defaults of the headers directly, with no line involved. The version is 0 here,
// although writing such a record puts the current version on its line.
TEST(VehicleRecord, RecordsMadeWithoutALineHoldTheDefaults)
{
    ComputerVehicle computer;
    EXPECT_EQ(computer.takeOwnershipLogic, "1&!1");
    EXPECT_EQ(computer.stealOwnershipLogic, "1&!1");
    EXPECT_EQ(computer.densityRadius, 800);
    EXPECT_EQ(computer.chainTurretId, -1);
    EXPECT_EQ(computer.trackingWeightHigh, 100000);
    EXPECT_EQ(computer.version, 0);
    // The last elements are checked because an initializer that names too few values would leave
    // the tail at 0.
    EXPECT_EQ(computer.soccerProximity[15], -1);
    EXPECT_EQ(computer.heldCategoryExtendedLimits[29], -1);
    CarVehicle car;
    EXPECT_EQ(car.terrains[15].rollThrust, -1);
    EXPECT_EQ(car.catchLipPercent, 1000);
    EXPECT_EQ(DependentVehicle().elevationSpeed, 400);
    // Every kind reads back what it wrote.
    for (int kind : kAllKinds) {
        // The comparison is by written line, as the record itself differs after reading: its
        // version is then the current one and no longer 0.
        auto r = MakeDefault(kind);
        const std::string line = r->Line();
        auto again = VehicleSet::CreateRecord(line);
        ASSERT_NE(again, nullptr) << kind;
        EXPECT_EQ(again->TypeCode(), kind);
        EXPECT_EQ(again->Line(), line);
    }
}

// The short line gives four fields after the type code, and whatever is missing at its end reads
// as empty. A path of 40 characters is cut to 31, one less than its width of 32.
TEST(VehicleRecord, NestedVehiclesHaveAShortLine)
{
    struct Case {
        std::string line;
        int32_t version;
        int32_t id;
        std::string name;
        std::string file;
    } cases[] = {
        {"6,v53,9,\"Arena\",\"more\\arena.veh\"", 53, 9, "Arena", "more\\arena.veh"},
        {"6,53,9,\"Arena\",\"a.veh\"", 3, 9, "Arena", "a.veh"}, // the first character is not looked at
        {"6,v12,9,\"Arena\"", 12, 9, "Arena", ""},
        {"6,v53,9,\"A\",\"" + std::string(40, 'f') + "\"", 53, 9, "A", std::string(31, 'f')},
    };
    for (const auto& c : cases) {
        auto r = Parse<NestedVehicle>(c.line);
        ASSERT_NE(r, nullptr) << c.line;
        EXPECT_EQ(r->version, c.version) << c.line;
        EXPECT_EQ(r->id, c.id);
        EXPECT_EQ(r->name, c.name);
        EXPECT_EQ(r->nestedFile, c.file);
        EXPECT_EQ(r->hitPoints, 0);
        EXPECT_EQ(r->energyMax, -1); // the common part keeps its defaults
        // The version written is 53 even where the line read said 12 or 3.
        EXPECT_EQ(r->Line(), "6,v53,9,\"" + c.name + "\",\"" + c.file + "\"");
    }
}

// A text keeps at most one character less than its field's width: 39 of 40, 63 of 64, 255 of 256.
// Double quotes come back as single ones, and a carriage return and a line feed as one space each,
// so "\r\n" gives two.
TEST(VehicleRecord, TextsAreFittedToTheirFields)
{
    ComputerVehicle r;
    r.name = std::string(50, 'n');
    r.positionLogic = "say \"go\"\r\nnow";
    r.eventStrings[1] = std::string(300, 'e');
    r.takeOwnershipLogic = std::string(70, 'l');
    // The title has 8 + 50 = 58 characters and is cut to 39. Its comma survives because titles are
    // quoted on the line, whereas the archive name below ends at its comma.
    r.production[15].title = "a \"b\", c" + std::string(50, 't');
    r.production[0].teamLogic = "x\ny";
    r.baseGraphic.blobName = "arch,ive";
    auto again = Parse<ComputerVehicle>(r.Line());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, std::string(39, 'n'));
    EXPECT_EQ(again->positionLogic, "say 'go'  now");
    EXPECT_EQ(again->eventStrings[1], std::string(255, 'e'));
    EXPECT_EQ(again->eventStrings[2], "");
    EXPECT_EQ(again->takeOwnershipLogic, std::string(63, 'l'));
    EXPECT_EQ(again->production[15].title, ("a 'b', c" + std::string(50, 't')).substr(0, 39));
    EXPECT_EQ(again->production[0].teamLogic, "x y");
    EXPECT_EQ(again->baseGraphic.blobName, "arch");
    // Fitting a text a second time must change nothing, or a file would alter with each save.
    EXPECT_EQ(again->Line(), r.Line());
}

// With every other field at its widest, the description is shortened until the line fits, and the
// fields after it must come through whole.
TEST(VehicleRecord, OnlyTheDescriptionGivesWayToTheLineLimit)
{
    // Every field as wide as it can be written, for the kinds with the longest lines.
    auto widest = [](VehicleRecord& r) {
        // The most negative numbers are the longest to write: 11 characters for 32 bits and 6 for
        // 16.
        r.id = std::numeric_limits<int32_t>::min();
        r.name = std::string(39, 'n');
        r.positionLogic = std::string(63, 'p');
        for (auto& e : r.eventStrings)
            e = std::string(255, 'e');
        r.groundTickGraphic = {std::string(23, 'b'), std::string(23, 'g'), -32768, -32768, 0x00808080, -32768};
        r.firingTickGraphic = r.groundTickGraphic;
        // Through this reference energyMax is the common part's member, also for a turret, whose
        // own one of that name keeps its default.
        r.hitPoints = r.weight = r.energyMax = std::numeric_limits<int32_t>::min();
        r.weaponItemIds.fill(std::numeric_limits<int32_t>::min());
        r.childVehicleIds.fill(std::numeric_limits<int32_t>::min());
        r.heldCategoryLimits.fill(-32768);
        r.heldCategoryExtendedLimits.fill(-32768);
        r.soccerProximity.fill(-32768);
        for (auto& a : r.armor)
            a = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), -32768, -32768};
    };
    ComputerVehicle computer;
    widest(computer);
    // The values fill ProductionEntry by position, so they depend on the order in which its
    // members are declared.
    for (auto& p : computer.production)
        p = {std::string(39, 't'),
             -32768,
             -32768,
             INT32_MIN,
             INT32_MIN,
             -32768,
             INT32_MIN,
             INT32_MIN,
             std::string(63, 's'),
             -32768,
             INT32_MIN,
             std::string(63, 'l'),
             INT32_MIN,
             -32768};
    computer.takeOwnershipLogic = computer.stealOwnershipLogic = std::string(63, 'o');
    computer.baseGraphic = computer.turretGraphic = computer.groundTickGraphic;
    CarVehicle car;
    widest(car);
    for (auto& t : car.terrains)
        t = {-32768, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN};

    for (VehicleRecord* r : std::initializer_list<VehicleRecord*>{&computer, &car}) {
        r->description.clear();
        // The length with an empty description is what the other fields need; the rest of the
        // limit is all that the description can get.
        const size_t fixed = r->Line().size();
        ASSERT_LT(fixed, kMaxRecordLine); // room is left for some description
        // At over 10000 characters the text is meant to overrun the line. The comparison below
        // uses it unfitted, which works as long as the cut falls before the quotes that follow the
        // first 5000 letters.
        r->description = std::string(5000, 'd') + " \"quoted\" " + std::string(5000, 'd');
        const std::string line = r->Line();
        EXPECT_EQ(line.size(), kMaxRecordLine);
        auto again = VehicleSet::CreateRecord(line);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->description, r->description.substr(0, again->description.size()));
        // No character of the limit may be wasted: the description gets exactly the room the fixed
        // part leaves.
        EXPECT_EQ(again->description.size(), kMaxRecordLine - fixed);
        // Nothing after the description was cut.
        again->description.clear();
        r->description.clear();
        EXPECT_EQ(again->Line(), r->Line());
        // The description is no part of the checksum, so equal sums confirm that the remaining
        // fields match.
        EXPECT_EQ(again->Checksum(3), r->Checksum(3));
    }
}

// The archives called "not" are ones a car leaves out: shadow, death sound and tick graphic.
TEST(VehicleRecord, WriteFileNamesNamesEveryArchiveOfTheKind)
{
    CarVehicle car;
    car.rollGraphic.blobName = "r";
    car.stoppedGraphic.blobName = "s";
    car.shadowGraphic.blobName = "not";
    car.rotateSound.blobName = "rot";
    car.deathSound.blobName = "not";
    car.groundTickGraphic.blobName = "not";
    DependentVehicle dependent;
    dependent.emptyGraphic.blobName = "e";
    dependent.elevateSound.blobName = "el";
    ComputerVehicle computer;
    // A name is cut at a comma, since the comma separates the names; "b,x" would otherwise read as
    // two archives.
    computer.baseGraphic.blobName = "b,x";
    computer.turretGraphic.blobName = "t";
    SpectatorVehicle spectator;
    spectator.groundTickGraphic.blobName = "g";
    NestedVehicle nested;
    nested.nestedFile = "sub\\more.veh";
    struct Case {
        const VehicleRecord* record;
        // A car has nine places, six graphics and three sounds, and an unnamed one leaves its
        // comma. So "s" stands sixth and "rot" ninth.
        std::string names;
    } cases[] = {
        {&car, "r,,,,,s,,,rot"}, {&dependent, ",e,,,el"},    {&computer, "b,t"},
        {&spectator, ""},        {&nested, "sub\\more.veh"},
    };
    for (const auto& c : cases) {
        // The old text must vanish, as WriteFileNames replaces the string and does not append to
        // it.
        std::string out = "old text";
        c.record->WriteFileNames(out);
        EXPECT_EQ(out, c.names) << c.record->TypeCode();
    }
}

TEST(VehicleRecord, UnknownTypeCodesMakeNoRecord)
{
    // "20" and "-2" contain the digit of a car, so they would pass if the code were judged by a
    // single character and not as a whole number.
    for (const char* line : {"1,v53,1", "7,v53,1", "0", "", "x", "-2,v53,1", "20,v53,1"})
        EXPECT_EQ(VehicleSet::CreateRecord(line), nullptr) << line;
    // The type code alone is enough for a record; a line that ends there still makes one.
    for (int kind : kAllKinds)
        EXPECT_NE(VehicleSet::CreateRecord(std::to_string(kind)), nullptr) << kind;
}
