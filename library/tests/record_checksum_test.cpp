// Item and skill checksums against blocks built independently, field by field, from the records'
// declared layouts.
#include "item_test_support.h"
#include "library/record_block.h"
#include "library/skill_set.h"
#include "library/testing/packed_block.h"

#include <gtest/gtest.h>

using namespace item_test;
using namespace library;
using packed_test::Packed;
using packed_test::Sum;

namespace {

// Builds the block that every item has. Fields go in by block order, since the checksum depends on
// the order of the bytes. The sizes give the 228 of the table below: 124 up to skillLogic, 12 for
// the next three numbers, 8 for four I16, 18 up to the bounty points, 8 for the last four I16 and
// 58 for the icon.
Packed CommonBlock(const ItemRecord& r)
{
    Packed p;
    p.I32(r.id).Str(r.name, 32).Str(r.category, 24).Str(r.skillLogic, 64).I32(r.weight).I32(r.buyPrice);
    p.I32(r.probability).I16(r.droppable).I16(r.keyPreference).I16(r.recommended).I16(r.maxAllowed);
    p.I16(r.pickupMode).I32(r.sellPrice).I32(r.expireTimer).I32(r.radarColor).I32(r.prizeBountyPoints);
    p.I16(r.relativeId).I16(r.heldCategoryType).I16(r.pruneDropPercent).I16(r.pruneOdds).Graphic(r.icon);
    return p;
}

// Builds the 274 bytes that usable items add to the common block: 10 for the ammo and required
// item fields, 64 for the energy costs, 56 for the delays and routing, 10 from recoil on, 58 + 52
// + 4 for the prefire fields and 20 for the rest.
Packed UsableBlock(const UsableItemRecord& u)
{
    Packed p;
    p.I16(u.useAmmoId).I16(u.ammoUsedPerShot).I16(u.ammoCapacity).I16(u.requiredItemId).I16(u.requiredItemAmount);
    for (int32_t e : u.energyCosts)
        p.I32(e);
    // The loop variable sets the width written, so a list may hold only neighbouring fields of one
    // width. Swapping two of them keeps the block size and changes only the bytes, so a size check
    // won't show it.
    for (int32_t v : {u.secondShotEnergy, u.secondShotTimeout, u.fireDelay, u.fireDelayOther, u.maxFireDelay,
                      u.entryFireDelay, u.reloadDelayNormal, u.reloadDelayPartial, u.reloadDelayAsync,
                      u.reloadDelayAsyncPartial, u.routeRange, u.routeRotationalRange, u.routeFriendly, u.routeSpare})
        p.I32(v);
    p.I16(u.recoil).I16(u.verticalRecoil).I16(u.prefireDelay).I16(u.reliability).I16(u.reliabilityFireDelay);
    p.Graphic(u.prefireGraphic).Sound(u.prefireSound).I16(u.movementCancelsPrefire).I16(u.notifyOthersOfPrefire);
    p.I32(u.cashCost).I16(u.useWhileCarryingBall).I16(u.useWhileCarryingFlag).I32(u.soccerThrowMode);
    p.I16(u.soccerBallFriction).I16(u.soccerBallSpeed).I16(u.soccerLowFireAngle).I16(u.soccerHighFireAngle);
    return p;
}

// Builds the 790 bytes of a projectile: 60 for the two lists of motion and timing fields, 56 for
// the 28 I16 fields, 12 and 132 for the two lines after them, 6 damage types of 14 bytes, 5
// graphics of 58 and 3 sounds of 52.
Packed ProjectileBlock(const ProjectileItem& r)
{
    Packed p;
    for (int16_t v : {r.frictionHoriz, r.inheritSpeedPercent, r.inheritZSpeedPercent, r.startHeightAdjust,
                      r.lowRotationAngle, r.highRotationAngle, r.lowFireAngle, r.highFireAngle, r.muzzleVelocity,
                      r.gravityAcceleration, r.bounceHorizSpeedPercent, r.bounceCount, r.floorBounceVertSpeedPercent,
                      r.floorBounceHorizSpeedPercent, r.floorBounceCount, r.proximityRadius})
        p.I16(v);
    for (int32_t v : {r.triggerWeight, r.aliveTime, r.rotationalStartTime, r.rotationalEndTime, r.rotationalSpeed,
                      r.rotationalAcceleration, r.inactiveTime})
        p.I32(v);
    for (int16_t v : {r.damageMode,
                      r.triggerMode,
                      r.damageAccessible,
                      r.trailDelay,
                      r.recoilRadius,
                      r.recoilVehicleForce,
                      r.recoilVehicleVerticalForce,
                      r.recoilIgnoreTime,
                      r.recoilWeaponForce,
                      r.recoilWeaponDuration,
                      r.recoilDirectionalPercent,
                      r.recoilVehicleAbsolute,
                      r.recoilWeaponAbsolute,
                      r.shakeAmount,
                      r.maxLiveCategory,
                      r.maxLivePerPlayer,
                      r.maxLivePerTeam,
                      r.maxLivePerLevel,
                      r.antiEffectsRadius,
                      r.antiRechargeTime,
                      r.antiFireTime,
                      r.antiThrustTime,
                      r.antiRotateTime,
                      r.antiBallPickupTime,
                      r.antiBallThrowTime,
                      r.preventPointBlank,
                      r.explodeItemId,
                      r.repairItemId})
        p.I16(v);
    p.I32(r.radarColor).I16(r.radarMode).I16(r.portalGravity).I16(r.damageEventRadius).I16(r.useTeamHsv);
    p.I32(r.vehicleGravity).Str(r.damageEventString, 128);
    for (const auto& d : r.damageTypes)
        p.I16(d.blastRadius).I32(d.innerDamage).I32(d.outerDamage).I32(d.damageTypeMode);
    // The list holds pointers because an initializer list of GraphicRef values would copy each
    // one.
    for (const GraphicRef* g :
         {&r.fireGraphic, &r.projectileGraphic, &r.shadowGraphic, &r.trailGraphic, &r.explosionGraphic})
        p.Graphic(*g);
    return p.Sound(r.firingSound).Sound(r.explosionSound).Sound(r.bounceSound);
}

// Builds the 284 bytes of a utility item: 12 for the slot and energy fields, 40 for twenty I16, 24
// for six I32, 52 for the sound, 6 armor entries of 6 bytes and 30 spare pairs of 4.
Packed UtilityBlock(const UtilityItem& r)
{
    Packed p;
    p.I16(r.maxSlottedCategory).I16(r.maxSlotted).I32(r.extraCapacity).I32(r.rechargeRate);
    for (int16_t v : {r.stealthDistance,
                      r.cloakDistance,
                      r.antiStealthDistance,
                      r.antiCloakDistance,
                      r.antiWarpDistance,
                      r.stealthDisableTime,
                      r.cloakDisableTime,
                      r.topSpeedPercent,
                      r.hyperTopSpeedPercent,
                      r.thrustPercent,
                      r.rotatePercent,
                      r.soccerThrowTimerPercent,
                      r.soccerCatchRadiusPercent,
                      r.losDistance,
                      r.losAngle,
                      r.losXRay,
                      r.losDistancePercent,
                      r.losAnglePercent,
                      r.combatAwarenessAdjust,
                      r.radarPrizeDistanceAdjust})
        p.I16(v);
    for (int32_t v : {r.normalWeightAdjust, r.stopWeightAdjust, r.strafeThrustAdjust, r.forwardThrustAdjust,
                      r.reverseThrustAdjust, r.startMode})
        p.I32(v);
    p.Sound(r.activateSound);
    for (const auto& a : r.armor)
        p.I32(a.ignoreDamage).I16(a.percent);
    // Both halves of a pair go in before the next pair; writing all first values and then all
    // second ones would give the same size but other bytes.
    for (const auto& s : r.spareValues)
        p.I16(s.first).I16(s.second);
    return p;
}

// The record's blocks, base class first.
std::vector<Packed> Blocks(const ItemRecord& r)
{
    std::vector<Packed> blocks{CommonBlock(r)};
    // These are separate tests rather than an else chain, because one record can match several: a
    // projectile passes here and again at ProjectileItem, which gives its three blocks. The usable
    // block has to be pushed before those of the classes built on it.
    if (auto* u = dynamic_cast<const UsableItemRecord*>(&r))
        blocks.push_back(UsableBlock(*u));
    // A nested item has no usable block, so its list is the common block and these 32 bytes.
    if (auto* n = dynamic_cast<const NestedItem*>(&r))
        blocks.push_back(Packed().Str(n->nestedFile, 32));
    if (auto* c = dynamic_cast<const ControlItem*>(&r))
        blocks.push_back(
            Packed().I32(c->controlDistance).I32(c->controlTime).Graphic(c->effectGraphic).Sound(c->fireSound));
    if (auto* p = dynamic_cast<const RepairItem*>(&r)) {
        // 22 bytes of numbers, a graphic and a sound make 132. The warp block below has the same
        // size with the fields in another order, so the size doesn't tell the two apart.
        Packed b;
        b.I16(p->repairType).I32(p->repairAmount).I32(p->repairPercentage).I16(p->killPotential);
        b.I32(p->repairDistance).I32(p->repairTime).I16(p->repairSelf).Graphic(p->repairGraphic).Sound(p->repairSound);
        blocks.push_back(b);
    }
    if (auto* w = dynamic_cast<const WarpItem*>(&r)) {
        Packed b;
        b.I16(w->warpMode).I16(w->warpGroup).I16(w->inheritTargetSpeed).I16(w->areaEffectRadius).I16(w->accuracyRadius);
        b.I32(w->portalTime).I32(w->allowSummonBallCarrier).I32(w->allowSummonFlagCarrier);
        blocks.push_back(b.Graphic(w->warpGraphic).Sound(w->warpSound));
    }
    if (auto* m = dynamic_cast<const MultiUseItem*>(&r)) {
        Packed b;
        b.Sound(m->firingSound);
        // Each child takes 14 bytes, five I16 and one I32. With the sound in front, 52 + 33 * 14 =
        // 514.
        for (const auto& c : m->children)
            b.I16(c.childItemId).I16(c.deltaX).I16(c.deltaY).I16(c.deltaZ).I16(c.deltaAngle).I32(c.linkMode);
        blocks.push_back(b);
    }
    if (auto* p = dynamic_cast<const ProjectileItem*>(&r))
        blocks.push_back(ProjectileBlock(*p));
    if (auto* u = dynamic_cast<const UtilityItem*>(&r))
        blocks.push_back(UtilityBlock(*u));
    return blocks;
}

// Parses the data file anew on each call and hands the records to the caller, so a test may change
// or move them without touching another test.
std::vector<std::unique_ptr<ItemRecord>> EveryKind()
{
    std::vector<std::unique_ptr<ItemRecord>> records;
    for (const std::string& line : DataLines("every_kind.itm"))
        records.push_back(ItemSet::CreateRecord(line));
    return records;
}

} // namespace

