/*
 * Works out, from blocks already placed, the extra height for fields, the extra width for the page
 * and the client size of the dialog. GiveRoom asks FootOf where each column ends, and FootOf
 * builds on BlockRects. The shapes and the placement's per-block lists share the index of the
 * page's blocks, so all must come from the same layout pass. Nothing here alters the page or its
 * shapes: the results go back to the caller.
 */
#include "platform/ui/layout/page_room.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/layout/column_widths.h"
#include "platform/ui/layout/fixed_controls.h"

namespace platform::layout {

std::vector<QRect> BlockRects(const BlockShape& shape, QPoint at)
{
    std::vector<QRect> rects;
    for (const RowShape& s : shape.rows) {
        for (const QRect& r : {s.fieldRect, s.label}) {
            if (!r.isNull()) {
                rects.push_back(r.translated(at));
            }
        }
        // Attached labels are read by the index of their controls, so both lists must be equally
        // long, with a null rectangle for a control without a label.
        for (size_t k = 0; k < s.attachedRects.size(); ++k) {
            rects.push_back(s.attachedRects[k].translated(at));
            if (!s.attachedLabels[k].isNull()) {
                rects.push_back(s.attachedLabels[k].translated(at));
            }
        }
    }
    return rects;
}

namespace {

// What a column holds: the fields there that show more the taller they are, with their tops,
// the span of its controls across and the bottom of its controls and labels.
struct ColumnFoot {
    std::vector<std::pair<int, int>> growing;
    QRect span;
    int bottom = 0;
};

ColumnFoot FootOf(const Page& p, const std::vector<BlockShape>& shapes, const Placement& placement, int col)
{
    ColumnFoot foot;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (p.blocks[b].kind == Block::kBreak || placement.column[b] != col) {
            continue;
        }
        const BlockShape& shape = shapes[b];
        const QPoint at = placement.at[b];
        // A group counts with its whole frame, so an obstacle under its border limits the column
        // even where no control stands above it.
        if (p.blocks[b].kind == Block::kGroup) {
            foot.span |= QRect(at, QSize(placement.widths[b], shape.height));
        }
        for (const RowShape& s : shape.rows) {
            foot.span |= s.fieldRect.translated(at);
            for (const QRect& a : s.attachedRects) {
                foot.span |= a.translated(at);
            }
            // Only a row's own field can grow; the controls attached beside it are not considered.
            if (roles::Grows(p.m.Spec(s.field))) {
                foot.growing.push_back({s.field, at.y() + s.fieldRect.top()});
            }
        }
        for (const QRect& r : BlockRects(shape, at)) {
            foot.bottom = std::max(foot.bottom, r.bottom() + 1);
        }
        // The frame ends below the group's last row, so the rows' rectangles alone would put the
        // foot too high.
        foot.bottom = std::max(foot.bottom, p.blocks[b].kind == Block::kGroup ? at.y() + shape.height : 0);
    }
    return foot;
}

} // namespace

std::vector<std::pair<int, int>> GiveRoom(const Page& p, const std::vector<BlockShape>& shapes,
                                          const Placement& placement, const FlowArea& flow,
                                          const std::vector<QRect>& obstacles)
{
    std::vector<std::pair<int, int>> growth;
    for (int col = 0; col < placement.columns && !p.autoHeight; ++col) {
        ColumnFoot foot = FootOf(p, shapes, placement, col);
        int limit = flow.area.bottom() + 1;
        for (const QRect& o : obstacles) {
            // Only obstacles wholly below the foot and overlapping the column across count. One
            // starting right at the foot puts the limit a row gap above it, which makes the room
            // negative and gives nothing.
            if (o.top() >= foot.bottom && o.left() <= foot.span.right() && o.right() >= foot.span.left()) {
                limit = std::min(limit, o.top() - p.rowGap);
            }
        }
        const int room = limit - foot.bottom;
        const int count = int(foot.growing.size());
        // Top to bottom order makes the lowest field the last one, which takes the remainder
        // below.
        std::sort(foot.growing.begin(), foot.growing.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        // With 50 pixels for three fields the shares are 16, 16 and 18, so the whole room is used.
        // A column without growing fields never reaches the division by count.
        for (int k = 0; k < count && room > 0; ++k) {
            growth.push_back({foot.growing[size_t(k)].first, room / count + (k + 1 == count ? room % count : 0)});
        }
    }
    return growth;
}

int PageGrowth(const Page& p, int grown, const FlowArea& flow, const Placement& placement)
{
    if (p.autoWidth) {
        return 0;
    }
    const int total = p.ColumnsShare(flow.area.width(), placement.columns);
    const std::vector<int> widths = ColumnWidths(placement);
    // Columns widened for fields at their least width may already pass the page's side.
    const int past = std::accumulate(widths.begin(), widths.end(), 0) - total;
    // Growth that leaves a text cut still buys nothing.
    const int room = std::max(p.m.Room() - flow.client.width(), 0);
    // The fixed fields' shortfall includes what the page has already grown, so that is taken off:
    // a shortfall of 50 with 30 grown leaves 20 wanted.
    const int wanted =
        std::max({FixedShortfall(p, room + grown) - grown, TextsShortfall(p, placement.column, widths, room), past});
    // A negative want, as when the columns end short of their share, becomes 0; a want of 20 with
    // room for 15 gives 15.
    return std::clamp(wanted, 0, room);
}

QSize ClientSize(const Page& p, const FlowArea& flow, const QRect& extent)
{
    QSize client = flow.client;
    if (p.autoWidth) {
        const int right = std::max(flow.area.left() + flow.area.width(), extent.right() + 1);
        client.setWidth(right + p.margin + (!p.bar.empty() && p.barRight ? p.barButton.width() + p.columnGap : 0));
    }
    // An automatic height never ends above the flow area's top, even where the extent is empty.
    const int bottom = p.autoHeight ? std::max(flow.area.top(), extent.bottom() + 1) : extent.bottom() + 1;
    if (p.autoHeight) {
        client.setHeight(bottom + p.marginY + p.BarFoot());
        if (p.barRight) {
            // Each button counts with a gap after it: three buttons 20 high with gaps of 5 and
            // margins of 10 end at 85, so the client is at least 95 high.
            const int barBottom = p.marginY + int(p.bar.size()) * (p.barButton.height() + p.rowGap);
            client.setHeight(std::max(client.height(), barBottom + p.marginY));
        }
    } else {
        // A fixed height is only ever raised, so a page with space to spare keeps the height it
        // was given.
        client.setHeight(std::max(client.height(), bottom + p.marginY + p.BarFoot()));
    }
    return client;
}

} // namespace platform::layout
