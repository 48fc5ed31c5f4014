/*
 * Reads a projectile item from a comma-separated record line, writes it back, and computes its
 * checksum and file names. Reading is positional: version decides which fields a line holds, and
 * one field read too many or too few shifts everything behind it. Writing uses a single layout,
 * the newest one the constructor understands, whatever version was loaded. Each method joins its
 * part to that of UsableItemRecord. A new field needs a place in the constructor under a version
 * test, in AppendLine at the same position, and in Checksum.
 */
#include "library/projectile_item.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

namespace library {

ProjectileItem::ProjectileItem()
{
    // The same default that ReadDamage gives this entry for lines below version 50.
    damageTypes[kEnergyDrain].damageTypeMode = 2;
}

// The base class takes its fields from the line first, so the reads here go on where it stopped.
// The version tests depend on version being set by then.
ProjectileItem::ProjectileItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadCsvInt(line, frictionHoriz);
    ReadCsvInt(line, inheritSpeedPercent);
    if (version >= 25) {
        ReadCsvInt(line, inheritZSpeedPercent);
        ReadCsvInt(line, startHeightAdjust);
    } else {
        // Before version 25 there is one field in this place, which is read and dropped to keep
        // the later fields aligned.
        ReadCsvInt(line);
    }
    ReadCsvInt(line, lowRotationAngle);
    ReadCsvInt(line, highRotationAngle);
    ReadCsvInt(line, lowFireAngle);
    ReadCsvInt(line, highFireAngle);
    ReadCsvInt(line, muzzleVelocity);
    ReadCsvInt(line, gravityAcceleration);
    ReadCsvInt(line, bounceHorizSpeedPercent);
    ReadCsvInt(line, bounceCount);
    ReadCsvInt(line, floorBounceVertSpeedPercent);
    ReadCsvInt(line, floorBounceHorizSpeedPercent);
    ReadCsvInt(line, floorBounceCount);
    ReadCsvInt(line, proximityRadius);
    ReadCsvInt(line, triggerWeight);
    ReadCsvInt(line, aliveTime);
    ReadCsvInt(line, rotationalStartTime);
    ReadCsvInt(line, rotationalEndTime);
    ReadCsvInt(line, rotationalSpeed);
    ReadCsvInt(line, rotationalAcceleration);
    ReadCsvInt(line, inactiveTime);
    // A version 0 line has none of this block and gets the fixed values of the else branch.
    if (version >= 1) {
        ReadCsvInt(line, damageMode);
        // Later additions sit in the middle of the block, so the tests follow the order of the
        // line and not of the versions. A version 40 line holds damageMode, triggerMode and
        // trailDelay in a row, without damageAccessible between them.
        if (version >= 48)
            ReadCsvInt(line, damageAccessible);
        if (version >= 37)
            ReadCsvInt(line, triggerMode);
        ReadCsvInt(line, trailDelay);
        ReadCsvInt(line, recoilRadius);
        ReadCsvInt(line, recoilVehicleForce);
        if (version >= 26)
            ReadCsvInt(line, recoilVehicleVerticalForce);
        ReadCsvInt(line, recoilIgnoreTime);
        ReadCsvInt(line, recoilWeaponForce);
        // A version 42 line has this field but not the two behind it, which is why they have a
        // test of their own.
        if (version >= 42)
            ReadCsvInt(line, recoilWeaponDuration);
        if (version >= 43) {
            ReadCsvInt(line, recoilVehicleAbsolute);
            ReadCsvInt(line, recoilWeaponAbsolute);
        }
    } else {
        damageMode = 0;
        trailDelay = 10;
        recoilRadius = 0;
        recoilVehicleForce = 2000;
        recoilIgnoreTime = 30;
        recoilWeaponForce = 0;
    }
    if (version >= 2)
        ReadCsvInt(line, recoilDirectionalPercent);
    if (version >= 40) {
        ReadCsvInt(line, shakeAmount);
    } else {
        // Older lines carry two fields where shakeAmount now stands; both must be consumed, and
        // shakeAmount is not set from either.
        ReadCsvInt(line);
        ReadCsvInt(line);
    }
    if (version >= 14) {
        ReadCsvInt(line, maxLiveCategory);
        ReadCsvInt(line, maxLivePerPlayer);
        ReadCsvInt(line, maxLivePerTeam);
        ReadCsvInt(line, maxLivePerLevel);
    }
    if (version >= 16) {
        ReadCsvInt(line, antiEffectsRadius);
        ReadCsvInt(line, antiRechargeTime);
        ReadCsvInt(line, antiFireTime);
        ReadCsvInt(line, antiThrustTime);
        ReadCsvInt(line, antiRotateTime);
    }
    // This test comes ahead of the one for version 20 because its fields come first in the line. A
    // version 21 line goes straight from antiRotateTime to preventPointBlank.
    if (version >= 27) {
        ReadCsvInt(line, antiBallPickupTime);
        ReadCsvInt(line, antiBallThrowTime);
    }
    if (version >= 20) {
        // A value of 1 in a version 52 line becomes -1, while in a version 53 line it stays 1.
        // Zero stays zero in both.
        ReadCsvInt(line, preventPointBlank);
        // Older lines only said whether the check was on.
        if (version < 53 && preventPointBlank != 0)
            preventPointBlank = -1;
    }
    if (version >= 23)
        ReadCsvInt(line, explodeItemId);
    if (version >= 36)
        ReadCsvInt(line, repairItemId);
    if (version >= 38) {
        ReadCsvInt(line, radarColor);
        ReadCsvInt(line, radarMode);
        ReadCsvInt(line, damageEventRadius);
        // The one text field in this run of numbers; it is read with the same width that
        // AppendLine and Checksum use.
        damageEventString = ReadTextField(line, kDamageEventStringWidth);
    }
    if (version >= 39)
        ReadCsvInt(line, portalGravity);
    if (version >= 41)
        ReadCsvInt(line, useTeamHsv);
    if (version >= 44)
        ReadCsvInt(line, vehicleGravity);
    // Damage, graphics and sounds close the line in this order in every version, so they need no
    // test here; ReadDamage makes its own.
    ReadDamage(line);
    // The order of the pointers is the order of the fields in the line and must match the end of
    // the argument list in AppendLine.
    for (GraphicRef* g : {&fireGraphic, &projectileGraphic, &shadowGraphic, &trailGraphic, &explosionGraphic})
        ReadItemGraphic(*g, line);
    for (SoundRef* s : {&firingSound, &explosionSound, &bounceSound})
        ReadItemSound(*s, line);
}

