#pragma once
// Spreading a page's blocks over columns, round the controls of a fixed rectangle: the columns
// the template breaks itself, or the fewest that fit, balanced, each widened where a field of it
// would be narrower than it must be.
#include <QRect>
#include <vector>

#include "platform/ui/layout/dialog_page.h"
#include "platform/ui/layout/block_decisions.h"

namespace platform::layout {

// Where each block goes when the blocks are spread over columns.
struct Placement {
    int columns = 1;
    std::vector<QPoint> at;
    std::vector<int> widths; // each block's column width
    std::vector<int> column; // and its column
};

// Spreading the blocks over columns, round the fixed controls.
class Flow {
public:
    Flow(const Page& p, const BlockDecisions& decisions, const QRect& area, const std::vector<QRect>& obstacles)
        : p_(p)
        , decisions_(decisions)
        , area_(area)
        , obstacles_(obstacles)
    {
    }
    // The template's own columns, or the fewest that fit, balanced.
    Placement Spread(const std::vector<int>& ownWidths) const;

private:
    // Flows the blocks into `columns` columns, each ending before `limit` below the area's top;
    // with `overflow` the last column (or every column the template breaks itself) takes the rest.
    bool Into(int columns, const std::vector<int>& widths, int limit, bool overflow, Placement* out) const;
    // The fewest rows of height that hold the blocks in `columns` columns.
    bool Balance(int columns, const std::vector<int>& widths, Placement* out) const;
    void WidenNarrowColumns(Placement& placement) const;
    void WidenForTexts(Placement& placement) const;
    std::vector<int> EqualWidths(int columns) const
    {
        return std::vector<int>(size_t(columns), p_.ColumnsShare(area_.width(), columns) / columns);
    }

    const Page& p_;
    const BlockDecisions& decisions_;
    QRect area_;
    const std::vector<QRect>& obstacles_;
};

// The width of each column of a placement.
std::vector<int> ColumnWidths(const Placement& placement);

} // namespace platform::layout
