#pragma once
// Packwright's string table, dialog templates, menu and accelerators.
#include "platform/ui/services/resource_set.h"

namespace packwright {

const platform::ResourceSet& PackwrightResources();

} // namespace packwright
