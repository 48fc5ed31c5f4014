#pragma once
// The one rule of where a group's labels stand and how wide its label column is, from the
// measures alone: the rows are shaped from what it decides, and the columns' widths for text
// fields read it too.
//
// A group alone in its column places each label where its row needs it: beside its field, or
// over it where asked, where a word of it is wider than the column, or where the field beside it
// would be pressed below its least width. Beside another column, where a label of the group
// would go over a field that leaves it room at its left, every label of the group stands beside
// its field over as many lines as it takes, or, where even that leaves a field no room, every
// label over its field; and where one group puts every label over its field, the others of the
// page do too.
#include <vector>

#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/label_decision.h"

namespace platform::layout {

// Every block's decision in a column `width` wide (a break's is empty; the loose rows share one),
// decided once for the page: the one way into the rule, for the flow, the columns' widths and the
// automatic width alike. `besideAnother`: another column stands beside. `within`: on a page wider
// than its template, the widest column at the template's width: a wider column places its labels
// over or beside their fields as one that wide does, at every font alike, and gives those beside
// their fields the room it has, so none wraps beside room (0: none).
const std::vector<LabelDecision>& PageLabels(const Page& p, int width, bool besideAnother, int within = 0);

// The label column of the loose rows in column `c` (each block's column in `column`), `width`
// wide, decided from those rows alone where that is narrower than the page's `shared` one under
// the same policy; else `shared`. A text of that column cut at its limit takes the room the other
// columns' labels would leave it.
LabelDecision ColumnsOwnLabels(const Page& p, const std::vector<int>& column, int c, int width,
                               const LabelDecision& shared);

} // namespace platform::layout
