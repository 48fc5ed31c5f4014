#pragma once
// Numbers of Propwright's resources, dialogs, commands and strings; the controls' ids stand beside
// the template of the page or dialog that shows them.
#include "platform/ui/layout/template_table.h"

namespace propwright {

inline constexpr int kMainResource = 128;
inline constexpr int kAboutDialog = 100;

// Commands.
inline constexpr int kAddDoor = 32771;
inline constexpr int kAddSwitch = 32772;
inline constexpr int kAddFlag = 32773;
inline constexpr int kAddWarp = 32774;
inline constexpr int kAddHide = 32775;
inline constexpr int kAddPortal = 32776;
inline constexpr int kAddSound = 32777;
inline constexpr int kAddText = 32778;
inline constexpr int kChangeBlobDirectory = 32779;
inline constexpr int kAddParallax = 32780;
inline constexpr int kAddNested = 32781;
inline constexpr int kCommandIds[] = {
    kAddDoor, kAddSwitch,           kAddFlag,     kAddWarp,  kAddHide, kAddPortal, kAddSound,
    kAddText, kChangeBlobDirectory, kAddParallax, kAddNested};
static_assert(platform::IdsDistinct(kCommandIds));

} // namespace propwright
