#pragma once
// Cellweaver's dialog template, in the table its resource set lists; the dialog takes it by id
// with TemplateFor<kSettingsDialog>().
#include "spritetools/cellweaver/cellweaver_ids.h"
#include "platform/ui/layout/template_table.h"

namespace cellweaver {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;

using namespace platform::dlg;

inline constexpr ControlSpec kSettingsControls[] = {
    Label("Start Index:").At(7, 9, 80, 8),           Edit(kStartIndex, "", kNumber).At(92, 7, 52, 12),
    Label("Max Frames (0 = all):").At(7, 25, 80, 8), Edit(kMaxFrames).At(92, 23, 52, 12),
    Label("Columns (0 = auto):").At(7, 41, 80, 8),   Edit(kColumns, "", kNumber).At(92, 39, 52, 12),
    DefButton(1, "OK").At(152, 7, 50, 14),           Button(2, "Cancel").At(152, 24, 50, 14),
};

inline constexpr DialogTemplate kDialogs[] = {
    {kSettingsDialog, "Cellweaver Settings", 209, 73, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kSettingsControls},
};

static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace cellweaver
