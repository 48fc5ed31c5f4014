#pragma once
// Propwright's resources: its menu, accelerators, toolbar picture and strings, and the ids of its
// own commands.
#include "platform/ui/resource_set.h"

namespace propwright {

constexpr int kMainResource = 128;
constexpr int kAboutDialog = 100;

// Commands.
constexpr int kAddDoor = 32771;
constexpr int kAddSwitch = 32772;
constexpr int kAddFlag = 32773;
constexpr int kAddWarp = 32774;
constexpr int kAddHide = 32775;
constexpr int kAddPortal = 32776;
constexpr int kAddSound = 32777;
constexpr int kAddText = 32778;
constexpr int kChangeBlobDirectory = 32779;
constexpr int kAddParallax = 32780;
constexpr int kAddNested = 32781;

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace propwright
