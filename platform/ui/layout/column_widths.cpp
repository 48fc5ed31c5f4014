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
    int leftOut = 0; // the texts left out, as ones that stay cut
};

constexpr int kNoCap = 1 << 24;

// How a want is reckoned: a text that wants more than `cap` is left out, as one that stays cut;
// where `picturesGive`, a picture area wants only what it keeps at a larger font; where
// `ownLabels`, a column whose text is cut reckons its loose rows' labels no wider than they need,
// as the rows are shaped there (ColumnsOwnLabels).
struct Reckoning {
    int cap = kNoCap;
    bool picturesGive = false;
    bool ownLabels = false;
};

// What the rows of block `b` want of a column `width` wide, under the decision the label rule
// makes there, the labels beside their fields `labelWidth` wide.
void AddBlockWant(const Page& p, size_t b, const LabelDecision& labels, int labelWidth, int width, Reckoning r,
                  ColumnWant& w)
{
    const int sides = p.blocks[b].kind == Block::kGroup ? 2 * p.groupSide : 0;
    for (const Row& row : p.blocks[b].rows) {
        const ControlMeasure& m = p.m[row.field];
        const bool beside = row.labelled && !LabelGoesAbove(p, row, labels, width - sides);
        const int label = beside ? labelWidth + p.labelGap : 0;
        const int least = LeastRowWidth(p, row) - (r.picturesGive ? m.gives : 0);
        const int over = row.labelled && !beside ? m.label.width() : 0;
        w.want = std::max(w.want, std::max(label + least, over) + sides);
        const int text = label + least - m.least + m.content + sides;
        if (IsText(p, row.field) && text <= r.cap) {
            w.want = std::max(w.want, text);
            w.cut = w.cut || text > width;
        } else if (IsText(p, row.field)) {
            ++w.leftOut;
        }
    }
}

ColumnWant WantAt(const Page& p, const std::vector<int>& column, int c, int width, Reckoning r, bool ownLabels)
{
    ColumnWant w;
    const std::vector<LabelDecision>& labels = PageLabels(p, width, true);
    int own = -1;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (column[b] == c && p.blocks[b].kind != Block::kBreak) {
            const bool loose = ownLabels && p.blocks[b].kind == Block::kRow;
            own = loose && own < 0 ? ColumnsOwnLabels(p, column, c, width, labels[b]).width : own;
            AddBlockWant(p, b, labels[b], loose ? own : labels[b].width, width, r, w);
        }
    }
    return w;
}

// A column's want at its width now; a column whose text is cut wants what it takes at the width
// it wants, where the label rule may widen the labels with the column.
ColumnWant WantOf(const Page& p, const std::vector<int>& column, int c, int now, Reckoning r = {})
{
    // Whether a text is cut is asked of every text, those the cap leaves out among them.
    const bool ownLabels = r.ownLabels && WantAt(p, column, c, now, {kNoCap, r.picturesGive}, false).cut;
    ColumnWant w = WantAt(p, column, c, now, r, ownLabels);
    for (int round = 0; w.cut && round < 3; ++round) {
        const ColumnWant wider = WantAt(p, column, c, w.want, r, ownLabels);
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

ColumnWants WantsOf(const Page& p, const std::vector<int>& column, const std::vector<int>& now, Reckoning r = {})
{
    ColumnWants w;
    for (size_t c = 0; c < now.size(); ++c) {
        w.wants.push_back(WantOf(p, column, int(c), now[c], r));
        w.want.push_back(w.wants.back().want);
        w.cut = w.cut || w.wants.back().cut;
    }
    w.sum = std::accumulate(w.want.begin(), w.want.end(), 0);
    return w;
}

bool AnyPictureGives(const Page& p)
{
    for (size_t i = 0; i < p.m.Count(); ++i) {
        if (p.m[int(i)].gives > 0) {
            return true;
        }
    }
    return false;
}

// What the columns want past `now` for their texts, each text that fits in what the page holds
// and `limit` more, less what the others need with their texts at their least (the columns
// beside a text give what they do not need first); `leftOut` counts the texts that would be cut
// still.
int Shortfall(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int limit, bool picturesGive,
              int& leftOut)
{
    const int total = std::accumulate(now.begin(), now.end(), 0);
    std::vector<int> least;
    for (size_t c = 0; c < now.size(); ++c) {
        least.push_back(WantOf(p, column, int(c), now[c], {0, picturesGive, true}).want);
    }
    const int others = std::accumulate(least.begin(), least.end(), 0);
    int wanted = 0;
    int lacking = 0;
    leftOut = 0;
    for (size_t c = 0; c < now.size(); ++c) {
        const ColumnWant w =
            WantOf(p, column, int(c), now[c], {total + limit - (others - least[c]), picturesGive, true});
        // A column that wants more than it has with no text cut is not a text's to grow for.
        wanted += w.cut ? w.want : std::min(w.want, now[c]);
        lacking += w.cut ? std::max(w.want - now[c], 0) : 0;
        leftOut += w.leftOut;
    }
    // Where the columns could hold the texts but the blocks would not stay in them at those
    // widths, the texts' columns grow by what they lack.
    return lacking == 0 ? 0 : (wanted > total ? wanted - total : lacking);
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
    if (AnyPictureGives(p)) {
        const ColumnWants given = WantsOf(p, column, now, {kNoCap, true});
        if (given.sum <= total) {
            return ShareColumns(given.want, total);
        }
    }
    return SqueezeTexts(w.wants, now, total);
}

int TextsShortfall(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int limit)
{
    // The page grows for its texts with its pictures at their size where it can; where a text
    // would be cut still, it takes all the room, and a picture gives what it grew by with the font
    // for the rest.
    int leftOut = 0;
    const int shortfall = Shortfall(p, column, now, limit, false, leftOut);
    if (leftOut > 0 && AnyPictureGives(p)) {
        int leftStill = 0;
        Shortfall(p, column, now, limit, true, leftStill);
        return leftStill < leftOut ? limit : shortfall;
    }
    return shortfall;
}

} // namespace platform::layout
