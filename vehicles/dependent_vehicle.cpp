/*
 * Reads, writes and checksums the fields of a position mounted on another vehicle. The constructor
 * follows the version that the base constructor took from the line and leaves a field its default
 * where that version lacks it, while AppendLine writes the full current layout. The elevate sound
 * changes place: it precedes the graphics on the line but comes last in the checksum and the
 * archive names.
 */
#include "vehicles/dependent_vehicle.h"

#include "library/line_format.h"
#include "library/record_block.h"

using namespace library;

namespace vehicles {

DependentVehicle::DependentVehicle(RecordLine& line) : VehicleRecord(line)
{
    ReadCsvInt(line, rotateLeft);
    ReadCsvInt(line, rotateRight);
    ReadCsvInt(line, parentRelativeRotation);
    ReadCsvInt(line, angleStart);
    ReadCsvInt(line, angleLength);
    ReadCsvInt(line, centerDeltaX);
    ReadCsvInt(line, centerDeltaY);
    // centerDeltaZ lies between two ungated fields, so on a version 26 line reading it would take
    // the value of sortAdjust.
    if (version >= 27)
        ReadCsvInt(line, centerDeltaZ);
    ReadCsvInt(line, sortAdjust);
    if (version >= 14)
        ReadCsvInt(line, disableWhenParentDead);
    if (version >= 38)
        ReadCsvInt(line, disableWhenParentEmpty);
    // Below version 44 both limits stay 0 and elevationSpeed stays 400.
    if (version >= 44) {
        ReadCsvInt(line, lowAngle);
        ReadCsvInt(line, highAngle);
        ReadCsvInt(line, elevationSpeed);
        ReadSoundRef(elevateSound, line);
    }
    for (GraphicRef* g : {&occupiedGraphic, &emptyGraphic, &brokenGraphic})
        ReadGraphic(*g, line);
    ReadSound(rotateSound, line);
}

void DependentVehicle::AppendLine(std::string& out) const
{
    VehicleRecord::AppendLine(out);
    AppendFormat(out, ",    %d,%d,%d,%d,%d, %d,%d,%d,%d, %d,%d,  %d,%d,%d,%s,  %s,%s,%s,%s",
                 {rotateLeft, rotateRight, parentRelativeRotation, angleStart, angleLength, centerDeltaX, centerDeltaY,
                  centerDeltaZ, sortAdjust, disableWhenParentDead, disableWhenParentEmpty, lowAngle, highAngle,
                  elevationSpeed, elevateSound, occupiedGraphic, emptyGraphic, brokenGraphic, rotateSound});
}

void DependentVehicle::WriteFileNames(std::string& out) const
{
    // Unnamed archives keep their place: with just the empty graphic and the elevate sound named,
    // the result is ",e,,,el".
    JoinBlobNames(out,
                  {occupiedGraphic.blobName, emptyGraphic.blobName, brokenGraphic.blobName, rotateSound.blobName,
                   elevateSound.blobName});
}

int32_t DependentVehicle::Checksum(uint32_t key) const
{
    RecordBlock block;
    block.Add(rotateLeft, rotateRight, parentRelativeRotation, angleStart, angleLength, centerDeltaX, centerDeltaY,
              centerDeltaZ, sortAdjust, disableWhenParentDead, disableWhenParentEmpty, lowAngle, highAngle,
              elevationSpeed, occupiedGraphic, emptyGraphic, brokenGraphic, rotateSound, elevateSound);
    return AddChecksums(block.Checksum(key), VehicleRecord::Checksum(key));
}

} // namespace vehicles
