#pragma once
// What the item pages need of the view that hosts their sheets: the open file's items (for the
// reference combos), the category list, the companion skill and vehicle sets, and the frame's
// services of the graphics and sounds pages.
#include <QString>
#include <string>
#include <vector>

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

namespace gearsmith {

class ItemPageHost {
public:
    virtual ~ItemPageHost() = default;

    // The item set of the active document; null without one.
    virtual const library::ItemSet* PageItems() const = 0;
    // Every category text offered by the category combos; the pages add to it.
    virtual std::vector<std::string>* PageCategories() = 0;
    // The skill set, read or asked for when needed; null (after the host's own message) when
    // none can be had. `fileName` takes the skill file's name.
    virtual library::SkillSet* RequestSkills(QString& fileName) = 0;
    // The skill set the host holds now, not read again; null when it holds none.
    virtual library::SkillSet* HeldSkills(QString& fileName) = 0;
    // The vehicle set (nested vehicle files included), read afresh or asked for; null (after the
    // host's own message) when none can be had.
    virtual vehicles::VehicleSet* RequestVehicles(QString& fileName) = 0;
    virtual vehicles::VehicleSet* HeldVehicles(QString& fileName) = 0;
    // True the first time it is asked in the program's run: the vehicle page's first show comes
    // when the view builds its sheets, before any vehicle maker is selected.
    virtual bool TakeFirstVehicleShow() = 0;
    // Null without a frame.
    virtual editorui::SlotPageHost* PageSlotHost() = 0;
};

} // namespace gearsmith
