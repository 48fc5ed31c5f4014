/*
 * Declares the accessor for the resource set that main installs.
 */
#pragma once
#include "platform/ui/services/resource_set.h"
#include "spritetools/hueboard/hueboard_ids.h"

namespace hueboard {

const platform::ResourceSet& HueboardResources();

} // namespace hueboard
