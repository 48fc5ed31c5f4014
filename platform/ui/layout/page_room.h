#pragma once
// The room a page leaves once its blocks are placed: what a column gives the fields there that
// show more the taller they are, and the size of the dialog round what it holds; the room a page
// takes past its template for what it must show whole.
#include <QRect>
#include <utility>
#include <vector>

#include "platform/ui/layout/dialog_flow.h"
#include "platform/ui/layout/flow_area.h"
#include "platform/ui/layout/row_shapes.h"

namespace platform::layout {

// Every rectangle a block's rows hold, in the dialog.
std::vector<QRect> BlockRects(const BlockShape& shape, QPoint at);

// A page of fixed height whose rows leave room at the foot of a column gives it to the fields
// there that show more the taller they are (multi-line edits, lists, trees), in equal shares.
// `shapes`: each block's rows as placed.
std::vector<std::pair<int, int>> GiveRoom(const Page& p, const std::vector<BlockShape>& shapes,
                                          const Placement& placement, const FlowArea& flow,
                                          const std::vector<QRect>& obstacles);

// How much wider a page of fixed width, `grown` past its template and laid out as `placement`,
// grows further so no text field or picker of it is narrower than what it holds: as much as its
// columns and fixed fields want, within the screen's available width; a text that would be cut
// still with all of it grows nothing.
int PageGrowth(const Page& p, int grown, const FlowArea& flow, const Placement& placement);

// A dialog of fixed height whose controls run past its foot grows to hold them: a control below
// the edge could never be reached. An automatic dialog takes the size of what it holds.
QSize ClientSize(const Page& p, const FlowArea& flow, const QRect& extent);

} // namespace platform::layout
