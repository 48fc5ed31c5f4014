/*
 * Reads, writes and checks an item line that ends in one vehicle id; in each step the base record
 * does its part first, so the id follows the shared fields.
 */
#include "library/vehicle_maker_item.h"

#include "library/line_format.h"
#include "library/vehicle_lookup.h"

namespace library {

VehicleMakerItem::VehicleMakerItem(RecordLine& line) : UsableItemRecord(line)
{
    ReadCsvInt(line, vehicleId);
}

void VehicleMakerItem::AppendLine(std::string& out) const
{
    UsableItemRecord::AppendLine(out);
    AppendFormat(out, ",    %d", {vehicleId});
}

int VehicleMakerItem::Validate(const VehicleLookup& vehicles, const ItemLookup& items, std::ostream& report) const
{
    int result = UsableItemRecord::Validate(vehicles, items, report);
    // An unknown vehicle makes the answer 0 whatever the base check said.
    if (!vehicles.HasVehicle(vehicleId)) {
        ReportError(report, id, "No such vehicle", vehicleId);
        return 0;
    }
    return result;
}

} // namespace library
