#include "platform/ui/layout/column_widths.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/layout/label_rule.h"
#include "platform/ui/layout/row_rules.h"

namespace platform::layout {

std::vector<int> ShareColumns(const std::vector<int>& need, int total)
{
    const size_t columns = need.size();
    std::vector<int> widths(columns, total / int(std::max<size_t>(columns, 1)));
    std::vector<bool> widened(columns, false);
    for (bool changed = true; changed;) {
        changed = false;
        int left = total;
        int shared = 0;
        for (size_t k = 0; k < columns; ++k) {
            left -= widened[k] ? need[k] : 0;
            shared += widened[k] ? 0 : 1;
        }
        for (size_t k = 0; k < columns; ++k) {
            widths[k] = widened[k] ? need[k] : (shared > 0 ? left / shared : 0);
            if (!widened[k] && need[k] > widths[k]) {
                widened[k] = true;
                changed = true;
            }
        }
    }
    return widths;
}

namespace {

// What a column wants, and whether a text field of it is cut at the width it has.
struct ColumnWant {
    int want = 0;
    bool cut = false;
};

// A one-line text field that would show more the wider it is.
bool IsText(const Page& p, int field)
{
    const ControlSpec& f = p.m.Spec(field);
    const ControlMeasure& m = p.m[field];
    return f.kind == ControlKind::kEdit && !f.Has(dlg::kMultiLine) && !m.number && m.content > m.least;
}

// What the rows of block `b` want of a column `width` wide, under the decision the label rule
// makes there; a text that wants more than `cap` is left out, as one that stays cut.
void AddBlockWant(const Page& p, size_t b, const LabelDecision& labels, int width, int cap, ColumnWant& w)
{
    const int sides = p.blocks[b].kind == Block::kGroup ? 2 * p.groupSide : 0;
    for (const Row& r : p.blocks[b].rows) {
        const bool beside = r.labelled && !LabelGoesAbove(p, r, labels, width - sides);
        const int label = beside ? labels.width + p.labelGap : 0;
        const int least = LeastRowWidth(p, r);
        const int over = r.labelled && !beside ? p.m[r.field].label.width() : 0;
        w.want = std::max(w.want, std::max(label + least, over) + sides);
        const int text = label + least - p.m[r.field].least + p.m[r.field].content + sides;
        if (IsText(p, r.field) && text <= cap) {
            w.want = std::max(w.want, text);
            w.cut = w.cut || text > width;
        }
    }
}

constexpr int kNoCap = 1 << 24;

ColumnWant WantAt(const Page& p, const std::vector<int>& column, int c, int width, int cap)
{
    ColumnWant w;
    const std::vector<LabelDecision> labels = DecideAllLabels(p, width, true);
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (column[b] == c && p.blocks[b].kind != Block::kBreak) {
            AddBlockWant(p, b, labels[b], width, cap, w);
        }
    }
    return w;
}

// A column's want at its width now; a column whose text is cut wants what it takes at the width
// it wants, where the label rule may widen the labels with the column. The texts that want more
// than `cap` are left out.
ColumnWant WantOf(const Page& p, const std::vector<int>& column, int c, int now, int cap = kNoCap)
{
    ColumnWant w = WantAt(p, column, c, now, cap);
    for (int round = 0; w.cut && round < 3; ++round) {
        const ColumnWant wider = WantAt(p, column, c, w.want, cap);
        if (wider.want <= w.want) {
            break;
        }
        w.want = wider.want;
    }
    return w;
}

// Not all of it fits in `total`: the columns with no text cut keep what they want, the texts'
// columns share the rest as they want it; `now` where that narrows one of them.
std::vector<int> SqueezeTexts(const std::vector<ColumnWant>& wants, const std::vector<int>& now, int total)
{
    int kept = 0;
    int wanted = 0;
    for (const ColumnWant& w : wants) {
        (w.cut ? wanted : kept) += w.want;
    }
    std::vector<int> widths;
    for (size_t c = 0; c < wants.size(); ++c) {
        widths.push_back(wants[c].want);
        if (wants[c].cut) {
            widths[c] = int((long long)wants[c].want * (total - kept) / std::max(wanted, 1));
            if (widths[c] <= now[c]) {
                return now;
            }
        }
    }
    return widths;
}

// What every column wants, and whether a text of one of them is cut.
struct ColumnWants {
    std::vector<ColumnWant> wants;
    std::vector<int> want;
    int sum = 0;
    bool cut = false;
};

ColumnWants WantsOf(const Page& p, const std::vector<int>& column, const std::vector<int>& now)
{
    ColumnWants w;
    for (size_t c = 0; c < now.size(); ++c) {
        w.wants.push_back(WantOf(p, column, int(c), now[c]));
        w.want.push_back(w.wants.back().want);
        w.cut = w.cut || w.wants.back().cut;
    }
    w.sum = std::accumulate(w.want.begin(), w.want.end(), 0);
    return w;
}

} // namespace

std::vector<int> WidthsForTexts(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int total)
{
    if (now.size() < 2) {
        return now;
    }
    const ColumnWants w = WantsOf(p, column, now);
    if (!w.cut) {
        return now;
    }
    if (w.sum <= total) {
        return ShareColumns(w.want, total);
    }
    return SqueezeTexts(w.wants, now, total);
}

int TextsShortfall(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int limit)
{
    int lacking = 0;
    for (size_t c = 0; c < now.size(); ++c) {
        // A text the column could not show whole with all the room leaves the others their due.
        const ColumnWant w = WantOf(p, column, int(c), now[c], now[c] + limit);
        const int lacks = w.cut ? std::max(w.want - now[c], 0) : 0;
        lacking += lacks <= limit ? lacks : 0;
    }
    return lacking;
}

} // namespace platform::layout
