#pragma once
#include "platform/ui/resource_set.h"

namespace cellweaver {

enum : int {
    kSettingsDialog = 101,
    kStartIndex = 1000,
    kMaxFrames = 1001,
    kColumns = 1002,
};

const platform::ResourceSet& CellweaverResources();

} // namespace cellweaver
