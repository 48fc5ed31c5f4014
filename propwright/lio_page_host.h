#pragma once
// What the level object pages need of the view that hosts their sheets: the open file's objects,
// the companion item, vehicle and skill files, the level file of the coordinate editor, and the
// frame's services of the graphics and sounds pages.
#include <QString>

class ItemSet;
class LioSet;
class SkillSet;
class SlotPageHost;
class VehicleSet;

namespace propwright {

class LioPageHost {
public:
    virtual ~LioPageHost() = default;

    // The objects of the active document; null without one.
    virtual const LioSet* PageSet() const = 0;
    // The companion sets, read afresh or asked for when needed; null (after the host's own
    // message) when none can be had. `fileName` takes the file's name.
    virtual ItemSet* RequestItems(QString& fileName) = 0;
    virtual VehicleSet* RequestVehicles(QString& fileName) = 0;
    virtual SkillSet* RequestSkills(QString& fileName) = 0;
    // The level file the coordinate editor shows: the remembered one, else the one beside the
    // document, else the user's choice; empty (after the message) when none was chosen.
    virtual QString RequestLevelFile() = 0;
    // No level could be made from the file (its reader said why): the next request asks for
    // another.
    virtual void RejectLevelFile() = 0;
    // Null without a frame.
    virtual SlotPageHost* PageSlotHost() = 0;
};

} // namespace propwright
