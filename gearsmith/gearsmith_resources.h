#pragma once
// Gearsmith's resources: its menu, accelerators, toolbar picture and strings, and the ids of
// its own commands.
#include "platform/ui/resource_set.h"

namespace gearsmith {

constexpr int kMainResource = 128;
constexpr int kAboutDialog = 100;

// Commands.
constexpr int kImportItems = 32786;
constexpr int kFindAgain = 32787;
constexpr int kAddMultiItem = 32776;
constexpr int kAddAmmo = 32774;
constexpr int kAddProjectile = 32778;
constexpr int kAddVehicleMaker = 32780;
constexpr int kAddMultiUse = 32779;
constexpr int kAddRepair = 32785;
constexpr int kAddControl = 32790;
constexpr int kAddUtility = 32792;
constexpr int kAddItemMaker = 32793;
constexpr int kAddUpgrade = 32794;
constexpr int kAddSkillItem = 32795;
constexpr int kAddWarp = 32798;
constexpr int kAddNested = 32802;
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
