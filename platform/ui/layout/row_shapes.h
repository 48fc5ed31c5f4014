#pragma once
// The rows of a block shaped from their group's label decision, at a column width: each row's
// label at its side, its field and the controls beside it, nothing narrower than what it shows.
#include <vector>

#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/label_decision.h"
#include "platform/ui/layout/row_shape.h"

namespace platform::layout {

struct BlockShape {
    std::vector<RowShape> rows; // each at its place in the block
    int height = 0;
    int right = 0; // the right edge of what the rows hold, from the block's left
    LabelDecision labels;
};

// A row laid out from (0, 0) in a column `width` wide under `labels`: where its label, its field
// and the controls beside it stand, and its height, the bottom of its lowest part. The label rule
// weighs its choices by these heights and the flow places the blocks by them, so a block takes
// the room it was placed in.
RowShape ShapeRow(const Page& p, const Row& row, const LabelDecision& labels, int width);

// A block's rows shaped in a column `width` wide under `labels`.
BlockShape ShapeBlock(const Page& p, const Block& block, const LabelDecision& labels, int width);

} // namespace platform::layout
