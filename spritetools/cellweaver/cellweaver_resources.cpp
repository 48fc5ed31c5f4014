#include "spritetools/cellweaver/cellweaver_resources.h"

#include <QtGlobal>

#include "platform/ui/command_ids.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitCellweaverQrc()
{
    Q_INIT_RESOURCE(cellweaver);
}

namespace cellweaver {

namespace {

using namespace platform;
using namespace platform::dlg;

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Cellweaver"},
};

constexpr ControlSpec kSettingsControls[] = {
    Label("Start Index:").At(7, 9, 80, 8),           Edit(kStartIndex, "", kNumber).At(92, 7, 40, 12),
    Label("Max Frames (0 = all):").At(7, 25, 80, 8), Edit(kMaxFrames).At(92, 23, 40, 12),
    Label("Columns (0 = auto):").At(7, 41, 80, 8),   Edit(kColumns, "", kNumber).At(92, 39, 40, 12),
    DefButton(1, "OK").At(142, 7, 50, 14),           Button(2, "Cancel").At(142, 24, 50, 14),
};

constexpr DialogTemplate kDialogs[] = {
    {kSettingsDialog, "Cellweaver Settings", 199, 73, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kSettingsControls},
};

constexpr ImageResource kImages[] = {{kProgramIcon, ":/cellweaver/icons/quillmarsh-cellweaver.svg"}};

constexpr ResourceSet kResources{kStrings, kDialogs, {}, {}, kImages, {}, {}};

} // namespace

const ResourceSet& CellweaverResources()
{
    static const bool registered = (InitCellweaverQrc(), true);
    (void)registered;
    return kResources;
}

} // namespace cellweaver
