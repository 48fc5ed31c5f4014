#pragma once
// Numbers of Motorloft's resources, dialogs, commands and strings; the controls' ids stand beside
// the template of the page or dialog that shows them.
#include "platform/ui/layout/template_table.h"

namespace motorloft {

inline constexpr int kMainResource = 128;
inline constexpr int kAboutDialog = 100;

// Commands.
inline constexpr int kAddCar = 32772;
inline constexpr int kAddDependent = 32773;
inline constexpr int kAddSpectator = 32774;
inline constexpr int kAddComputer = 32775;
inline constexpr int kImportVehicles = 32776;
inline constexpr int kFindAgain = 32777;
inline constexpr int kChangeBlobDirectory = 32780;
inline constexpr int kAddNested = 32781;
inline constexpr int kCommandIds[] = {kAddCar,         kAddDependent, kAddSpectator,        kAddComputer,
                                      kImportVehicles, kFindAgain,    kChangeBlobDirectory, kAddNested};
static_assert(platform::IdsDistinct(kCommandIds));

} // namespace motorloft
