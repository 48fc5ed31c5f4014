#pragma once
// Motorloft's nested vehicle page: template 160 and its controls, and the sheet that shows it.
#include "editorui/nested_prop_sheet.h"
#include "vehicles/nested_vehicle.h"

namespace motorloft {

constexpr int kNestedChooseButton = 1115;
constexpr int kNestedFileStatic = 1116;
constexpr int kNestedIdEdit = 1117;
constexpr int kNestedNameEdit = 1118;
constexpr int kNestedHelpLine = 1119;

const editorui::NestedPageStyle& NestedVehicleStyle();

using NestedVehiclePage = editorui::NestedPropPage<vehicles::NestedVehicle>;
using NestedVehicleSheet = editorui::NestedPropSheet<vehicles::NestedVehicle>;

} // namespace motorloft
