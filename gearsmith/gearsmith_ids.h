/*
 * Fixes the numbers by which the resource tables and the code that uses them refer to the same
 * menu, command or string. Clashes among the commands stop the build through kCommandIds; the
 * resource, dialog and string numbers lie outside that check.
 */
#pragma once
// Numbers of Gearsmith's resources, dialogs, commands and strings; the controls' ids stand beside
// the template of the page or dialog that shows them.
#include "platform/ui/layout/template_table.h"

namespace gearsmith {

// One number joins the main menu, the accelerators, the document string and the document template,
// so they change together.
inline constexpr int kMainResource = 128;
inline constexpr int kAboutDialog = 100;

// Commands.
inline constexpr int kImportItems = 32786;
inline constexpr int kFindAgain = 32787;
inline constexpr int kAddMultiItem = 32776;
inline constexpr int kAddAmmo = 32774;
inline constexpr int kAddProjectile = 32778;
inline constexpr int kAddVehicleMaker = 32780;
inline constexpr int kAddMultiUse = 32779;
inline constexpr int kAddRepair = 32785;
inline constexpr int kAddControl = 32790;
inline constexpr int kAddUtility = 32792;
inline constexpr int kAddItemMaker = 32793;
inline constexpr int kAddUpgrade = 32794;
inline constexpr int kAddSkillItem = 32795;
inline constexpr int kAddWarp = 32798;
inline constexpr int kAddNested = 32802;
inline constexpr int kChangeSkillFile = 32796;
inline constexpr int kChangeVehicleFile = 32797;
inline constexpr int kChangeBlobDirectory = 32801;
// A command is checked only if it is listed here, so a new one needs an entry as well as its
// constant.
inline constexpr int kCommandIds[] = {
    kImportItems,  kFindAgain, kAddMultiItem, kAddAmmo,         kAddProjectile,     kAddVehicleMaker,
    kAddMultiUse,  kAddRepair, kAddControl,   kAddUtility,      kAddItemMaker,      kAddUpgrade,
    kAddSkillItem, kAddWarp,   kAddNested,    kChangeSkillFile, kChangeVehicleFile, kChangeBlobDirectory};
static_assert(platform::IdsDistinct(kCommandIds));

// Strings.
inline constexpr int kBlankTabString = 5050;
inline constexpr int kNestedTabString = 5054;

} // namespace gearsmith
