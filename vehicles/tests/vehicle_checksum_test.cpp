// Vehicle checksums against blocks built independently, field by field, from the records'
// declared layouts.
#include "library/testing/packed_block.h"
#include "vehicle_test_support.h"

#include <gtest/gtest.h>

using namespace vehicle_test;
using namespace library;
using namespace vehicles;
using packed_test::Packed;
using packed_test::Sum;

namespace {

// Packs the common part, 1440 bytes, with the widths spelled out by hand. A call such as I16
// converts its argument silently, so a member that changes type may still compile here, and it is
// left to the comparison of sums to show it.
Packed CommonBlock(const VehicleRecord& r)
{
    Packed p;
    p.I32(r.id).Str(r.name, 40).Str(r.positionLogic, 64).I32(r.hitPoints).I32(r.weight).I32(r.classId);
    // Six armour entries of 12 bytes make 72.
    for (const auto& a : r.armor)
        p.I32(a.selfIgnoreDamage).I32(a.passIgnoreDamage).I16(a.selfReductionPercent).I16(a.passDamagePercent);
    // A braced list in a range-for needs elements of one type, so widening just one of these
    // members to int32_t breaks the build here instead of narrowing its value unnoticed.
    for (int16_t v : {r.barrelLength, r.fireHeight, r.physicsRadius, r.triggerRadius, r.vehiclePhysicsOwned,
                      r.vehiclePhysicsUnowned, r.weaponPhysicsOwned, r.weaponPhysicsUnowned, r.visualHeight, r.lowZ,
                      r.highZ, r.pickupItemId, r.controllable, r.warpable})
        p.I16(v);
    p.I32(r.energyCostPerTick).I32(r.normalWeight).I32(r.stopWeight).I32(r.radarPrizeDistance);
    p.I16(r.displayHealthMode).I32(r.getInMode).I16(r.explodeItemId).I16(r.dropItemId).I16(r.dropItemQuantity);
    // Six weapon items and then eight child vehicles, 56 bytes in all, unused slots included.
    for (int32_t v : r.weaponItemIds)
        p.I32(v);
    for (int32_t v : r.childVehicleIds)
        p.I32(v);
    p.I16(r.groundTickDistance).I16(r.firingTickDistance).I16(r.groundTickDotFrequency).I16(r.firingTickDotFrequency);
    p.I16(r.groundTickDotSpeed).I16(r.firingTickDotSpeed).I32(r.groundTickDotColor).I32(r.firingTickDotColor);
    p.Graphic(r.groundTickGraphic).Graphic(r.firingTickGraphic).I32(r.energyMax).I32(r.energyRate).I32(r.energyStart);
    p.I32(r.sightDistance).I32(r.sightAngle).I32(r.xRay).I32(r.combatAwarenessTime).I16(r.shareSiblingKills);
    for (int16_t v : {r.ballThrowTime, r.ballFriction1, r.ballFriction2, r.ballSpeed1, r.ballSpeed2,
                      r.ballLowFireAngle1, r.ballLowFireAngle2, r.ballHighFireAngle1, r.ballHighFireAngle2,
                      r.ballThrowKey1, r.ballThrowKey2, r.allowWeaponsWithBall})
        p.I16(v);
    for (int16_t v : r.soccerProximity)
        p.I16(v);
    p.I16(r.soccerCarryRollId).I16(r.soccerCarryArmorId).I16(r.flagCarryRollId).I16(r.flagCarryArmorId);
    p.I16(r.relativeId).I32(r.friendlyRadarDisplay).I32(r.enemyRadarDisplay).I32(r.friendlyRadarColor);
    p.I32(r.enemyRadarColor);
    for (int16_t v : r.heldCategoryLimits)
        p.I16(v);
    for (int16_t v : r.heldCategoryExtendedLimits)
        p.I16(v);
    // An event text fills 256 bytes however short it is, so the three take 768 of the 1440.
    for (const auto& e : r.eventStrings)
        p.Str(e, 256);
    return p;
}

// The car's own block, 1264 bytes, in the order in which CarVehicle declares its members.
Packed CarBlock(const CarVehicle& c)
{
    Packed p;
    // A terrain is 2 + 9 * 4 = 38 bytes, and the 16 of them are 608. rollAllowed stands apart from
    // the loop because it is the one 16-bit member.
    for (const auto& t : c.terrains) {
        p.I16(t.rollAllowed);
        for (int32_t v : {t.rollFriction, t.rollThrust, t.rollRotate, t.rollTopSpeed, t.strafeThrust, t.hyperTopSpeed,
                          t.hyperThrust, t.backwardThrust, t.backwardHyperThrust})
            p.I32(v);
    }
    for (int16_t v :
         {c.bouncePercent, c.mode, c.removeTimerDead, c.removeTimerUnoccupied, c.removeTimerGlobal, c.thrustOffsetX,
          c.thrustOffsetY, c.thrustHeight, c.thrustEffectSpeed, c.smokeCount, c.smokeDelta})
        p.I16(v);
    p.I32(c.hyperEnergyCost);
    for (int16_t v : {c.gravityAcceleration, c.floorBouncePercent, c.thrustWhileFlying, c.rotateWhileFlying,
                      c.catchLipPercent, c.portalGravity, c.thrustDelay, c.thrustOffsetDelay})
        p.I16(v);
    // The shadow graphic here and the death sound below count towards the sum, though
    // WriteFileNames leaves their archives out.
    for (const GraphicRef* g : {&c.rollGraphic, &c.emptyGraphic, &c.brokenGraphic, &c.thrustGraphic, &c.smokeGraphic,
                                &c.stoppedGraphic, &c.shadowGraphic})
        p.Graphic(*g);
    return p.Sound(c.idleSound).Sound(c.thrustSound).Sound(c.rotateSound).Sound(c.deathSound);
}

// Two 32-bit and twelve 16-bit numbers, three graphics of 58 bytes and two sounds of 52 give 8 +
// 24 + 174 + 104 = 310 bytes.
Packed DependentBlock(const DependentVehicle& d)
{
    Packed p;
    p.I32(d.rotateLeft).I32(d.rotateRight);
    for (int16_t v :
         {d.parentRelativeRotation, d.angleStart, d.angleLength, d.centerDeltaX, d.centerDeltaY, d.centerDeltaZ,
          d.sortAdjust, d.disableWhenParentDead, d.disableWhenParentEmpty, d.lowAngle, d.highAngle, d.elevationSpeed})
        p.I16(v);
    p.Graphic(d.occupiedGraphic).Graphic(d.emptyGraphic).Graphic(d.brokenGraphic);
    // The elevate sound closes the block as it closes the class, not ahead of the graphics where
    // the line has it.
    return p.Sound(d.rotateSound).Sound(d.elevateSound);
}

// The turret's block, 3552 bytes: 204 for the numbers and ownership texts, 116 for the two
// graphics and 3232 for the production entries.
Packed ComputerBlock(const ComputerVehicle& c)
{
    Packed p;
    p.I32(c.rotateSpeed).I16(c.angleStart).I16(c.angleLength).I16(c.trackingTime).I16(c.trackingRadius);
    p.I32(c.trackingWeightLow).I32(c.trackingWeightHigh);
    // energyMax and energyRate are the turret's 16-bit members here. The 32-bit ones they hide are
    // packed by CommonBlock, which reaches them through a VehicleRecord reference.
    for (int16_t v : {c.fireRadius,
                      c.repairRate,
                      c.hitPointsToOperate,
                      c.destroyable,
                      c.removeTimerGlobal,
                      c.randomizeAim,
                      c.obeyLineOfSight,
                      c.energyMax,
                      c.energyRate,
                      c.densityRadius,
                      c.densityMaxType,
                      c.densityMaxActive,
                      c.densityMaxInactive,
                      c.maxTypePerPlayer,
                      c.frequencyMaxType,
                      c.frequencyMaxActive,
                      c.frequencyMaxInactive,
                      c.frequencyDensityMaxType,
                      c.frequencyDensityMaxActive,
                      c.frequencyDensityMaxInactive,
                      c.turretGraphicZAdjust})
        p.I16(v);
    p.Str(c.takeOwnershipLogic, 64).Str(c.stealOwnershipLogic, 64).Graphic(c.baseGraphic).Graphic(c.turretGraphic);
    p.I32(c.chainBuildingRequired).I32(c.chainOperationRequired).I16(c.chainTurretId).I16(c.chainRadius);
    p.I16(c.chainCount);
    // An entry is 168 bytes of text and 34 of numbers, 202 together.
    for (const auto& e : c.production) {
        p.Str(e.title, 40).I16(e.producedId).I16(e.quantity).I32(e.forTeam).I32(e.produceTime).I16(e.playerItemId);
        p.I32(e.playerItemAmount).I32(e.cashCost).Str(e.skillLogic, 64).I16(e.teamItemId).I32(e.teamItemAmount);
        p.Str(e.teamLogic, 64).I32(e.teamQueueRequest).I16(e.confirm);
    }
    return p;
}

// Gives the expected blocks of a record, the common one first and then that of its kind. The kinds
// derive from VehicleRecord separately, so at most one cast succeeds; a spectator matches none and
// has the common block alone.
std::vector<Packed> Blocks(const VehicleRecord& r)
{
    std::vector<Packed> blocks{CommonBlock(r)};
    if (auto* c = dynamic_cast<const CarVehicle*>(&r))
        blocks.push_back(CarBlock(*c));
    if (auto* d = dynamic_cast<const DependentVehicle*>(&r))
        blocks.push_back(DependentBlock(*d));
    if (auto* c = dynamic_cast<const ComputerVehicle*>(&r))
        blocks.push_back(ComputerBlock(*c));
    if (auto* n = dynamic_cast<const NestedVehicle*>(&r))
        blocks.push_back(Packed().Str(n->nestedFile, 32));
    return blocks;
}

// Every kind, with distinct values in every field that the upgrade table's lines give them.
std::vector<std::unique_ptr<VehicleRecord>> EveryKind()
{
    // A line that CreateRecord refuses would end up here as a null pointer, so the data file must
    // hold nothing but readable vehicle lines.
    std::vector<std::unique_ptr<VehicleRecord>> records;
    for (const std::string& line : DataLines("every_kind.veh"))
        records.push_back(VehicleSet::CreateRecord(line));
    return records;
}

} // namespace

