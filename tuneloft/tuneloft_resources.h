/*
 * Gives access to the program's one shared set of resources.
 */
#pragma once
#include "platform/ui/services/resource_set.h"

namespace tuneloft {

const platform::ResourceSet& TuneloftResources();

} // namespace tuneloft
