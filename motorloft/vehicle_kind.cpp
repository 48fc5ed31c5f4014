/*
 * Keeps the editor's vehicle kinds in one constant table, handed out whole to fill the tree's
 * folders or searched by type code.
 */
#include "motorloft/vehicle_kind.h"

#include "editorui/table_prop_sheet.h"

#include "vehicles/car_vehicle.h"
#include "vehicles/computer_vehicle.h"
#include "vehicles/dependent_vehicle.h"
#include "vehicles/nested_vehicle.h"
#include "vehicles/spectator_vehicle.h"

using namespace vehicles;
using namespace editorui;

namespace motorloft {

namespace {

// The row order is the order in which VehicleTreePolicy adds the folders. Nested has a row here
// but no sheet in kSheets.
constexpr VehicleKind kKinds[] = {
    {CarVehicle::kTypeCode, "Car VItems", "Car", 100},
    {DependentVehicle::kTypeCode, "Dependent VItems", "Dependent", 500},
    {SpectatorVehicle::kTypeCode, "Spectator VItems", "Spectator", 1},
    {ComputerVehicle::kTypeCode, "Computer VItems", "Computer", 400},
    {NestedVehicle::kTypeCode, "Nested VItems", "Nested", 100},
};

} // namespace

// The span views static storage, so it stays valid.
std::span<const VehicleKind> VehicleKinds()
{
    return kKinds;
}

const VehicleKind* FindVehicleKind(int typeCode)
{
    return FindTableRow<VehicleKind>(kKinds, typeCode);
}

} // namespace motorloft
