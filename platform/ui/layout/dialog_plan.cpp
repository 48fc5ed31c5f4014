#include "platform/ui/layout/dialog_plan.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/layout/dialog_flow.h"
#include "platform/ui/layout/fixed_controls.h"
#include "platform/ui/layout/flow_area.h"
#include "platform/ui/layout/page_room.h"

namespace platform {

namespace {

using namespace layout;

// Each block's rows as the flow placed them: shaped at the width it gave the block.
std::vector<BlockShape> ShapePlaced(const Page& p, const BlockDecisions& decisions, const Placement& placement)
{
    std::vector<BlockShape> shapes;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        shapes.push_back(decisions.Shape(b, placement.widths[b]));
    }
    return shapes;
}

// The plan of the blocks and fixed controls; `extent` takes what they cover.
DialogPlan Assemble(const Page& p, const std::vector<BlockShape>& shapes, const Placement& placement,
                    const FixedControls& fixed, QRect& extent)
{
    DialogPlan plan;
    for (size_t i = 0; i < p.m.Count(); ++i) {
        if (!fixed.rects[i].isNull()) {
            plan.fixed.push_back({int(i), fixed.rects[i]});
            extent |= fixed.rects[i];
        }
        if (!fixed.labels[i].isNull()) {
            plan.fixedLabels.push_back({int(i), fixed.labels[i]});
            extent |= fixed.labels[i];
        }
    }
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (p.blocks[b].kind == Block::kBreak) {
            continue;
        }
        const BlockShape& shape = shapes[b];
        plan.blocks.push_back(
            {p.blocks[b].group, shape.rows, placement.at[b], placement.widths[b], shape.height, placement.column[b]});
        plan.labels.push_back(shape.labels);
        for (const QRect& r : BlockRects(shape, placement.at[b])) {
            extent |= r;
        }
        extent |= QRect(placement.at[b], QSize(std::max(shape.right, 1), shape.height));
    }
    plan.columnWidths = ColumnWidths(placement);
    plan.bar = p.bar;
    plan.barButton = p.barButton;
    plan.barRight = p.barRight;
    return plan;
}

// The widest a column is at the template's width: what the others leave it there, at least an
// equal share, though texts at their limit may have widened the columns past it.
int TemplateColumn(const Page& p, const FlowArea& flow, const Placement& placement)
{
    const std::vector<int> widths = ColumnWidths(placement);
    const int area = p.ColumnsShare(flow.area.width(), placement.columns);
    const int sum = std::accumulate(widths.begin(), widths.end(), 0);
    int widest = area / std::max(int(widths.size()), 1);
    for (const int w : widths) {
        widest = std::max(widest, area - (sum - w));
    }
    return widest;
}

} // namespace

DialogPlan DecideLayout(const DialogMeasures& measures)
{
    const Page p(measures);
    // A page too narrow for what it must show whole is laid out again, that much wider; a wider
    // page may set its labels beside their fields and want more again.
    constexpr int kGrowRounds = 3;
    int templateColumn = 0; // the widest column at the template's width
    // A page of a sheet is as wide as its sheet's widest: it grows that far whatever it shows, and
    // decides its labels as at its template's width, which is the same at every font.
    const int least = p.autoWidth ? 0 : std::max(p.m.LeastWidth() - p.m.Units().ToPixelsX(p.dialog.width), 0);
    for (int grow = 0, round = 0;; ++round) {
        const FixedControls fixed = PlaceFixed(p, grow);
        const FlowArea flow = ChooseFlowArea(p, grow);
        const BlockDecisions decisions(p, flow.area.width(), templateColumn);
        const Placement placement = Flow(p, decisions, flow.area, fixed.obstacles).Spread(flow.columnWidths);
        if (round == 0) {
            templateColumn = TemplateColumn(p, flow, placement);
        }
        const int more = std::max(round < kGrowRounds ? PageGrowth(p, grow, flow, placement) : 0, least - grow);
        if (more > 0) {
            grow += more;
            continue;
        }
        const std::vector<BlockShape> shapes = ShapePlaced(p, decisions, placement);
        QRect extent(0, 0, 1, 1);
        DialogPlan plan = Assemble(p, shapes, placement, fixed, extent);
        plan.growth = GiveRoom(p, shapes, placement, flow, fixed.obstacles);
        plan.client = ClientSize(p, flow, extent);
        return plan;
    }
}

} // namespace platform
