#pragma once
// Gearsmith's resources: its menu, accelerators, toolbar picture and strings, and the ids of
// its own commands.
#include "platform/ui/resource_set.h"

namespace gearsmith {

constexpr int kMainResource = 128;
constexpr int kAboutDialog = 100;

// Commands.
constexpr int kChangeSkillFile = 32796;
constexpr int kChangeVehicleFile = 32797;
constexpr int kChangeBlobDirectory = 32801;

// Strings.
constexpr int kBlankTabString = 5050;
constexpr int kNestedTabString = 5054;

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace gearsmith
