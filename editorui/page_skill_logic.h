#pragma once
// The Edit Skill Logic button of a record page: the skill-logic editor over the host's skill set,
// started from the text of the page's logic edit.
#include <QString>
#include <cstddef>
#include <functional>
#include <string>

namespace library {
class SkillSet;
}

namespace platform {
class Dialog;
}

namespace editorui {

struct SkillLogicVariant;

// Reads (or asks for) the skill set and gives its file's name; null when none can be had, after
// the host's own message.
using SkillSetRequest = std::function<library::SkillSet*(QString& fileName)>;

// Nothing happens without a window or a request, or when the request gives no skill set.
// Otherwise `logic` takes the text of edit `logicEdit` and the editor runs over it; on OK the
// editor's logic, cut to what a field of `logicWidth` bytes holds and with every space removed,
// becomes `logic` and the edit's text (true).
bool EditPageSkillLogic(platform::Dialog& page, int logicEdit, const SkillSetRequest& request,
                        const SkillLogicVariant& variant, size_t logicWidth, std::string& logic,
                        const QString& itemName = QString());

// The same over a host's RequestSkills(fileName); nothing happens without a host.
template <typename Host>
bool EditPageSkillLogic(Host* host, platform::Dialog& page, int logicEdit, const SkillLogicVariant& variant,
                        size_t logicWidth, std::string& logic, const QString& itemName = QString())
{
    SkillSetRequest request;
    if (host) {
        request = [host](QString& fileName) { return host->RequestSkills(fileName); };
    }
    return EditPageSkillLogic(page, logicEdit, request, variant, logicWidth, logic, itemName);
}

} // namespace editorui
