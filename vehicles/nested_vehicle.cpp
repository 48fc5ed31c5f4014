/*
 * Handles the short line that names another vehicle file: version, id, name and path. It reads and
 * writes without the base class's line code, so the other common fields keep their defaults, yet
 * the common checksum is still added to that of the path.
 */
#include "vehicles/nested_vehicle.h"

#include "library/line_format.h"
#include "library/record_block.h"
#include "library/record_text.h"

using namespace library;

namespace vehicles {

NestedVehicle::NestedVehicle(RecordLine& line)
{
    // The version field is taken as it stands: whatever its first character, the number follows.
    version = VersionOfField(line.TakeField());
    ReadCsvInt(line, id);
    name = ReadTextField(line, kNameWidth);
    nestedFile = ReadTextField(line, kNestedFileWidth);
}

void NestedVehicle::AppendLine(std::string& out) const
{
    AppendFormat(out, "%d,v%d,%d,\"%s\",\"%s\"",
                 {TypeCode(), kCurrentVersion, id, LineArg::Text(name, kNameWidth),
                  LineArg::Text(nestedFile, kNestedFileWidth)});
}

void NestedVehicle::WriteFileNames(std::string& out) const
{
    out.clear();
    AppendText(out, nestedFile, kNestedFileWidth);
}

int32_t NestedVehicle::Checksum(uint32_t key) const
{
    // The id and name count through the common part's checksum, so the path alone makes up this
    // block.
    return AddChecksums(RecordBlock().Add(RecordBlock::Text{nestedFile, kNestedFileWidth}).Checksum(key),
                        VehicleRecord::Checksum(key));
}

} // namespace vehicles
