/*
 * Runs the skill-logic editor over a page's edit text and writes the accepted result back to both
 * the caller's string and the edit.
 */
#include "editorui/page_skill_logic.h"

#include <algorithm>

#include "editorui/skill_logic_dialog.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/controls/file_text.h"

using namespace library;

namespace editorui {

bool EditPageSkillLogic(platform::Dialog& page, int logicEdit, const SkillSetRequest& request,
                        const SkillLogicVariant& variant, size_t logicWidth, std::string& logic,
                        const QString& itemName)
{
    if (!page.HasWindow() || !request) {
        return false;
    }
    QString fileName;
    SkillSet* skills = request(fileName);
    if (!skills) {
        return false;
    }
    SkillLogicDialog editor(fileName, *skills, variant);
    editor.itemName = itemName;
    // Assigned before the editor opens, so after a cancel `logic` holds the edit's current text
    // even though the answer is false.
    logic = platform::ToFileText(page.ItemText(logicEdit));
    editor.numericLogic = logic;
    if (editor.DoModal(page.Window()) != platform::kIdOk) {
        return false;
    }
    // The cut comes before the spaces go, so spaces count towards the limit: with logicWidth 6, "1
    // & 2 | 3" is cut to "1 & 2" and stored as "1&2".
    std::string result = editor.numericLogic.substr(0, logicWidth - 1);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    logic = result;
    page.SetItemText(logicEdit, platform::FromFileText(logic));
    return true;
}

} // namespace editorui