TEST(ItemChecksum, AgreesWithBlocksOfTheDeclaredSizes)
{
    // Block sizes by item kind, in the order Blocks returns them. Kind 6 has the common, the
    // usable and the projectile block; kind 13 goes straight from the common block to the utility
    // block. A field added to a record's block changes a number here as well as the builder above.
    const std::map<int, std::vector<size_t>> sizes = {
        {1, {228}},
        {4, {228}},
        {6, {228, 274, 790}},
        {7, {228, 274}},
        {8, {228, 274, 514}},
        {11, {228, 274, 132}},
        {12, {228, 274, 118}},
        {13, {228, 284}},
        {14, {228, 274}},
        {15, {228}},
        {16, {228}},
        {17, {228, 274, 132}},
        {18, {228, 32}},
    };
    packed_test::ExpectChecksumsOfBlocks(EveryKind(), Blocks, sizes);
}

TEST(ItemChecksum, EveryBlockFieldCountsButNotTheDescriptionOrVersion)
{
    // The last member says whether the change must alter the checksum. The false rows change
    // fields that no builder above writes: description, version, vehicleId and cash. Several true
    // rows pick the end of a block, such as children[32] and spareValues[29], so a block cut short
    // shows up. The number has to name a kind whose class fits the static_cast in its row, since
    // that cast isn't checked at run time.
    const std::vector<packed_test::ChecksumChange<ItemRecord>> cases = {
        {4, "description", [](ItemRecord& r) { r.description += " more"; }, false},
        {4, "version", [](ItemRecord& r) { r.version = 3; }, false},
        {4, "id", [](ItemRecord& r) { r.id += 1; }, true},
        {4, "name", [](ItemRecord& r) { r.name += "x"; }, true},
        {4, "icon animation", [](ItemRecord& r) { r.icon.animationTime += 1; }, true},
        {4, "icon archive", [](ItemRecord& r) { r.icon.blobName = "other"; }, true},
        {18, "nested file", [](ItemRecord& r) { static_cast<NestedItem&>(r).nestedFile = "b.itm"; }, true},
        {7, "use ammo", [](ItemRecord& r) { static_cast<UsableItemRecord&>(r).useAmmoId += 1; }, true},
        {7, "soccer angle", [](ItemRecord& r) { static_cast<UsableItemRecord&>(r).soccerHighFireAngle += 1; }, true},
        {7, "vehicle id (not covered)", [](ItemRecord& r) { static_cast<VehicleMakerItem&>(r).vehicleId += 1; }, false},
        {12, "fire sound", [](ItemRecord& r) { static_cast<ControlItem&>(r).fireSound.simultaneous += 1; }, true},
        {11, "repair type", [](ItemRecord& r) { static_cast<RepairItem&>(r).repairType += 1; }, true},
        {17, "warp sound", [](ItemRecord& r) { static_cast<WarpItem&>(r).warpSound.spare += 1; }, true},
        {8, "last child", [](ItemRecord& r) { static_cast<MultiUseItem&>(r).children[32].linkMode = 7; }, true},
        {6, "bounce sound", [](ItemRecord& r) { static_cast<ProjectileItem&>(r).bounceSound.soundName = "z"; }, true},
        {6, "damage event", [](ItemRecord& r) { static_cast<ProjectileItem&>(r).damageEventString = "zz"; }, true},
        {13, "last spare", [](ItemRecord& r) { static_cast<UtilityItem&>(r).spareValues[29].second += 1; }, true},
        {1, "cash (not covered)", [](ItemRecord& r) { static_cast<CashItem&>(r).cash += 1; }, false},
    };
    packed_test::ExpectChecksumChanges(EveryKind(), cases, ItemSet::CreateRecord);
}

