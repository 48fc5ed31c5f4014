#pragma once
// The Edit Skill Logic buttons of the vehicle pages: the skill-logic editor over the skill file
// the host asks for.
#include <cstddef>
#include <string>

namespace platform {
class Dialog;
}

namespace motorloft {

class VehiclePageHost;

// Nothing happens without a window, a host or a skill file; true when the editor's logic was taken.
bool EditVehicleSkillLogic(VehiclePageHost* host, platform::Dialog& page, int logicEdit, size_t logicWidth,
                           std::string& logic);

} // namespace motorloft
