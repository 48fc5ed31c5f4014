#include "platform/ui/layout/dialog_plan.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include "platform/ui/layout/dialog_flow.h"
#include "platform/ui/layout/fixed_controls.h"
#include "platform/ui/layout/flow_area.h"
#include "platform/ui/layout/label_rule.h"
#include "platform/ui/layout/layouts_decided.h"
#include "platform/ui/layout/page_room.h"
#include "platform/ui/layout/row_rules.h"
#include "platform/ui/layout/row_shapes.h"

namespace platform {

namespace {

using namespace layout;

std::atomic<int> decided{0};

// How much narrower than what they hold the text fields of some shapes are.
int TextsCutBy(const Page& p, const std::vector<BlockShape>& shapes)
{
    int cut = 0;
    for (const BlockShape& shape : shapes) {
        for (const RowShape& row : shape.rows) {
            cut += IsText(p, row.field) ? std::max(p.m[row.field].content - row.fieldRect.width(), 0) : 0;
        }
    }
    return cut;
}

bool LabelOver(const RowShape& row)
{
    return !row.label.isNull() && row.label.bottom() < row.fieldRect.top();
}

// Whether the rows of `after` are those of `before` with a narrower label column: each label
// where it stood, no field narrower.
bool Narrows(const BlockShape& before, const BlockShape& after)
{
    for (size_t r = 0; r < before.rows.size(); ++r) {
        const RowShape& was = before.rows[r];
        const RowShape& is = after.rows[r];
        if (LabelOver(was) != LabelOver(is) || is.fieldRect.width() < was.fieldRect.width()) {
            return false;
        }
    }
    return true;
}

// The loose rows of a column whose text is cut share the page's label column only while that
// costs nothing: where the other columns' labels make it wider than this column's own need, its
// rows beside their labels take its own, where that shows more of the text, moves no label over
// its field or off it, narrows no field and keeps each row's height, so the flow's places hold.
void GiveCutTextsTheirColumnsLabels(const Page& p, const Placement& placement, std::vector<BlockShape>& shapes)
{
    for (int c = 0; placement.columns > 1 && c < placement.columns; ++c) {
        std::vector<size_t> blocks;
        std::vector<BlockShape> now;
        for (size_t b = 0; b < p.blocks.size(); ++b) {
            if (placement.column[b] == c && p.blocks[b].kind == Block::kRow) {
                blocks.push_back(b);
                now.push_back(shapes[b]);
            }
        }
        const int cut = TextsCutBy(p, now);
        if (cut == 0) {
            continue;
        }
        const int width = placement.widths[blocks.front()];
        const LabelDecision& shared = now.front().labels;
        const LabelDecision own = ColumnsOwnLabels(p, placement.column, c, width, shared);
        if (own == shared) {
            continue;
        }
        std::vector<BlockShape> mine;
        bool kept = true;
        for (size_t k = 0; k < blocks.size(); ++k) {
            // A label over its field stands in no label column: its row stays as it was.
            const bool over = std::any_of(now[k].rows.begin(), now[k].rows.end(), LabelOver);
            mine.push_back(over ? now[k] : ShapeBlock(p, p.blocks[blocks[k]], own, width));
            kept = kept && mine.back().height == now[k].height && Narrows(now[k], mine.back());
        }
        if (kept && TextsCutBy(p, mine) < cut) {
            for (size_t k = 0; k < blocks.size(); ++k) {
                shapes[blocks[k]] = mine[k];
            }
        }
    }
}

// Each block's rows as the flow placed them: shaped at the width it gave the block.
std::vector<BlockShape> ShapePlaced(const Page& p, const BlockDecisions& decisions, const Placement& placement)
{
    std::vector<BlockShape> shapes;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        shapes.push_back(decisions.Shape(b, placement.widths[b]));
    }
    GiveCutTextsTheirColumnsLabels(p, placement, shapes);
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

int LayoutsDecided()
{
    return decided.load();
}

DialogPlan DecideLayout(const DialogMeasures& measures)
{
    ++decided;
    const Page p(measures);
    // A page too narrow for what it must show whole is laid out again, that much wider; a wider
    // page may set its labels beside their fields and want more again.
    constexpr int kGrowRounds = 3;
    int templateColumn = 0; // the widest column at the template's width
    // A page of a sheet is as wide as its sheet's widest: it grows that far whatever it shows. It
    // places its labels over or beside their fields as at its template's width, which is the same
    // at every font, and gives those beside their fields the room of the width it is laid out at.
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
