#pragma once
// Motorloft's resources: its menu, accelerators, toolbar picture and strings, and the ids of its
// own commands.
#include "platform/ui/resource_set.h"

namespace motorloft {

constexpr int kMainResource = 128;
constexpr int kAboutDialog = 100;

// Commands.
constexpr int kAddCar = 32772;
constexpr int kAddDependent = 32773;
constexpr int kAddSpectator = 32774;
constexpr int kAddComputer = 32775;
constexpr int kImportVehicles = 32776;
constexpr int kFindAgain = 32777;
constexpr int kChangeBlobDirectory = 32780;
constexpr int kAddNested = 32781;

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace motorloft
