#pragma once
// Knackworks' resources: its menu, accelerators, toolbar picture and strings, and the ids of its
// own commands.
#include "platform/ui/resource_set.h"

namespace knackworks {

constexpr int kMainResource = 128;
constexpr int kAboutDialog = 100;

// Commands.
constexpr int kChangeBlobDirectory = 32771;
constexpr int kDeleteSkill = 32773;
constexpr int kNewSkill = 32777;

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace knackworks