// Reads one group per damage type, in array order: three numbers up to version 49, four from
// version 50 on. For the shorter groups the mode is filled in, 2 for the kEnergyDrain entry and 0
// for the others.
void ProjectileItem::ReadDamage(RecordLine& line)
{
    for (size_t i = 0; i < damageTypes.size(); ++i) {
        ProjectileDamage& d = damageTypes[i];
        ReadCsvInt(line, d.blastRadius);
        ReadCsvInt(line, d.innerDamage);
        ReadCsvInt(line, d.outerDamage);
        if (version >= 50)
            ReadCsvInt(line, d.damageTypeMode);
        else
            d.damageTypeMode = i == kEnergyDrain ? 2 : 0;
    }
}

// The base part goes first, as the constructor reads it first. No field depends on version here,
// so an item loaded from an old line is written with the newer fields too, holding whatever values
// the members have.
void ProjectileItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    std::string damageText;
    for (size_t i = 0; i < damageTypes.size(); ++i) {
        const ProjectileDamage& d = damageTypes[i];
        // Only groups after the first start with a comma, because the main format supplies the one
        // before the whole text. Groups 1,2,3,0 and 4,5,6,2 join to "1,2,3,0,4,5,6,2".
        AppendFormat(damageText, i ? ",%d,%d,%d,%d" : "%d,%d,%d,%d",
                     {d.blastRadius, d.innerDamage, d.outerDamage, d.damageTypeMode});
    }
    // Conversions and arguments pair up by position, so a field added to one must be added at the
    // same place in the other. The damage text goes in raw as it already holds finished fields,
    // whereas damageEventString passes through Text with its width and stands in quotes.
    AppendFormat(out,
                 ",    %d,%d,%d,%d,%d,%d, %d,%d,%d,%d,%d, %d,%d,%d,%d,%d,    %d,%d,%d,%d,%d, %d,%d,%d,%d,%d,%d,%d, "
                 "%d,%d,%d, %d,%d,%d,%d,%d,%d,    %d,%d,%d,%d, %d,%d,%d,%d,%d,%d,%d, %d,%d,%d, %d,%d,%d,\"%s\",%d, "
                 "%d,%d,   %s,  %s,%s,%s,%s,%s,  %s,%s,%s",
                 {frictionHoriz,
                  inheritSpeedPercent,
                  inheritZSpeedPercent,
                  startHeightAdjust,
                  lowRotationAngle,
                  highRotationAngle,
                  lowFireAngle,
                  highFireAngle,
                  muzzleVelocity,
                  gravityAcceleration,
                  bounceHorizSpeedPercent,
                  bounceCount,
                  floorBounceVertSpeedPercent,
                  floorBounceHorizSpeedPercent,
                  floorBounceCount,
                  proximityRadius,
                  triggerWeight,
                  aliveTime,
                  rotationalStartTime,
                  rotationalEndTime,
                  rotationalSpeed,
                  rotationalAcceleration,
                  inactiveTime,
                  damageMode,
                  damageAccessible,
                  triggerMode,
                  trailDelay,
                  recoilRadius,
                  recoilVehicleForce,
                  recoilVehicleVerticalForce,
                  recoilIgnoreTime,
                  recoilWeaponForce,
                  recoilWeaponDuration,
                  recoilVehicleAbsolute,
                  recoilWeaponAbsolute,
                  recoilDirectionalPercent,
                  shakeAmount,
                  maxLiveCategory,
                  maxLivePerPlayer,
                  maxLivePerTeam,
                  maxLivePerLevel,
                  antiEffectsRadius,
                  antiRechargeTime,
                  antiFireTime,
                  antiThrustTime,
                  antiRotateTime,
                  antiBallPickupTime,
                  antiBallThrowTime,
                  preventPointBlank,
                  explodeItemId,
                  repairItemId,
                  radarColor,
                  radarMode,
                  damageEventRadius,
                  LineArg::Text(damageEventString, kDamageEventStringWidth),
                  portalGravity,
                  useTeamHsv,
                  vehicleGravity,
                  LineArg::Raw(damageText),
                  fireGraphic,
                  projectileGraphic,
                  shadowGraphic,
                  trailGraphic,
                  explosionGraphic,
                  firingSound,
                  explosionSound,
                  bounceSound});
}

