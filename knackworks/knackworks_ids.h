#pragma once
// Numbers of Knackworks' resources, dialogs, commands and strings; the controls' ids stand beside
// the template of the page or dialog that shows them.
#include "platform/ui/layout/template_table.h"

namespace knackworks {

inline constexpr int kMainResource = 128;
inline constexpr int kAboutDialog = 100;

// Commands.
inline constexpr int kChangeBlobDirectory = 32771;
inline constexpr int kDeleteSkill = 32773;
inline constexpr int kNewSkill = 32777;
inline constexpr int kCommandIds[] = {kChangeBlobDirectory, kDeleteSkill, kNewSkill};
static_assert(platform::IdsDistinct(kCommandIds));

} // namespace knackworks
