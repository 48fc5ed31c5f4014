#pragma once
// "Set heights for current physics flag...": the low and high height of one physics flag.
#include "platform/ui/dialogs/dialog.h"

namespace editor::model {
struct MapHeader;
}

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

// Edits the heights of one physics flag in `heights` (0 and 0 shown without a map); true when
// a stored value changed.
bool EditPhysicsHeights(QWidget* parent, editor::model::MapHeader* heights, int flag);

} // namespace editor
