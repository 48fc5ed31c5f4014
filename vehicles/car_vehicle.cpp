/*
 * Reads a car's part of a vehicle line, writes it back and adds it to the record's checksum. In
 * each of these the base record handles its own part through the same-named step, and this code
 * adds the car fields: terrains first, then plain numbers, then graphics and sounds. Reading
 * depends on the line's version, while writing and the checksum use the full set of fields
 * whatever the version, so a new field needs a place in all three.
 */
#include "vehicles/car_vehicle.h"

#include "library/line_format.h"
#include "library/record_block.h"

using namespace library;

namespace vehicles {

// The base constructor runs first and takes its fields off the line, so the reads here start where
// it stopped. Values are taken by position: a read that is skipped or moved shifts every later
// field.
CarVehicle::CarVehicle(RecordLine& line) : VehicleRecord(line)
{
    for (CarTerrain& t : terrains) {
        ReadCsvInt(line, t.rollAllowed);
        ReadCsvInt(line, t.rollFriction);
        ReadCsvInt(line, t.rollThrust);
        ReadCsvInt(line, t.rollRotate);
        ReadCsvInt(line, t.rollTopSpeed);
        // The version decides how many numbers each terrain has: 5 below version 4, then 6, 8 from
        // version 16 and 10 from version 32.
        if (version >= 4)
            ReadCsvInt(line, t.strafeThrust);
        if (version >= 16) {
            ReadCsvInt(line, t.hyperTopSpeed);
            ReadCsvInt(line, t.hyperThrust);
        }
        if (version >= 32) {
            ReadCsvInt(line, t.backwardThrust);
            ReadCsvInt(line, t.backwardHyperThrust);
        }
    }
    ReadCsvInt(line, bouncePercent);
    ReadCsvInt(line, mode);
    if (version >= 2) {
        ReadCsvInt(line, removeTimerDead);
        ReadCsvInt(line, removeTimerUnoccupied);
        ReadCsvInt(line, removeTimerGlobal);
    }
    if (version >= 5) {
        ReadCsvInt(line, thrustOffsetX);
        ReadCsvInt(line, thrustOffsetY);
        ReadCsvInt(line, thrustHeight);
    }
    // The checks follow the order of fields in the line, not the order of versions, so this later
    // field sits between two groups that version 5 already has.
    if (version >= 43)
        ReadCsvInt(line, thrustEffectSpeed);
    if (version >= 5) {
        ReadCsvInt(line, smokeCount);
        ReadCsvInt(line, smokeDelta);
    }
    if (version >= 16)
        ReadCsvInt(line, hyperEnergyCost);
    if (version >= 18) {
        ReadCsvInt(line, gravityAcceleration);
        ReadCsvInt(line, floorBouncePercent);
    }
    if (version >= 20) {
        ReadCsvInt(line, thrustWhileFlying);
        ReadCsvInt(line, rotateWhileFlying);
    }
    if (version >= 28)
        ReadCsvInt(line, catchLipPercent);
    if (version >= 40)
        ReadCsvInt(line, portalGravity);
    if (version >= 41) {
        ReadCsvInt(line, thrustDelay);
        ReadCsvInt(line, thrustOffsetDelay);
    }
    for (GraphicRef* g : {&rollGraphic, &emptyGraphic, &brokenGraphic, &thrustGraphic, &smokeGraphic, &stoppedGraphic})
        ReadGraphic(*g, line);
    // Version 18 has no shadow graphic, version 25 has one without an animation time, and version
    // 30 has the full form.
    if (version >= 19)
        ReadGraphicRef(shadowGraphic, line, version >= 30 ? GraphicRefForm::kFull : GraphicRefForm::kNoAnimationTime);
    for (SoundRef* s : {&idleSound, &thrustSound, &rotateSound})
        ReadSound(*s, line);
    if (version >= 4)
        ReadSoundRef(deathSound, line);
    else
        deathSound.blobName = "None";
}

// Writes the layout the constructor reads at version 43 and above, with no regard to the version
// the record was read from.
void CarVehicle::AppendLine(std::string& out) const
{
    VehicleRecord::AppendLine(out);
    out += ",    ";
    for (size_t i = 0; i < terrains.size(); ++i) {
        const CarTerrain& t = terrains[i];
        // The separator before the first terrain is already written, so only the later ones need a
        // comma in front.
        if (i)
            out += ',';
        AppendFormat(out, "%d,%d,%d,%d,%d,%d,  %d,%d,%d,%d",
                     {t.rollAllowed, t.rollFriction, t.rollThrust, t.rollRotate, t.rollTopSpeed, t.strafeThrust,
                      t.hyperTopSpeed, t.hyperThrust, t.backwardThrust, t.backwardHyperThrust});
    }
    // The 20 numbers, 7 graphics and 4 sounds must stay in the order of the constructor's reads,
    // with one conversion for each value.
    AppendFormat(out,
                 ",  %d,%d,%d,%d,%d,  %d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,%d,  %d,%d,%d,%d,  %s,%s,%s,%s,%s,%s,%s,  "
                 "%s,%s,%s,%s",
                 {bouncePercent,       mode,
                  removeTimerDead,     removeTimerUnoccupied,
                  removeTimerGlobal,   thrustOffsetX,
                  thrustOffsetY,       thrustHeight,
                  thrustEffectSpeed,   smokeCount,
                  smokeDelta,          hyperEnergyCost,
                  gravityAcceleration, floorBouncePercent,
                  thrustWhileFlying,   rotateWhileFlying,
                  catchLipPercent,     portalGravity,
                  thrustDelay,         thrustOffsetDelay,
                  rollGraphic,         emptyGraphic,
                  brokenGraphic,       thrustGraphic,
                  smokeGraphic,        stoppedGraphic,
                  shadowGraphic,       idleSound,
                  thrustSound,         rotateSound,
                  deathSound});
}

void CarVehicle::WriteFileNames(std::string& out) const
{
    JoinBlobNames(out,
                  {rollGraphic.blobName, emptyGraphic.blobName, brokenGraphic.blobName, thrustGraphic.blobName,
                   smokeGraphic.blobName, stoppedGraphic.blobName, idleSound.blobName, thrustSound.blobName,
                   rotateSound.blobName});
}

int32_t CarVehicle::Checksum(uint32_t key) const
{
    RecordBlock block;
    for (const CarTerrain& t : terrains)
        block.Add(t.rollAllowed, t.rollFriction, t.rollThrust, t.rollRotate, t.rollTopSpeed, t.strafeThrust,
                  t.hyperTopSpeed, t.hyperThrust, t.backwardThrust, t.backwardHyperThrust);
    block.Add(bouncePercent, mode, removeTimerDead, removeTimerUnoccupied, removeTimerGlobal, thrustOffsetX,
              thrustOffsetY, thrustHeight, thrustEffectSpeed, smokeCount, smokeDelta, hyperEnergyCost,
              gravityAcceleration, floorBouncePercent, thrustWhileFlying, rotateWhileFlying, catchLipPercent,
              portalGravity, thrustDelay, thrustOffsetDelay, rollGraphic, emptyGraphic, brokenGraphic, thrustGraphic,
              smokeGraphic, stoppedGraphic, shadowGraphic, idleSound, thrustSound, rotateSound, deathSound);
    // The same key goes into the car's own sum and the base record's, so a change in either part
    // can alter the result.
    return AddChecksums(block.Checksum(key), VehicleRecord::Checksum(key));
}

} // namespace vehicles
