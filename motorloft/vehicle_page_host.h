#pragma once
// What the vehicle pages need of the view that hosts their sheets: the open file's vehicles (for
// the child vehicle pickers), the companion item and skill files, and the frame's services of the
// graphics and sounds pages.
#include <QString>

namespace library {
class ItemSet;
class SkillSet;
} // namespace library
namespace editorui {
class SlotPageHost;
}
namespace vehicles {
class VehicleSet;
}

namespace motorloft {

class VehiclePageHost {
public:
    virtual ~VehiclePageHost() = default;

    // The vehicle set of the active document; null without one.
    virtual const vehicles::VehicleSet* PageVehicles() const = 0;
    // The item set read afresh (nested item files included), or asked for; null (after the
    // host's own message) when none can be had. `path` takes the item file's full path.
    virtual library::ItemSet* RequestItems(QString& path) = 0;
    // The same for the skill set.
    virtual library::SkillSet* RequestSkills(QString& fileName) = 0;
    // Null without a frame.
    virtual editorui::SlotPageHost* PageSlotHost() = 0;
};

} // namespace motorloft
