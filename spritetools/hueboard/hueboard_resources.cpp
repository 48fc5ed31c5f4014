#include "spritetools/hueboard/hueboard_resources.h"

#include <QtGlobal>

#include <array>

#include "platform/ui/command_ids.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitHueboardQrc()
{
    Q_INIT_RESOURCE(hueboard);
}

namespace hueboard {

namespace {

using namespace platform;
using namespace platform::dlg;

constexpr int kCells = kLastCell - kFirstCell + 1;
// The window is laid out in pixels: cells of 20 x 20, buttons of 80 x 20.
constexpr int kCell = 20;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Hueboard"},
};

constexpr std::array<ControlSpec, kCells + 4> MakeControls()
{
    std::array<ControlSpec, kCells + 4> controls{};
    for (int i = 0; i < kCells; ++i)
        controls[i] = Custom(kFirstCell + i).At(kCell * (i % 16), kCell * (i / 16), kCell, kCell);
    controls[kCells] = Button(kLoadFile, "Load File").At(0, 330, 80, 20);
    controls[kCells + 1] = Button(kSaveFile, "Save File").At(0, 350, 80, 20);
    controls[kCells + 2] = Button(kQuickSave, "Quick Save").At(0, 390, 80, 20);
    controls[kCells + 3] = Button(kHelp, "Help").At(240, 330, 80, 20);
    return controls;
}

constexpr auto kPaletteControls = MakeControls();

constexpr DialogTemplate kDialogs[] = {
    {kPaletteWindow, "Palette Editor", 326, 442, kPopup | kCaption | kSysMenu | kPixels, kPaletteControls},
};

constexpr ImageResource kImages[] = {{kProgramIcon, ":/hueboard/icons/quillmarsh-hueboard.svg"}};

constexpr ResourceSet kResources{kStrings, kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& HueboardResources()
{
    static const bool registered = (InitHueboardQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace hueboard
