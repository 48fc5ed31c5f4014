#pragma once
// Hueboard's window template, in the table its resource set lists; the window takes it by id
// with TemplateFor<kPaletteWindow>().
#include <array>

#include "spritetools/hueboard/hueboard_ids.h"
#include "platform/ui/layout/template_table.h"

namespace hueboard {

namespace templates {

using platform::ControlSpec;
using platform::DialogTemplate;
using platform::kNoControlId;

using namespace platform::dlg;

inline constexpr int kCells = kLastCell - kFirstCell + 1;
// The window is laid out in pixels: cells of 20 x 20, buttons of 80 x 20.
inline constexpr int kCell = 20;

inline constexpr std::array<ControlSpec, kCells + 4> MakeControls()
{
    std::array<ControlSpec, kCells + 4> controls{};
    for (int i = 0; i < kCells; ++i)
        controls[i] = Button(kFirstCell + i, "", kOwnerDraw).At(kCell * (i % 16), kCell * (i / 16), kCell, kCell);
    controls[kCells] = Button(kLoadFile, "Load File").At(0, 330, 80, 20);
    controls[kCells + 1] = Button(kSaveFile, "Save File").At(0, 350, 80, 20);
    controls[kCells + 2] = Button(kQuickSave, "Quick Save").At(0, 390, 80, 20);
    controls[kCells + 3] = Button(kHelp, "Help").At(240, 330, 80, 20);
    return controls;
}

inline constexpr auto kPaletteControls = MakeControls();

inline constexpr DialogTemplate kDialogs[] = {
    {kPaletteWindow, "Palette Editor", 326, 442, kPopup | kCaption | kSysMenu | kPixels, kPaletteControls},
};

static_assert(platform::TemplatesDistinct(kDialogs));

} // namespace templates

// The template with this id; an id without one does not compile.
template <int Id>
constexpr const platform::DialogTemplate& TemplateFor()
{
    return platform::TemplateOf<templates::kDialogs, Id>();
}

} // namespace hueboard
