#pragma once
// Motorloft's resources: its menu, accelerators, toolbar picture and strings.
#include "motorloft/motorloft_ids.h"
#include "platform/ui/services/resource_set.h"

namespace motorloft {

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace motorloft
