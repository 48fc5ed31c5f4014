#pragma once
#include "platform/ui/resource_set.h"

namespace tuneloft {

const platform::ResourceSet& TuneloftResources();

} // namespace tuneloft
