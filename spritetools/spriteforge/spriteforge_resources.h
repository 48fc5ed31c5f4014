#pragma once
// Spriteforge's string table and dialog templates.
#include "platform/ui/services/resource_set.h"

namespace spriteforge {

const platform::ResourceSet& SpriteforgeResources();

} // namespace spriteforge
