/*
 * Opens the shared skill logic editor for a vehicle page, with a callback that fetches the skill
 * set through the host.
 */
#include "motorloft/vehicle_skill_logic.h"

#include "editorui/page_skill_logic.h"
#include "editorui/skill_logic_dialog.h"
#include "motorloft/vehicle_page_host.h"

namespace motorloft {

bool EditVehicleSkillLogic(VehiclePageHost* host, platform::Dialog& page, int logicEdit, size_t logicWidth,
                           std::string& logic)
{
    SkillSetRequest request;
    // Without a host the request stays empty, so no null pointer is captured.
    if (host) {
        request = [host](QString& fileName) { return host->RequestSkills(fileName); };
    }
    return EditPageSkillLogic(page, logicEdit, request, SkillLogicVariant::Motorloft(), logicWidth, logic);
}

} // namespace motorloft
