#pragma once
// The run's settings: the first index, the number of frames and the columns. OK hands them on
// while the dialog is still up, so the work and its message come before the dialog goes.
#include <functional>

#include "platform/ui/dialog.h"

namespace cellweaver {

class SettingsDialog : public platform::Dialog {
public:
    SettingsDialog();

    int startIndex = 0;
    int maxFrames = 0;
    int columns = 0;
    std::function<void()> onAccepted;

protected:
    void OnOK() override;
};

} // namespace cellweaver
