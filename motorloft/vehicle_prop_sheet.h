#pragma once
// The sheet of one vehicle kind, made from its row of the sheet table: the pages of the row that
// are built, in tab order, the last one ending the wizard.
#include <QString>

#include "editorui/table_prop_sheet.h"
#include "motorloft/vehicle_sheet_table.h"

namespace motorloft {

// One row per page with its tab caption and maker. A page is plugged in by giving its row a maker.
const VehiclePageSpec& VehiclePageSpecOf(VehiclePageKind kind);

class VehiclePropSheet : public editorui::TablePropSheet<vehicles::VehicleRecord, VehiclePageKind> {
public:
    using PageSpecOf = const VehiclePageSpec& (*)(VehiclePageKind kind);

    // `host` (null in a sheet that names no other records) outlives the sheet; `addWizard` is
    // set for the sheet of an Add command; `pageSpecOf` answers the row of a page kind.
    VehiclePropSheet(const VehicleSheetSpec& spec, QString caption, VehiclePageHost* host, bool addWizard = false,
                     int firstPage = 0, PageSpecOf pageSpecOf = VehiclePageSpecOf);

    const VehicleSheetSpec& Spec() const { return spec_; }
    VehiclePage* Page(VehiclePageKind kind) const { return PageOf(kind); }
    VehiclePage* GraphicsPage() const { return PageOf(VehiclePageKind::kGraphics); }
    VehiclePage* SoundsPage() const { return PageOf(VehiclePageKind::kSounds); }

private:
    const VehicleSheetSpec& spec_;
};

} // namespace motorloft
