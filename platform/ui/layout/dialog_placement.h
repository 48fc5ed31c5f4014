#pragma once
// The last step of laying out a dialog: every control and every label made for one put where the
// plan says, in pixels in the dialog's client area.
#include <QRect>
#include <vector>

#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/dialog_plan.h"

namespace platform {

struct PlacedControl {
    int index = -1;   // in the template's controls; -1 for a label made for a control
    int labelOf = -1; // for such a label, the index of the control it names
    QRect rect;       // pixels, in the dialog's client area
};

struct DialogLayoutResult {
    QSize size; // the client area
    // Controls and made labels in creation order: template order, each label before its
    // control. Layout marks are left out.
    std::vector<PlacedControl> controls;
};

DialogLayoutResult PlaceControls(const DialogPlan& plan, const DialogMeasures& measures);

} // namespace platform
