#include "platform/ui/layout/flow_area.h"

#include <algorithm>

#include "platform/ui/layout/column_widths.h"

namespace platform::layout {

using namespace spacing;

namespace {

// An automatic width: the widest row at its natural width beside its group's label column,
// within bounds, or the template's own columns each as wide as its widest row.
FlowArea AutoFlowArea(const Page& p)
{
    FlowArea f;
    // The rows of a group share its label column, the loose rows theirs.
    auto labelColumn = [&p](const std::vector<Row>& rows) {
        int widest = 0;
        for (const Row& r : rows) {
            widest = std::max(widest, r.labelled ? p.m[r.field].label.width() : 0);
        }
        return widest;
    };
    const int loose = labelColumn(p.loose);
    int widest = 0;
    std::vector<int> widestIn(1, 0);
    for (const Block& b : p.blocks) {
        if (b.kind == Block::kBreak) {
            widestIn.push_back(0);
        }
        const int labels = b.kind == Block::kGroup ? labelColumn(b.rows) : loose;
        for (const Row& r : b.rows) {
            int w = (r.labelled ? labels + p.labelGap : 0) + p.m[r.field].natural.width();
            for (int a : r.attached) {
                w += p.m.AttachedWidth(a);
            }
            w += b.kind == Block::kGroup ? 2 * p.groupSide : 0;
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
        const int total = width - int(need.size() - 1) * p.columnGap;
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
