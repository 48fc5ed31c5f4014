#include "gearsmith/item_skill_logic.h"

#include "editorui/skill_logic_dialog.h"
#include "editorui/skill_logic_edit.h"
#include "gearsmith/item_page_host.h"
#include "library/item_record.h"

namespace gearsmith {

bool EditItemSkillLogic(ItemPageHost* host, platform::Dialog& page, const QString& itemName, int logicEdit,
                        std::string& logic)
{
    if (!page.HasWindow() || !host) {
        return false;
    }
    QString fileName;
    SkillSet* skills = host->RequestSkills(fileName);
    return EditSkillLogic(page, logicEdit, logic, skills, fileName, SkillLogicVariant::Gearsmith(),
                          ItemRecord::kSkillLogicWidth, itemName);
}

} // namespace gearsmith