TEST(VehicleChecksum, AgreesWithBlocksOfTheDeclaredSizes)
{
    // Block sizes by type code, the common block first. They tie the hand-made blocks to fixed
    // totals, so a member left out of a block above shows as a wrong size as well as a wrong sum.
    const std::map<int, std::vector<size_t>> sizes = {
        {2, {1440, 1264}}, {3, {1440, 310}}, {4, {1440}}, {5, {1440, 3552}}, {6, {1440, 32}},
    };
    packed_test::ExpectChecksumsOfBlocks(EveryKind(), Blocks, sizes);
}

// Changes one member at a time and states whether the sum must move. The description and the
// version are in none of the blocks, so editing them must leave it alone.
TEST(VehicleChecksum, EveryBlockFieldCountsButNotTheDescriptionOrVersion)
{
    // A case holds the type code, a label, the change and whether the sum must differ. The
    // static_casts rely on that type code matching the class, as nothing checks them at run time.
    // Several cases pick the first or last member of a block, such as terrains[0] and deathSound
    // for a car, so that both ends are seen to count.
    const std::vector<packed_test::ChecksumChange<VehicleRecord>> cases = {
        {4, "description", [](VehicleRecord& r) { r.description = "other"; }, false},
        {4, "version", [](VehicleRecord& r) { r.version = 2; }, false},
        {4, "id", [](VehicleRecord& r) { r.id += 1; }, true},
        {4, "name", [](VehicleRecord& r) { r.name = "x"; }, true},
        {4, "armour", [](VehicleRecord& r) { r.armor[5].passDamagePercent += 1; }, true},
        {4, "last event text", [](VehicleRecord& r) { r.eventStrings[2] += "!"; }, true},
        {4, "tick graphic hsv", [](VehicleRecord& r) { r.firingTickGraphic.hsv ^= 0x10000; }, true},
        {2, "first terrain", [](VehicleRecord& r) { static_cast<CarVehicle&>(r).terrains[0].rollAllowed += 1; }, true},
        {2, "death sound", [](VehicleRecord& r) { static_cast<CarVehicle&>(r).deathSound.spare += 1; }, true},
        {3, "rotate left", [](VehicleRecord& r) { static_cast<DependentVehicle&>(r).rotateLeft += 1; }, true},
        {3, "elevate sound", [](VehicleRecord& r) { static_cast<DependentVehicle&>(r).elevateSound.blobName = "q"; },
         true},
        {5, "rotate speed", [](VehicleRecord& r) { static_cast<ComputerVehicle&>(r).rotateSpeed += 1; }, true},
        {5, "last production", [](VehicleRecord& r) { static_cast<ComputerVehicle&>(r).production[15].confirm += 1; },
         true},
        {6, "nested file", [](VehicleRecord& r) { static_cast<NestedVehicle&>(r).nestedFile = "b.veh"; }, true},
    };
    packed_test::ExpectChecksumChanges(EveryKind(), cases, VehicleSet::CreateRecord);
}

// Assigning "ab" over a longer title can leave old characters in the string's buffer. The sums
// agree only if nothing beyond the text's present length gets into the block.
TEST(VehicleChecksum, ShortenedTextsCountAsFreshOnes)
{
    ComputerVehicle fresh;
    fresh.production[3].title = "ab";
    ComputerVehicle edited;
    edited.production[3].title = "a much longer title";
    edited.production[3].title = "ab";
    EXPECT_EQ(fresh.Checksum(5), edited.Checksum(5));
}
