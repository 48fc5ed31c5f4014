#pragma once
// What the vehicle pages need of the view that hosts their sheets: the open file's vehicles (for
// the child vehicle pickers), the companion item and skill files, and the frame's services of the
// graphics and sounds pages.
#include <QString>

class ItemSet;
class SkillSet;
class SlotPageHost;
class VehicleSet;

namespace motorloft {

class VehiclePageHost {
public:
    virtual ~VehiclePageHost() = default;

    // The vehicle set of the active document; null without one.
    virtual const VehicleSet* PageVehicles() const = 0;
    // The item set read afresh (nested item files included), or asked for; null (after the
    // host's own message) when none can be had. `path` takes the item file's full path.
    virtual ItemSet* RequestItems(QString& path) = 0;
    // The same for the skill set.
    virtual SkillSet* RequestSkills(QString& fileName) = 0;
    // Null without a frame.
    virtual SlotPageHost* PageSlotHost() = 0;
};

} // namespace motorloft
