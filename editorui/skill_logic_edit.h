#pragma once
// The Edit Skill Logic buttons of the record pages: the skill-logic editor over a skill set,
// started from the logic edit's text.
#include <QString>
#include <cstddef>
#include <string>

class SkillSet;
struct SkillLogicVariant;

namespace platform {
class Dialog;
}

// Nothing happens without a window or without `skills`. Otherwise `logic` takes the text of edit
// `logicEdit` and the editor runs over it; on OK the editor's logic, cut to what a field of
// `width` bytes holds and with every space removed, becomes `logic` and the edit's text (true).
bool EditSkillLogic(platform::Dialog& page, int logicEdit, std::string& logic, SkillSet* skills,
                    const QString& skillFileName, const SkillLogicVariant& variant, size_t width,
                    const QString& itemName = QString());
