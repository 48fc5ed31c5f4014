#pragma once
// The names of the physics and vision flag values, as the flag palettes and dialogs show them.
#include <string>

namespace editor::model {

struct MapHeader;

std::string PhysicsFlagText(int flag);
std::string VisionFlagText(int flag);
// The description line of a flag; a physics flag shown with `heights` is followed by its low
// and high heights.
std::string FlagLine(int flag, bool physics, const MapHeader* heights);

} // namespace editor::model
