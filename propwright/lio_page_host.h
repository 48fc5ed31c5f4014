#pragma once
// What the kind pages need of the view that hosts their sheets: the open file's objects (for the
// door, switch and turret lists) and the companion item, vehicle and skill files.
#include <QString>

#include "editorui/page_skill_logic.h"
#include "editorui/record_prop_page.h"
#include "propwright/records/lio_record.h"

class ItemSet;
class LioSet;
class SkillSet;
class VehicleSet;

namespace propwright {

using LioPage = RecordPropPage<LioRecord>;

class LioPageHost {
public:
    virtual ~LioPageHost() = default;

    // The objects of the active document; null without one.
    virtual const LioSet* PageLios() const = 0;
    // The item file's set, read again (or chosen) with its nested files; null, after the host's
    // own message, when none can be had.
    virtual const ItemSet* LoadItemFile() = 0;
    // The same for the vehicle file.
    virtual const VehicleSet* LoadVehicleFile() = 0;
    // The skill set, read again (or chosen); null, after the host's own message, when none can
    // be had. `fileName` takes the skill file's name.
    virtual SkillSet* RequestSkills(QString& fileName) = 0;
};

// The Edit Skill Logic request of a page; none without a host.
inline SkillSetRequest SkillRequestOf(LioPageHost* host)
{
    if (!host) {
        return {};
    }
    return [host](QString& fileName) { return host->RequestSkills(fileName); };
}

} // namespace propwright