TEST(ItemChecksum, ShortenedTextsCountAsFreshOnes)
{
    // A text stored over a longer one leaves nothing of the longer one in the block.
    AmmoItem fresh;
    fresh.name = "ab";
    AmmoItem edited;
    edited.name = "a much longer name";
    // Overwrites 18 characters with 2. The name has 32 bytes in the block, so a remainder behind
    // "ab" would change the checksum.
    edited.name = "ab";
    EXPECT_EQ(fresh.Checksum(5), edited.Checksum(5));
    // A text is counted as the line holds it.
    AmmoItem quoted;
    quoted.name = "say \"hi\"";
    AmmoItem single;
    single.name = "say 'hi'";
    // The sums agree because double quotes inside a text count as single ones.
    EXPECT_EQ(quoted.Checksum(5), single.Checksum(5));
}

TEST(ItemChecksum, SetSumsItsRecords)
{
    ItemSet empty;
    EXPECT_EQ(empty.Checksum(123), 0);
    ItemSet set;
    std::vector<int32_t> parts;
    for (auto& r : EveryKind()) {
        // The checksum is taken before the move, as r is null afterwards. The sum also relies on
        // the set keeping each record: one that Add turned away would be in parts but not in the
        // set.
        parts.push_back(r->Checksum(123));
        set.Add(std::move(r));
    }
    EXPECT_EQ(set.Checksum(123), Sum(parts));
}

