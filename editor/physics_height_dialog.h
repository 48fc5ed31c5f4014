#pragma once
// "Set heights for current physics flag...": the low and high height of one physics flag.
#include "platform/ui/dialog.h"

namespace editor {

class PhysicsHeightDialog : public platform::Dialog {
public:
    static constexpr int kId = 290;
    static constexpr int kLow = 1218;
    static constexpr int kHigh = 1219;

    PhysicsHeightDialog();

    // Set before DoModal, read after IDOK.
    int low = 0;
    int high = 0;
};

} // namespace editor
