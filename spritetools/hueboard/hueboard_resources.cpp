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
// A cell is 20 pixels square in the dialog font's usual base units.
constexpr int kCellWidth = 12;
constexpr int kCellHeight = 10;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Hueboard"},
};

constexpr std::array<ControlSpec, kCells + 4> MakeControls()
{
    std::array<ControlSpec, kCells + 4> controls{};
    for (int i = 0; i < kCells; ++i)
        controls[i] = Custom(kFirstCell + i).At(kCellWidth * (i % 16), kCellHeight * (i / 16), kCellWidth, kCellHeight);
    controls[kCells] = Button(kLoadFile, "Load File").At(0, 165, 48, 10);
    controls[kCells + 1] = Button(kSaveFile, "Save File").At(0, 175, 48, 10);
    controls[kCells + 2] = Button(kQuickSave, "Quick Save").At(0, 195, 48, 10);
    controls[kCells + 3] = Button(kHelp, "Help").At(144, 165, 48, 10);
    return controls;
}

constexpr auto kPaletteControls = MakeControls();

constexpr DialogTemplate kDialogs[] = {
    {kPaletteWindow, "Palette Editor", 194, 210, kPopup | kCaption | kSysMenu, kPaletteControls},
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
