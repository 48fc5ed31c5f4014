#pragma once
// Motorloft's document: the vehicle set of one vehicle file.
#include "editorui/record_set_document.h"
#include "vehicles/vehicle_set.h"

namespace motorloft {

class CMotorloftDoc : public editorui::RecordSetDocument<vehicles::VehicleSet> {
public:
    vehicles::VehicleSet* GetVehicleSet() const { return GetSet(); }
};

} // namespace motorloft
