/*
 * Gives access to Cellweaver's resource set, registered on first use.
 */
#pragma once
#include "platform/ui/services/resource_set.h"
#include "spritetools/cellweaver/cellweaver_ids.h"

namespace cellweaver {

const platform::ResourceSet& CellweaverResources();

} // namespace cellweaver
