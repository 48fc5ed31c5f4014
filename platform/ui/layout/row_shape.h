#pragma once
// A row of a dialog as the layout shapes it, shared by the steps that shape rows and plan the page.
#include <QRect>
#include <vector>

namespace platform {

// One row as it is laid out, from its top left: its field, the label, the controls beside it.
struct RowShape {
    int field = -1;
    std::vector<int> attached;
    QRect fieldRect;
    QRect label; // null where the field has none
    std::vector<QRect> attachedRects;
    std::vector<QRect> attachedLabels; // null where one has none
    int height = 0;
};

} // namespace platform