// Adds the graphics and then the sounds after the names of the base class, in the order they have
// in the line.
void ProjectileItem::WriteFileNames(std::string& out) const
{
    UsableItemRecord::WriteFileNames(out);
    for (const GraphicRef* g : {&fireGraphic, &projectileGraphic, &shadowGraphic, &trailGraphic, &explosionGraphic})
        AppendBlobName(out, g->blobName);
    for (const SoundRef* s : {&firingSound, &explosionSound, &bounceSound})
        AppendBlobName(out, s->blobName);
}

// Gathers the fields of this class in one block and combines its checksum with that of the base
// class, both under the same key.
int32_t ProjectileItem::Checksum(uint32_t key) const
{
    RecordBlock block;
    // The block has an order of its own, which is not that of the line: triggerMode stands before
    // damageAccessible here and after it in AppendLine, and portalGravity comes ahead of
    // damageEventRadius. Do not sort one to match the other.
    block.Add(frictionHoriz, inheritSpeedPercent, inheritZSpeedPercent, startHeightAdjust, lowRotationAngle,
              highRotationAngle, lowFireAngle, highFireAngle, muzzleVelocity, gravityAcceleration,
              bounceHorizSpeedPercent, bounceCount, floorBounceVertSpeedPercent, floorBounceHorizSpeedPercent,
              floorBounceCount, proximityRadius, triggerWeight, aliveTime, rotationalStartTime, rotationalEndTime,
              rotationalSpeed, rotationalAcceleration, inactiveTime, damageMode, triggerMode, damageAccessible,
              trailDelay, recoilRadius, recoilVehicleForce, recoilVehicleVerticalForce, recoilIgnoreTime,
              recoilWeaponForce, recoilWeaponDuration, recoilDirectionalPercent, recoilVehicleAbsolute,
              recoilWeaponAbsolute, shakeAmount, maxLiveCategory, maxLivePerPlayer, maxLivePerTeam, maxLivePerLevel,
              antiEffectsRadius, antiRechargeTime, antiFireTime, antiThrustTime, antiRotateTime, antiBallPickupTime,
              antiBallThrowTime, preventPointBlank, explodeItemId, repairItemId, radarColor, radarMode, portalGravity,
              damageEventRadius, useTeamHsv, vehicleGravity,
              RecordBlock::Text{damageEventString, kDamageEventStringWidth});
    // The damage groups go in between the plain fields and the graphics and sounds, with the mode
    // included even when ReadDamage filled it in.
    for (const ProjectileDamage& d : damageTypes)
        block.Add(d.blastRadius, d.innerDamage, d.outerDamage, d.damageTypeMode);
    block.Add(fireGraphic, projectileGraphic, shadowGraphic, trailGraphic, explosionGraphic, firingSound,
              explosionSound, bounceSound);
    return AddChecksums(block.Checksum(key), UsableItemRecord::Checksum(key));
}

} // namespace library
