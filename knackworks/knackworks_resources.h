#pragma once
// Knackworks' resources: its menu, accelerators, toolbar picture and strings.
#include "knackworks/knackworks_ids.h"
#include "platform/ui/services/resource_set.h"

namespace knackworks {

const platform::ResourceSet& Resources();
// Makes them the running program's.
void InstallResources();

} // namespace knackworks
