#pragma once
// The sample sprites, drawn by code: a few frames of a simple shape each, as sprite files
// ("<name>.cfs") ready to go into an archive.
#include "samples/sample_member.h"

#include <vector>

namespace samples {

// Icons, projectiles and effects of the item archive.
std::vector<SampleMember> SampleItemSprites();
// The vehicles' sprites.
std::vector<SampleMember> SampleVehicleSprites();

} // namespace samples
