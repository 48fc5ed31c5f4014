#pragma once
// The Edit Skill Logic buttons of the item pages: the skill-logic editor over the view's skill
// set, started from the logic edit's text.
#include <QString>
#include <string>

namespace platform {
class Dialog;
}

namespace gearsmith {

class ItemPageHost;

// Nothing happens without a window or when the host has no skill set. Otherwise `logic` takes
// the text of edit `logicEdit` and the editor runs over it; on OK the editor's logic, cut to what
// a record holds and with every space removed, becomes `logic` and the edit's text (true).
bool EditItemSkillLogic(ItemPageHost* host, platform::Dialog& page, const QString& itemName, int logicEdit,
                        std::string& logic);

} // namespace gearsmith
