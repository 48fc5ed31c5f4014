#pragma once
// The Edit Skill Logic button of the kind pages.
#include <cstddef>
#include <string>

namespace platform {
class Dialog;
}

namespace propwright {

class LioPageHost;

// The skill-logic editor over the host's skill set, started from the text of edit `logicEdit`;
// on OK `logic` and the edit take its logic cut to a field of `width` bytes, without blanks.
bool EditLioSkillLogic(LioPageHost* host, platform::Dialog& page, int logicEdit, size_t width, std::string& logic);

} // namespace propwright
