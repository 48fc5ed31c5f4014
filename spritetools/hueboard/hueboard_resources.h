#pragma once
#include "platform/ui/resource_set.h"

namespace hueboard {

enum : int {
    kPaletteWindow = 105,
    kFirstCell = 100, // palette entry i is cell kFirstCell + i
    kLastCell = 355,
    kLoadFile = 1000,
    kSaveFile = 1001,
    kQuickSave = 1002,
    kHelp = 1003,
};

const platform::ResourceSet& HueboardResources();

} // namespace hueboard
