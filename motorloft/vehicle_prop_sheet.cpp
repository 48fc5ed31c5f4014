#include "motorloft/vehicle_prop_sheet.h"

namespace motorloft {

VehiclePropSheet::VehiclePropSheet(const VehicleSheetSpec& spec, QString caption, VehiclePageHost* host, bool addWizard,
                                   int firstPage)
    : TablePropSheet(spec, std::move(caption), host, VehiclePageSpecOf, VehiclePageKind::kGraphics, addWizard,
                     firstPage)
{
}

} // namespace motorloft
