#include "motorloft/vehicle_prop_sheet.h"

namespace motorloft {

VehiclePropSheet::VehiclePropSheet(const VehicleSheetSpec& spec, QString caption, VehiclePageHost* host, bool addWizard,
                                   int firstPage, PageSpecOf pageSpecOf)
    : TablePropSheet(std::move(caption))
    , spec_(spec)
{
    AddTablePages(
        spec.pages, [pageSpecOf](VehiclePageKind kind) { return pageSpecOf(kind).make != nullptr; },
        [this, host, addWizard, pageSpecOf](VehiclePageKind kind, bool last) {
            const VehiclePageSpec& page = pageSpecOf(kind);
            return page.make({QString::fromUtf8(page.caption), this, last, host, &spec_, addWizard});
        });
    SetPreviewPage(VehiclePageKind::kGraphics);
    SetActivePage(firstPage);
}

} // namespace motorloft
