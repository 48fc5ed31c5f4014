#pragma once
// The run's settings: the first index, the number of frames and the columns.
#include "platform/ui/dialogs/dialog.h"

namespace cellweaver {

class SettingsDialog : public platform::Dialog {
public:
    SettingsDialog();

    int startIndex = 0;
    int maxFrames = 0;
    int columns = 0;
};

} // namespace cellweaver
