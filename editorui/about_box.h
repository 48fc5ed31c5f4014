#pragma once
// The About box of a record editor: the program's icon, its name, what it edits, and OK.
#include <array>

#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/services/resource_set.h"

namespace editorui {

constexpr std::array<platform::ControlSpec, 4> AboutBoxControls(const char* name, const char* line)
{
    using namespace platform::dlg;
    return {
        Icon(platform::kProgramIcon).At(11, 10, 20, 20),
        Label(name).At(40, 10, 119, 8),
        Label(line).At(40, 25, 119, 8),
        DefButton(1, "OK").At(176, 6, 32, 14),
    };
}

// The template of the box, 217 x 55 dialog units.
constexpr platform::DialogTemplate AboutBoxTemplate(int id, const char* caption,
                                                    std::span<const platform::ControlSpec> controls)
{
    using namespace platform::dlg;
    return platform::DialogTemplate{id, caption, 217, 55, kPopup | kCaption | kSysMenu | kModalFrame, controls};
}

} // namespace editorui
