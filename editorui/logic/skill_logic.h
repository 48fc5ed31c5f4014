#pragma once
// Conversions between the two forms of skill logic: the numeric form the game reads (skill ids,
// attribute operands id * 1000 - level, '@' experience, '#' points, '%' class id, operators) and
// the text form people edit (names and comparisons). Unknown names and missing or misplaced
// levels come out as ERROR markers for the user to correct; nothing is refused.
#include "library/skill_set.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace editorui::logic {

// How one program's editor converts: the record editors and the level editor share the newer
// rules, the configuration editor keeps the older ones.
struct SkillLogicRules {
    // '=' starts a comparison as '>' does, and "*ClassId" / '%' are known.
    bool classId = true;
    // A negative numeric operand names the attribute V / 1000; the older rules read the id from
    // the operand's sign and first digit only.
    bool attributeFromThousands = true;
    // Characters kept: each form is cut to its field's width minus one.
    size_t numericLimit = 63;
    size_t textLimit = 999;

    static SkillLogicRules RecordEditor() { return {}; }                    // 64-character logic fields
    static SkillLogicRules LevelEditor() { return {true, true, 127, 999}; } // 128-character fields
    static SkillLogicRules ConfigEditor() { return {false, false, 63, 999}; }
};

// Ids of the three special cases in the skill tree.
constexpr int kSkillLogicExperienceId = -999;
constexpr int kSkillLogicPointsId = -998;
constexpr int kSkillLogicClassId = -997;

std::string SkillLogicTextToNumeric(std::string_view text, const library::SkillSet& skills,
                                    const SkillLogicRules& rules);
std::string SkillLogicNumericToText(std::string_view numeric, const library::SkillSet& skills,
                                    const SkillLogicRules& rules);

} // namespace editorui::logic
