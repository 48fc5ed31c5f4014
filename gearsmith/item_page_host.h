#pragma once
// What the item pages need of the view that hosts their sheets: the open file's items (for the
// reference combos), the category list, the skill set the skill logic is edited over, and the
// frame's services of the graphics and sounds pages.
#include <QString>
#include <string>
#include <vector>

class ItemSet;
class SkillSet;
class SlotPageHost;

namespace gearsmith {

class ItemPageHost {
public:
    virtual ~ItemPageHost() = default;

    // The item set of the active document; null without one.
    virtual const ItemSet* PageItems() const = 0;
    // Every category text offered by the category combos; the pages add to it.
    virtual std::vector<std::string>* PageCategories() = 0;
    // The skill set, read or asked for when needed; null (after the host's own message) when
    // none can be had. `fileName` takes the skill file's name.
    virtual SkillSet* RequestSkills(QString& fileName) = 0;
    // Null without a frame.
    virtual SlotPageHost* PageSlotHost() = 0;
};

} // namespace gearsmith
