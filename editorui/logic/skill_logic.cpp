/*
 * Converts skill logic between its numeric and its text form, each in one pass from left to right
 * that appends to a string. Both passes let TakeSeparator deal with blanks and operators first.
 * The text side then gathers a name and an optional level and hands them to Special or NamedTerm,
 * while the numeric side reads a marked number or a run of digits and looks the id up. Trouble
 * never stops a pass; it leaves an ERROR marker and the pass goes on.
 */
#include "editorui/logic/skill_logic.h"

#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"

#include <cstdint>

using namespace library;

namespace editorui::logic {

namespace {

bool IsOperator(char c)
{
    return c == '&' || c == '|' || c == '!' || c == '(' || c == ')';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character skipped (one of `skipped`) or an operator, which is copied with a space after it.
bool TakeSeparator(char c, std::string_view skipped, std::string& out)
{
    if (skipped.find(c) != std::string_view::npos)
        return true;
    // On false nothing was consumed, and the caller must read the character itself; on true it
    // steps over exactly one.
    if (!IsOperator(c))
        return false;
    out += c;
    out += ' ';
    return true;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// First match by name, letter case ignored.
const SkillRecord* FindByNameOnly(const SkillSet& skills, std::string_view name)
{
    for (int32_t i = 0; i < skills.Count(); ++i)
        if (platform::EqualsNoCase(skills.At(i)->name, name))
            return skills.At(i);
    return nullptr;
}

std::string Special(char prefix, std::string_view level, bool space)
{
    std::string out(1, prefix);
    // Without a level the marker ends the term with no blank, whatever `space` says: "*Experience"
    // gives "@ERROR".
    if (level.empty())
        return out + "ERROR";
    out += level;
    if (space)
        out += ' ';
    return out;
}

std::string NamedTerm(std::string_view name, std::string_view level, const SkillSet& skills)
{
    const SkillRecord* skill = FindByNameOnly(skills, name);
    if (!skill)
        return "ERROR ";
    if (skill->id < 0) {
        if (level.empty())
            return std::to_string(skill->id) + "ERROR ";
        // Id -3 at level 5 gives -3 * 1000 - 5 = -3005. Levels up to 999 leave the id readable,
        // since -3999 / 1000 is still -3. The product is taken in 64 bits so that it cannot
        // overflow.
        int64_t operand = int64_t{skill->id} * 1000 - platform::ParseLeadingInt(level);
        return std::to_string(operand) + " ";
    }
    if (level.empty())
        return std::to_string(skill->id) + " ";
    return std::to_string(skill->id) + " ERROR";
}

} // namespace

std::string SkillLogicTextToNumeric(std::string_view text, const SkillSet& skills, const SkillLogicRules& rules)
{
    // A blank does not end a name, which keeps "Two Hands" whole. Without classId '=' belongs to
    // the name too, so "Sword = 3" is looked up as one name.
    auto endsName = [&](char c) { return IsOperator(c) || c == '>' || (rules.classId && c == '='); };
    std::string out;
    size_t i = 0;
    while (i < text.size() && out.size() < rules.numericLimit) {
        if (TakeSeparator(text[i], " ", out)) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < text.size() && !endsName(text[i]))
            ++i;
        std::string_view name = TrimRight(text.substr(start, i - start));
        std::string_view level;
        if (i < text.size() && (text[i] == '>' || text[i] == '=')) {
            ++i;
            // The second sign is optional, so ">", ">=", "=" and "==" all mean the same where '='
            // is known.
            if (i < text.size() && text[i] == '=')
                ++i;
            while (i < text.size() && text[i] == ' ')
                ++i;
            size_t from = i;
            while (i < text.size() && (IsDigit(text[i]) || text[i] == ' '))
                ++i;
            level = TrimRight(text.substr(from, i - from));
        }
        // The special names are tested before the skills and by prefix, letter case counting, so
        // "*Experienced" is taken as experience as well.
        if (name.starts_with("*Experience"))
            out += Special('@', level, true);
        else if (name.starts_with("*Points"))
            out += Special('#', level, true);
        else if (rules.classId && name.starts_with("*ClassId"))
            out += Special('%', level, false);
        else if (!name.empty() || rules.classId)
            out += NamedTerm(name, level, skills);
    }
    // The loop tests the length only between terms, so the last one may run past the limit and is
    // cut here, if need be in its middle.
    if (out.size() > rules.numericLimit)
        out.resize(rules.numericLimit);
    return out;
}

std::string SkillLogicNumericToText(std::string_view numeric, const SkillSet& skills, const SkillLogicRules& rules)
{
    std::string out;
    size_t i = 0;
    while (i < numeric.size() && out.size() < rules.textLimit) {
        char c = numeric[i];
        // The letters of the ERROR markers are passed over, so the markers vanish.
        if (TakeSeparator(c, "ERO ", out)) {
            ++i;
            continue;
        }
        // Without classId a '%' falls through to the skipped characters below, and its digits are
        // then read as a skill id.
        if (c == '@' || c == '#' || (rules.classId && c == '%')) {
            size_t from = ++i;
            while (i < numeric.size() && IsDigit(numeric[i]))
                ++i;
            // The digits are copied as text, not parsed, so "#07" keeps its leading zero.
            std::string_view digits = numeric.substr(from, i - from);
            if (digits.empty())
                out += "ERROR ";
            else if (c == '@')
                out += "*Experience >= " + std::string(digits) + " ";
            else if (c == '#')
                out += "*Points >= " + std::string(digits) + " ";
            else
                out += "*ClassId = " + std::string(digits) + " ";
            continue;
        }
        if (!IsDigit(c) && c != '-') {
            ++i;
            continue;
        }
        size_t from = i;
        // A minus inside the run does not split it: "12-5" is one run, of which the leading 12
        // counts.
        while (i < numeric.size() && (IsDigit(numeric[i]) || numeric[i] == '-'))
            ++i;
        std::string_view run = numeric.substr(from, i - from);
        int32_t value = platform::ParseLeadingInt(run);
        // Both rules find -12 in "-12007": the division drops the remainder towards zero, and the
        // older way strips the last three of its six characters. "-3005" has only five, so there
        // the older way takes "-3".
        if (value < 0) {
            // The older rules read the id from the sign and one digit; an id of two digits or more
            // is all digits but the level's three, or it would name another attribute.
            int32_t id = rules.attributeFromThousands ? value / 1000
                : run.size() > 5                      ? platform::ParseLeadingInt(run.substr(0, run.size() - 3))
                                                      : platform::ParseLeadingInt(run.substr(0, 2));
            // Undoes the operand: -12 * 1000 + 12007 leaves level 7.
            int64_t level = int64_t{id} * 1000 - value;
            const SkillRecord* attribute = skills.FindById(id);
            // Only an attribute takes a level: an operand above -1000 names no attribute.
            if (attribute && attribute->id < 0)
                out += attribute->name + " >= " + std::to_string(level) + " ";
            else
                out += "ERROR ";
        } else if (const SkillRecord* skill = skills.FindById(value)) {
            out += skill->name + " ";
        } else {
            out += "ERROR  ";
        }
    }
    if (out.size() > rules.textLimit)
        out.resize(rules.textLimit);
    return out;
}

} // namespace editorui::logic
