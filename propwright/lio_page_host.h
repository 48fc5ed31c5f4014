#pragma once
// What the level object pages need of the view that hosts their sheets: the open file's objects,
// the companion item, vehicle and skill files, the level file of the coordinate editor, and the
// frame's services of the graphics and sounds pages.
#include <QString>

namespace library {
class ItemSet;
}
namespace propwright::records {
class LioSet;
}
namespace library {
class SkillSet;
}
namespace editorui {
class SlotPageHost;
}
namespace vehicles {
class VehicleSet;
}

namespace propwright {

class LioPageHost {
public:
    virtual ~LioPageHost() = default;

    // The objects of the active document; null without one.
    virtual const propwright::records::LioSet* PageSet() const = 0;
    // The companion sets, read afresh or asked for when needed; null (after the host's own
    // message) when none can be had. `fileName` takes the file's name.
    virtual library::ItemSet* RequestItems(QString& fileName) = 0;
    virtual vehicles::VehicleSet* RequestVehicles(QString& fileName) = 0;
    virtual library::SkillSet* RequestSkills(QString& fileName) = 0;
    // The level file the coordinate editor shows: the remembered one, else the one beside the
    // document, else the user's choice; empty (after the message) when none was chosen.
    virtual QString RequestLevelFile() = 0;
    // No level could be made from the file (its reader said why): the next request asks for
    // another.
    virtual void RejectLevelFile() = 0;
    // Null without a frame.
    virtual editorui::SlotPageHost* PageSlotHost() = 0;
};

} // namespace propwright