TEST(SkillChecksum, AgreesWithTheDeclaredBlock)
{
    SkillSet set(std::string(KES_TEST_DATA) + "/skills_v6.rpg");
    // Without this an empty or unread file would skip the loop and the test would pass having
    // compared nothing. Several records are also needed for the sum at the end to mean more than a
    // single checksum.
    ASSERT_GT(set.Count(), 2u);
    std::vector<int32_t> parts;
    for (int32_t i = 0; i < set.Count(); ++i) {
        const SkillRecord& s = *set.At(i);
        Packed p;
        p.I32(s.id).I32(s.price).Str(s.name, 32).Str(s.category, 24).Str(s.logic, 128).I16(s.defaultVehicleId);
        p.I32(s.resetSkills).I16(s.resetInventory);
        for (int16_t v : s.inventoryItemIds)
            p.I16(v);
        for (int16_t v : s.inventoryQuantities)
            p.I16(v);
        p.I32(s.cashAdjustment).Graphic(s.thumbnail);
        // 194 bytes up to defaultVehicleId, 6 for the two resets, 64 for the two inventory lists,
        // 4 for the cash and 58 for the thumbnail. A wrong size here points to the layout, a wrong
        // checksum below to a value or to the order.
        EXPECT_EQ(p.Size(), 326u);
        EXPECT_EQ(s.Checksum(0xABCD0123u), p.Crc(0xABCD0123u)) << s.id;
        parts.push_back(s.Checksum(9));

        // The changes go to a copy, so the set still holds the records as read when its own
        // checksum is compared after the loop.
        SkillRecord changed = s;
        changed.description = "other";
        changed.version = 1;
        EXPECT_EQ(changed.Checksum(9), s.Checksum(9));
        // The copy still has its other description and version, which were just shown not to
        // count, so the difference comes from this one bit.
        changed.thumbnail.hsv ^= 1;
        EXPECT_NE(changed.Checksum(9), s.Checksum(9));
    }
    EXPECT_EQ(set.Checksum(9), Sum(parts));
    // A set without records sums to 0 whatever the argument.
    EXPECT_EQ(SkillSet().Checksum(9), 0);
}
