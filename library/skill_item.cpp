/*
 * Reads and writes the skill slots that follow the common item fields, which the base class must
 * handle first.
 */
#include "library/skill_item.h"

#include "library/line_format.h"
#include "library/record_text.h"

namespace library {

SkillItem::SkillItem(RecordLine& line) : ItemRecord(line)
{
    if (version >= 21) {
        for (size_t i = 0; i < skillIds.size(); ++i) {
            skillLogics[i] = ReadTextField(line, kSkillLogicWidth);
            ReadCsvInt(line, skillIds[i]);
        }
    } else {
        // Older lines hold one id without a logic; the other slots keep their defaults and are
        // still written out.
        ReadCsvInt(line, skillIds[0]);
    }
}

void SkillItem::AppendLine(std::string& out) const
{
    ItemRecord::AppendLine(out);
    out += ",  ";
    for (size_t i = 0; i < skillIds.size(); ++i)
        AppendFormat(out, i ? ",\"%s\",%d" : "\"%s\",%d",
                     {LineArg::Text(skillLogics[i], kSkillLogicWidth), skillIds[i]});
}

} // namespace library
