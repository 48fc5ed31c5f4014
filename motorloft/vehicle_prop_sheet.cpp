#include "motorloft/vehicle_prop_sheet.h"

using namespace editorui;

namespace motorloft {

VehiclePropSheet::VehiclePropSheet(const VehicleSheetSpec& spec, QString caption, VehiclePageHost* host, bool addWizard,
                                   int firstPage, PageSpecOf pageSpecOf)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddRowPages(this, spec_, host, pageSpecOf, addWizard);
    SetPreviewPage(VehiclePageKind::kGraphics);
    SetActivePage(firstPage);
}

} // namespace motorloft
