/*
 * Opens the shared skill logic editor for a kind page, with the host as the source of skills.
 */
#include "propwright/lio_skill_logic.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "propwright/lio_page_host.h"

namespace propwright {

bool EditLioSkillLogic(LioPageHost* host, platform::Dialog& page, int logicEdit, size_t width, std::string& logic)
{
    SkillSetRequest request;
    // Without a host the request stays an empty function, and no null pointer is captured.
    if (host) {
        request = [host](QString& fileName) { return host->RequestSkills(fileName); };
    }
    return EditPageSkillLogic(page, logicEdit, request, SkillLogicVariant::Propwright(), width, logic);
}

} // namespace propwright
