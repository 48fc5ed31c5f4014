/*
 * Sorts a dialog's measured controls into the groupings the later layout steps read, and turns the
 * spacing from dialog units into pixels. A page does both once, on construction, in one walk
 * through the template's order, so what stands before a control decides which row or group it
 * joins. The least widths then come from the sorted rows: added up across a row, the widest row
 * for a block.
 */
#include "platform/ui/layout/dialog_page.h"

#include <algorithm>

#include "platform/ui/layout/dialog_result.h"

namespace platform::layout {

using namespace spacing;

Page::Page(const DialogMeasures& measures)
    : m(measures)
    , dialog(measures.Template())
    , child((dialog.style & dlg::kChild) != 0)
    , barRight((dialog.style & dlg::kButtonsRight) != 0)
    , autoWidth(dialog.width <= 0)
    , autoHeight(dialog.height <= 0)
    , margin(m.Units().ToPixelsX(kMargin))
    , marginY(m.Units().ToPixelsY(kMargin))
    , rowGap(m.Units().ToPixelsY(kRowGap))
    , columnGap(m.Units().ToPixelsX(kColumnGap))
    , labelGap(m.Units().ToPixelsX(kLabelGap))
    , aboveGap(m.Units().ToPixelsY(kLabelAboveGap))
    , groupSide(m.Units().ToPixelsX(kGroupSide))
    , groupTitle(m.LineHeight() + m.Units().ToPixelsY(kGroupTop))
    , groupBottom(m.Units().ToPixelsY(kGroupBottom))
    , line(m.Units().ToPixelsY(kLineHeight))
    , leastField(m.Units().ToPixelsX(kMinFieldWidth))
    , barButton(0, m.Units().ToPixelsY(kLineHeight))
{
    Sort();
}

// Each control into a row of a block, the fixed rectangles or the bar.
void Page::Sort()
{
    // An index rather than a pointer, since adding a block may move the others in memory.
    int group = -1; // the block of the open group box
    for (size_t k = 0; k < m.Count(); ++k) {
        const int i = int(k);
        const ControlSpec& c = m.Spec(i);
        if (c.kind == ControlKind::kColumnBreak || c.kind == ControlKind::kGroupEnd) {
            explicitBreaks = explicitBreaks || c.kind == ControlKind::kColumnBreak;
            if (c.kind == ControlKind::kColumnBreak) {
                blocks.push_back({Block::kBreak, -1, {}});
            }
            group = -1;
        } else if (c.HasPosition()) {
            // The open group and the last row stay as they were, so an up-down after a positioned
            // control still joins the row before it.
            fixed.push_back(i);
        } else if (c.kind == ControlKind::kGroupBox) {
            blocks.push_back({Block::kGroup, i, {}});
            group = int(blocks.size()) - 1;
        } else if (c.kind == ControlKind::kButton &&
                   (c.Has(dlg::kInBar) || (!child && (c.id == kIdOk || c.id == kIdCancel)))) {
            bar.push_back(i);
            barButton.setWidth(std::max(barButton.width(), m[i].natural.width()));
        } else {
            Block* open = group >= 0 ? &blocks[size_t(group)] : nullptr;
            // Outside a group only a loose row can take an attachment; after a break or a closed
            // group the control starts its own row.
            Block* last =
                open ? open : (!blocks.empty() && blocks.back().kind == Block::kRow ? &blocks.back() : nullptr);
            if (last && !last->rows.empty() && (c.kind == ControlKind::kUpDown || c.Has(dlg::kSameRow))) {
                last->rows.back().attached.push_back(i);
            } else if (open) {
                open->rows.push_back({i, roles::TakesLabel(c), {}});
            } else {
                blocks.push_back({Block::kRow, -1, {{i, roles::TakesLabel(c), {}}}});
            }
        }
    }
    // Copied only now, as a row may gain attachments after its block is made.
    for (const Block& b : blocks) {
        if (b.kind == Block::kRow) {
            loose.push_back(b.rows.front());
        }
    }
}

int LeastRowWidth(const Page& p, const Row& row)
{
    int least = p.m[row.field].least;
    for (int a : row.attached) {
        least += p.m.AttachedWidth(a);
    }
    return least;
}

int LeastBlockWidth(const Page& p, const Block& block)
{
    // A break has no rows and gives 0; a group with rows of 80 and 100 and sides of 9 needs 100 +
    // 18 = 118.
    int least = 0;
    for (const Row& r : block.rows) {
        least = std::max(least, LeastRowWidth(p, r));
    }
    return least + (block.kind == Block::kGroup ? 2 * p.groupSide : 0);
}

} // namespace platform::layout
