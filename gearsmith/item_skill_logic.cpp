/*
 * Edits an item's skill logic through the shared page editor. The host is reached by a callback
 * that asks it for skills, and a null host leaves that callback empty for EditPageSkillLogic to
 * receive.
 */
#include "gearsmith/item_skill_logic.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "gearsmith/item_page_host.h"
#include "library/item_record.h"

namespace gearsmith {

bool EditItemSkillLogic(ItemPageHost* host, platform::Dialog& page, const QString& itemName, int logicEdit,
                        std::string& logic)
{
    SkillSetRequest request;
    if (host) {
        request = [host](QString& fileName) { return host->RequestSkills(fileName); };
    }
    return EditPageSkillLogic(page, logicEdit, request, SkillLogicVariant::Gearsmith(), ItemRecord::kSkillLogicWidth,
                              logic, itemName);
}

} // namespace gearsmith
