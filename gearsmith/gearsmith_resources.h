#pragma once
// Gearsmith's resources: its menu, accelerators, toolbar picture and strings.
#include "gearsmith/gearsmith_ids.h"
#include "platform/ui/services/resource_set.h"

namespace gearsmith {

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace gearsmith
