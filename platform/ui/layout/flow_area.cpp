#include "platform/ui/layout/flow_area.h"

#include <algorithm>

#include "platform/ui/layout/column_widths.h"
#include "platform/ui/layout/label_rule.h"
#include "platform/ui/layout/row_rules.h"

namespace platform::layout {

using namespace spacing;

namespace {

// An automatic width: the widest row at its natural width, its label where the label rule puts
// it in the widest page allowed, within bounds; or the template's own columns each as wide as its
// widest row.
FlowArea AutoFlowArea(const Page& p)
{
    FlowArea f;
    const int most = p.m.Units().ToPixelsX(kAutoMaxWidth);
    const std::vector<LabelDecision>& labels = PageLabels(p, most, p.explicitBreaks);
    int widest = 0;
    std::vector<int> widestIn(1, 0);
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        const Block& block = p.blocks[b];
        if (block.kind == Block::kBreak) {
            widestIn.push_back(0);
        }
        const int sides = block.kind == Block::kGroup ? 2 * p.groupSide : 0;
        for (const Row& r : block.rows) {
            const bool beside = r.labelled && !LabelGoesAbove(p, r, labels[b], most - sides);
            const int w = (beside ? labels[b].width + p.labelGap : 0) + p.m[r.field].natural.width() +
                AttachedWidth(p, r) + sides;
            widest = std::max(widest, w);
            widestIn.back() = std::max(widestIn.back(), w);
        }
    }
    const DialogUnits& u = p.m.Units();
    int width = std::clamp(widest, u.ToPixelsX(kAutoMinWidth), u.ToPixelsX(kAutoMaxWidth));
    if (p.explicitBreaks) {
        width = int(widestIn.size() - 1) * p.columnGap;
        for (int w : widestIn) {
            f.columnWidths.push_back(std::max(w, 1));
            width += f.columnWidths.back();
        }
        width = std::max(width, u.ToPixelsX(kAutoMinWidth));
    }
    if (!p.bar.empty() && !p.barRight) {
        width = std::max(width, int(p.bar.size()) * p.barButton.width() + int(p.bar.size() - 1) * p.labelGap);
    }
    f.area = QRect(p.margin, p.marginY, std::max(width, 1), 1 << 24);
    return f;
}

// The template's size, `grow` wider, less the margins, a bar down the right side and one across
// the foot; the template's own columns share its width, each at least as wide as its widest
// field needs.
FlowArea FixedFlowArea(const Page& p, int grow)
{
    FlowArea f;
    const DialogUnits& u = p.m.Units();
    f.client =
        QSize(p.autoWidth ? 0 : u.ToPixelsX(p.dialog.width) + grow, p.autoHeight ? 0 : u.ToPixelsY(p.dialog.height));
    int width =
        f.client.width() - 2 * p.margin - (!p.bar.empty() && p.barRight ? p.barButton.width() + p.columnGap : 0);
    if (p.explicitBreaks) {
        std::vector<int> need(1, 0);
        for (const Block& b : p.blocks) {
            if (b.kind == Block::kBreak) {
                need.push_back(0);
            }
            need.back() = std::max(need.back(), LeastBlockWidth(p, b));
        }
        const int total = p.ColumnsShare(width, int(need.size()));
        std::vector<int> column;
        int at = 0;
        for (const Block& b : p.blocks) {
            at += b.kind == Block::kBreak ? 1 : 0;
            column.push_back(at);
        }
        f.columnWidths = WidthsForTexts(p, column, ShareColumns(need, total), total);
    }
    const int bottom = p.autoHeight ? (1 << 24) : f.client.height() - p.marginY - p.BarFoot();
    f.area = QRect(p.margin, p.marginY, std::max(width, 1), std::max(bottom - p.marginY, 1));
    return f;
}

} // namespace

FlowArea ChooseFlowArea(const Page& p, int grow)
{
    FlowArea f = p.autoWidth ? AutoFlowArea(p) : FixedFlowArea(p, grow);
    if (p.autoWidth) {
        FlowArea fixed = FixedFlowArea(p, 0);
        f.client = fixed.client;
        f.area.setHeight(fixed.area.height());
    }
    return f;
}

} // namespace platform::layout
