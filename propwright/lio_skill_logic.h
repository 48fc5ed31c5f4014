#pragma once
// What the kind pages share about their logic and message edits: the Edit Skill Logic button,
// and the refusal of a comma in the texts their lines hold without quotes.
#include <cstddef>
#include <string>

namespace platform {
class Dialog;
}

namespace propwright {

class LioPageHost;

// Refused where it is typed, with kUnquotedRefusal.
inline constexpr const char* kUnquotedRefused = ",";
inline constexpr const char* kUnquotedRefusal = "This text cannot hold a comma.";

// The skill-logic editor over the host's skill set, started from the text of edit `logicEdit`;
// on OK `logic` and the edit take its logic cut to a field of `width` bytes, without blanks.
bool EditLioSkillLogic(LioPageHost* host, platform::Dialog& page, int logicEdit, size_t width, std::string& logic);

} // namespace propwright
