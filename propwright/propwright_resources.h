#pragma once
// Propwright's resources: its menu, accelerators, toolbar picture and strings.
#include "propwright/propwright_ids.h"
#include "platform/ui/services/resource_set.h"

namespace propwright {

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace propwright
