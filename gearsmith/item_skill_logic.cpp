#include "gearsmith/item_skill_logic.h"

#include <algorithm>

#include "editorui/skill_logic_dialog.h"
#include "gearsmith/item_page_host.h"
#include "library/item_record.h"
#include "platform/ui/file_text.h"
#include "platform/ui/dialog_result.h"

namespace gearsmith {

bool EditItemSkillLogic(ItemPageHost* host, platform::Dialog& page, const QString& itemName, int logicEdit,
                        std::string& logic)
{
    if (!page.HasWindow() || !host) {
        return false;
    }
    QString fileName;
    SkillSet* skills = host->RequestSkills(fileName);
    if (!skills) {
        return false;
    }
    SkillLogicDialog editor(fileName, *skills, SkillLogicVariant::Gearsmith());
    editor.itemName = itemName;
    logic = platform::ToFileText(page.ItemText(logicEdit));
    editor.numericLogic = logic;
    if (editor.DoModal(page.Window()) != platform::kIdOk) {
        return false;
    }
    std::string result = editor.numericLogic.substr(0, ItemRecord::kSkillLogicWidth - 1);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    logic = result;
    page.SetItemText(logicEdit, platform::FromFileText(logic));
    return true;
}

} // namespace gearsmith
