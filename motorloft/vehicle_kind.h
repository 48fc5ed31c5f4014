#pragma once
// The vehicle kinds as the editor shows them: the folder of the tree, the caption of the kind's
// embedded sheet and the first id a new vehicle of the kind gets.
#include <span>

namespace motorloft {

struct VehicleKind {
    int typeCode;
    const char* folder;
    const char* sheetCaption;
    int firstNewId;
};

// Car, Dependent, Spectator, Computer, Nested.
std::span<const VehicleKind> VehicleKinds();
// Null for a type code that is no kind of the editor's.
const VehicleKind* FindVehicleKind(int typeCode);

} // namespace motorloft
