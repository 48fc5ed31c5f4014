/*
 * Runs the skill-logic editor over the text of a page's edit box and, on OK, writes the shortened
 * result without spaces back to the caller's string and the box.
 */
#include "editorui/skill_logic_edit.h"

#include <algorithm>

#include "editorui/skill_logic_dialog.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/file_text.h"

bool EditSkillLogic(platform::Dialog& page, int logicEdit, std::string& logic, SkillSet* skills,
                    const QString& skillFileName, const SkillLogicVariant& variant, size_t width,
                    const QString& itemName)
{
    if (!page.HasWindow() || !skills) {
        return false;
    }
    SkillLogicDialog editor(skillFileName, *skills, variant);
    editor.itemName = itemName;
    // This happens before the editor opens, so logic holds the page's text even after a cancel.
    logic = platform::ToFileText(page.ItemText(logicEdit));
    editor.numericLogic = logic;
    if (editor.DoModal(page.Window()) != platform::kIdOk) {
        return false;
    }
    // One byte is kept back, so a width of 256 leaves 255 characters; width must be at least 1.
    // Spaces still count here, as they are removed afterwards.
    std::string result = editor.numericLogic.substr(0, width - 1);
    result.erase(std::remove(result.begin(), result.end(), ' '), result.end());
    logic = result;
    page.SetItemText(logicEdit, platform::FromFileText(logic));
    return true;
}
