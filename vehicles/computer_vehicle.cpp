/*
 * Reads a turret's fields off one comma-separated line, writes them back as one, and sums them
 * into a checksum. The base constructor takes the common part and the version, which then decides
 * which fields the line is expected to hold; those it lacks keep their defaults from the header.
 * Writing has no such gates, so a record read from an old line comes out in the newest layout.
 * Line order and checksum order differ, so a new field has to be placed in the reader, the writer
 * and the checksum separately.
 */
#include "vehicles/computer_vehicle.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

using namespace library;

namespace vehicles {

// The reads are positional: each takes the next field off the line, so their sequence is the file
// format and moving one shifts all that follow.
ComputerVehicle::ComputerVehicle(RecordLine& line) : VehicleRecord(line)
{
    ReadCsvInt(line, rotateSpeed);
    ReadCsvInt(line, angleStart);
    ReadCsvInt(line, angleLength);
    ReadCsvInt(line, trackingTime);
    ReadCsvInt(line, trackingRadius);
    // A version 29 line goes straight from trackingRadius to fireRadius. Reading the weights
    // anyway would swallow fireRadius and repairRate, so they stay at 0 and 100000.
    if (version >= 30) {
        ReadCsvInt(line, trackingWeightLow);
        ReadCsvInt(line, trackingWeightHigh);
    }
    ReadCsvInt(line, fireRadius);
    ReadCsvInt(line, repairRate);
    ReadCsvInt(line, hitPointsToOperate);
    if (version >= 7) {
        ReadCsvInt(line, removeTimerGlobal);
        ReadCsvInt(line, randomizeAim);
        ReadCsvInt(line, obeyLineOfSight);
        // These are the turret's own 16-bit members, which hide the energyMax and energyRate of
        // VehicleRecord.
        ReadCsvInt(line, energyMax);
        ReadCsvInt(line, energyRate);
    }
    if (version >= 10)
        ReadCsvInt(line, destroyable);
    // The inner gates sit where the newer fields stand in the sequence, so this run has 7 numbers
    // in version 13, 10 in version 39 and 16 in version 53.
    if (version >= 13) {
        ReadCsvInt(line, densityRadius);
        ReadCsvInt(line, densityMaxType);
        ReadCsvInt(line, densityMaxActive);
        ReadCsvInt(line, densityMaxInactive);
        if (version >= 53)
            ReadCsvInt(line, maxTypePerPlayer);
        ReadCsvInt(line, frequencyMaxType);
        ReadCsvInt(line, frequencyMaxActive);
        ReadCsvInt(line, frequencyMaxInactive);
        if (version >= 39) {
            ReadCsvInt(line, frequencyDensityMaxType);
            ReadCsvInt(line, frequencyDensityMaxActive);
            ReadCsvInt(line, frequencyDensityMaxInactive);
        }
        if (version >= 53) {
            ReadCsvInt(line, chainBuildingRequired);
            ReadCsvInt(line, chainOperationRequired);
            ReadCsvInt(line, chainTurretId);
            ReadCsvInt(line, chainRadius);
            ReadCsvInt(line, chainCount);
        }
    }
    if (version >= 49) {
        takeOwnershipLogic = ReadTextField(line, kLogicWidth);
        stealOwnershipLogic = ReadTextField(line, kLogicWidth);
    }
    if (version >= 27)
        ReadCsvInt(line, turretGraphicZAdjust);
    ReadGraphic(baseGraphic, line);
    ReadGraphic(turretGraphic, line);
    // The production entries end the line, so below version 22 nothing is left to read and all 16
    // keep their defaults.
    if (version < 22)
        return;
    // The line carries no entry count: 16 are read, used or not. An entry is 13 fields up to
    // version 50 and 14 from version 51, where confirm closes it, so that gate must stay inside
    // the loop.
    for (ProductionEntry& p : production) {
        p.title = ReadTextField(line, ProductionEntry::kTitleWidth);
        ReadCsvInt(line, p.producedId);
        ReadCsvInt(line, p.quantity);
        ReadCsvInt(line, p.forTeam);
        ReadCsvInt(line, p.produceTime);
        ReadCsvInt(line, p.playerItemId);
        ReadCsvInt(line, p.playerItemAmount);
        ReadCsvInt(line, p.cashCost);
        p.skillLogic = ReadTextField(line, kLogicWidth);
        ReadCsvInt(line, p.teamItemId);
        ReadCsvInt(line, p.teamItemAmount);
        p.teamLogic = ReadTextField(line, kLogicWidth);
        ReadCsvInt(line, p.teamQueueRequest);
        if (version >= 51)
            ReadCsvInt(line, p.confirm);
    }
}

void ComputerVehicle::AppendLine(std::string& out) const
{
    VehicleRecord::AppendLine(out);
    // The leading comma joins these fields to the common part, and the trailing one leads into the
    // first production entry. The 37 placeholders pair with the arguments by position, in the
    // order the constructor reads them at version 53.
    AppendFormat(out,
                 ",    %d,%d,%d,%d,  %d,%d,%d,%d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,%d,  %d,%d,%d,%d,%d,  "
                 "%d,%d,%d,%d, %d,%d,%d,%d,%d,  \"%s\",\"%s\",  %d,%s,%s,  ",
                 {rotateSpeed,
                  angleStart,
                  angleLength,
                  trackingTime,
                  trackingRadius,
                  trackingWeightLow,
                  trackingWeightHigh,
                  fireRadius,
                  repairRate,
                  hitPointsToOperate,
                  removeTimerGlobal,
                  randomizeAim,
                  obeyLineOfSight,
                  energyMax,
                  energyRate,
                  destroyable,
                  densityRadius,
                  densityMaxType,
                  densityMaxActive,
                  densityMaxInactive,
                  maxTypePerPlayer,
                  frequencyMaxType,
                  frequencyMaxActive,
                  frequencyMaxInactive,
                  frequencyDensityMaxType,
                  frequencyDensityMaxActive,
                  frequencyDensityMaxInactive,
                  chainBuildingRequired,
                  chainOperationRequired,
                  chainTurretId,
                  chainRadius,
                  chainCount,
                  LineArg::Text(takeOwnershipLogic, kLogicWidth),
                  LineArg::Text(stealOwnershipLogic, kLogicWidth),
                  turretGraphicZAdjust,
                  baseGraphic,
                  turretGraphic});
    for (size_t i = 0; i < production.size(); ++i) {
        const ProductionEntry& p = production[i];
        // The first entry already has its comma from the format above, and none follows the last.
        if (i)
            out += ',';
        AppendFormat(out, "\"%s\",%d,%d,%d,%d,  %d,%d,%d,\"%s\",  %d,%d,\"%s\",%d,  %d",
                     {LineArg::Text(p.title, ProductionEntry::kTitleWidth), p.producedId, p.quantity, p.forTeam,
                      p.produceTime, p.playerItemId, p.playerItemAmount, p.cashCost,
                      LineArg::Text(p.skillLogic, kLogicWidth), p.teamItemId, p.teamItemAmount,
                      LineArg::Text(p.teamLogic, kLogicWidth), p.teamQueueRequest, p.confirm});
    }
}

void ComputerVehicle::WriteFileNames(std::string& out) const
{
    JoinBlobNames(out, {baseGraphic.blobName, turretGraphic.blobName});
}

int32_t ComputerVehicle::Checksum(uint32_t key) const
{
    RecordBlock block;
    // Members go in by their declaration order, not the line's: destroyable comes right after
    // hitPointsToOperate, and the chain fields after the graphics. The checksum test builds the
    // same sequence by hand.
    block.Add(rotateSpeed, angleStart, angleLength, trackingTime, trackingRadius, trackingWeightLow, trackingWeightHigh,
              fireRadius, repairRate, hitPointsToOperate, destroyable, removeTimerGlobal, randomizeAim, obeyLineOfSight,
              energyMax, energyRate, densityRadius, densityMaxType, densityMaxActive, densityMaxInactive,
              maxTypePerPlayer, frequencyMaxType, frequencyMaxActive, frequencyMaxInactive, frequencyDensityMaxType,
              frequencyDensityMaxActive, frequencyDensityMaxInactive, turretGraphicZAdjust,
              RecordBlock::Text{takeOwnershipLogic, kLogicWidth}, RecordBlock::Text{stealOwnershipLogic, kLogicWidth},
              baseGraphic, turretGraphic, chainBuildingRequired, chainOperationRequired, chainTurretId, chainRadius,
              chainCount);
    // Texts go in with their field width, not their length, so an entry takes 202 bytes and the 16
    // together 3232.
    for (const ProductionEntry& p : production)
        block.Add(RecordBlock::Text{p.title, ProductionEntry::kTitleWidth}, p.producedId, p.quantity, p.forTeam,
                  p.produceTime, p.playerItemId, p.playerItemAmount, p.cashCost,
                  RecordBlock::Text{p.skillLogic, kLogicWidth}, p.teamItemId, p.teamItemAmount,
                  RecordBlock::Text{p.teamLogic, kLogicWidth}, p.teamQueueRequest, p.confirm);
    return AddChecksums(block.Checksum(key), VehicleRecord::Checksum(key));
}

} // namespace vehicles
