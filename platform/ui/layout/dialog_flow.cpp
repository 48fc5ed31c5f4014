/*
 * Places blocks top down at the heights they have at their column's width, stepping past the fixed
 * rectangles. Spread tries column counts from one upward; Balance runs Into repeatedly to find a
 * low height limit, and the widening steps run Balance again with other widths, keeping the result
 * only where the blocks still fit. All trials share one BlockDecisions, so a width met before
 * costs no new shaping.
 */
#include "platform/ui/layout/dialog_flow.h"

#include <algorithm>

#include "platform/ui/layout/column_widths.h"

namespace platform::layout {

using namespace spacing;

namespace {

// A move down may land on an obstacle checked earlier in the pass, so passes repeat until one
// moves nothing. With a gap of 4, an obstacle on rows 10 to 29 sends the block to row 34.
QRect PushPast(const std::vector<QRect>& obstacles, QRect r, int gap)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& o : obstacles) {
            if (r.intersects(o)) {
                r.moveTop(o.bottom() + 1 + gap);
                moved = true;
            }
        }
    }
    return r;
}

} // namespace

bool Flow::Into(int columns, const std::vector<int>& widths, int limit, bool overflow, Placement* out) const
{
    out->columns = columns;
    out->at.assign(p_.blocks.size(), QPoint());
    // Breaks keep these defaults, column 0 and its width, so ColumnWidths reads nothing wrong from
    // their entries.
    out->widths.assign(p_.blocks.size(), widths.front());
    out->column.assign(p_.blocks.size(), 0);
    int col = 0;
    int x = area_.left();
    int y = area_.top();
    int inColumn = 0;
    for (size_t b = 0; b < p_.blocks.size(); ++b) {
        const bool breaks = p_.blocks[b].kind == Block::kBreak;
        for (bool placed = breaks; !placed;) {
            const int width = widths[size_t(col)];
            const QRect r = PushPast(obstacles_, QRect(x, y, width, decisions_.Height(b, width)), p_.rowGap);
            // An empty column takes its first block whatever the height; otherwise a block taller
            // than the limit would be passed on from column to column.
            const bool last = col == columns - 1;
            // Columns the template breaks itself end only at its breaks.
            if (r.bottom() < area_.top() + limit || inColumn == 0 || (overflow && (last || p_.explicitBreaks))) {
                out->at[b] = r.topLeft();
                out->widths[b] = width;
                out->column[b] = col;
                y = r.bottom() + 1 + p_.rowGap;
                ++inColumn;
                placed = true;
            } else if (last) {
                return false;
            } else {
                // The block is tried again in the next column, where another width may give it
                // another height.
                x += widths[size_t(col++)] + p_.columnGap;
                y = area_.top();
                inColumn = 0;
            }
        }
        if (breaks) {
            if (col + 1 >= columns && !overflow) {
                return false;
            }
            x += col + 1 < columns ? widths[size_t(col)] + p_.columnGap : 0;
            col = std::min(col + 1, columns - 1);
            y = area_.top();
            inColumn = 0;
        }
    }
    return true;
}

bool Flow::Balance(int columns, const std::vector<int>& widths, Placement* out) const
{
    Placement trial;
    if (!Into(columns, widths, area_.height(), false, &trial)) {
        return false;
    }
    // Bisects the limit: `hi` is known to fit throughout, so the final Into at `lo` needs no
    // check. From 1 to 100 it tries 50, then 25 if that fits or 75 if not.
    int lo = 1;
    int hi = area_.height();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Into(columns, widths, mid, false, &trial)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    Into(columns, widths, lo, false, out);
    return true;
}

// A column narrower than a field of it at its least width widens, and the others share what is
// left, while the blocks still fit.
void Flow::WidenNarrowColumns(Placement& placement) const
{
    // Needs are kept across rounds and only rise, since balancing anew may move a wide block into
    // another column. Needs of 70 and 20 in a total of 100 turn 50 and 50 into 70 and 30.
    std::vector<int> need(size_t(placement.columns), 0);
    for (int round = 0; placement.columns > 1 && round < 3; ++round) {
        bool narrow = false;
        for (size_t b = 0; b < p_.blocks.size(); ++b) {
            int& least = need[size_t(placement.column[b])];
            least = std::max(least, LeastBlockWidth(p_, p_.blocks[b]));
            narrow = narrow || least > placement.widths[b];
        }
        const std::vector<int> widths = ShareColumns(need, p_.ColumnsShare(area_.width(), placement.columns));
        Placement widened;
        if (!narrow || !Balance(placement.columns, widths, &widened)) {
            break;
        }
        placement = widened;
    }
}

// A column whose text fields are narrower than what they hold widens for them where the other
// columns keep room for their labels on one line and their fields at their least width, and
// the blocks stay in their columns.
void Flow::WidenForTexts(Placement& placement) const
{
    const std::vector<int> now = ColumnWidths(placement);
    const std::vector<int> widths =
        WidthsForTexts(p_, placement.column, now, p_.ColumnsShare(area_.width(), placement.columns));
    Placement widened;
    // The widths were reckoned for the blocks each column holds now, so a result that moves a
    // block to another column is dropped.
    if (widths != now && Balance(placement.columns, widths, &widened) && widened.column == placement.column) {
        placement = widened;
    }
}

Placement Flow::Spread(const std::vector<int>& ownWidths) const
{
    Placement placement;
    // Here the column count is fixed beforehand, one more than the breaks, and overflow lets
    // blocks run past the area's height. Own widths count only when there is one for each column.
    if (p_.autoHeight || p_.explicitBreaks) {
        const int columns = 1 + int(std::count_if(p_.blocks.begin(), p_.blocks.end(), [](const Block& b) {
                                return b.kind == Block::kBreak;
                            }));
        Into(columns, int(ownWidths.size()) == columns ? ownWidths : EqualWidths(columns), area_.height(), true,
             &placement);
        return placement;
    }
    for (int columns = 1; columns <= kMaxColumns; ++columns) {
        if (Balance(columns, EqualWidths(columns), &placement)) {
            WidenNarrowColumns(placement);
            WidenForTexts(placement);
            return placement;
        }
    }
    // No column count held the blocks, so the last column runs over the area's bottom.
    Into(kMaxColumns, EqualWidths(kMaxColumns), area_.height(), true, &placement);
    return placement;
}

// Blocks of one column share its width, so it doesn't matter which is read last; a column without
// blocks gets 0.
std::vector<int> ColumnWidths(const Placement& placement)
{
    std::vector<int> widths(size_t(placement.columns), 0);
    for (size_t b = 0; b < placement.column.size(); ++b) {
        widths[size_t(placement.column[b])] = placement.widths[b];
    }
    return widths;
}

} // namespace platform::layout
