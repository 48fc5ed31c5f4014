#pragma once
// The second step of laying out a dialog: from the measurements alone, what goes where. The
// controls with a rectangle of their own keep it; the others flow in labelled rows, grouped in
// blocks (a group box and its rows, or one loose row), spread over as many columns (up to three,
// balanced) as the dialog's height needs. Each group of rows gets one label decision (where its
// labels stand, how wide its label column is: label_rule.h), each column its width, and each row
// the room its field gets. Where a page cannot hold what it must show, the plan says so: the rows
// reflow into another column, or the page grows. Nothing is ever placed narrower than what it
// must show.
#include <QRect>
#include <vector>

#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/label_decision.h"
#include "platform/ui/layout/row_shape.h"

namespace platform {

struct PlannedBlock {
    int group = -1; // the group box framing the rows; -1 for a loose row
    std::vector<RowShape> rows;
    QPoint at; // the block's top left
    int width = 0;
    int height = 0;
    int column = 0;
};

struct DialogPlan {
    QSize client;
    std::vector<PlannedBlock> blocks;
    std::vector<LabelDecision> labels; // each block's, of the group whose rows it holds
    std::vector<int> columnWidths;     // the flowing columns', left to right
    // The controls with a rectangle of their own, and the labels made for them, by index.
    std::vector<std::pair<int, QRect>> fixed;
    std::vector<std::pair<int, QRect>> fixedLabels;
    // The extra height a field that shows more the taller it is takes from the room its
    // column leaves at the foot, by index.
    std::vector<std::pair<int, int>> growth;
    // The button bar: OK, Cancel and the like, in order, all as wide as the widest.
    std::vector<int> bar;
    QSize barButton;
    bool barRight = false;
};

DialogPlan DecideLayout(const DialogMeasures& measures);

} // namespace platform
