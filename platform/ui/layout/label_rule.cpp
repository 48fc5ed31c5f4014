#include "platform/ui/layout/label_rule.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/ui/layout/row_rules.h"
#include "platform/ui/layout/row_shapes.h"

namespace platform::layout {

namespace {

// Labels kept beside their fields leave the fields no more than the widest least width among
// them; a label goes over a field that leaves it less than a third of the column.
int BesideLabelWidth(const Page& p, const std::vector<Row>& rows, int width)
{
    int widest = 0;
    int field = 0;
    for (const Row& r : rows) {
        const int least = LeastRowWidth(p, r);
        if (r.labelled && !Forced(p, r, LabelPolicy::kBeside) && 3 * (p.labelGap + least) <= 2 * width) {
            widest = std::max(widest, p.m[r.field].label.width());
            field = std::max(field, least);
        }
    }
    return std::max(0, std::min(widest, width - field - p.labelGap));
}

// The rows' height and the labels broken over lines, with the label column `labels.width` wide.
std::pair<int, int> Cost(const Page& p, const std::vector<Row>& rows, const LabelDecision& labels, int width)
{
    std::pair<int, int> cost(0, 0);
    for (const Row& r : rows) {
        cost.first += ShapeRow(p, r, labels, width).height;
        const bool beside = r.labelled && !LabelGoesAbove(p, r, labels, width);
        cost.second += beside && p.m.LabelSize(r.field, labels.width).height() > p.m.LineHeight() ? 1 : 0;
    }
    return cost;
}

// The label width that keeps labels on one line while the fields keep their least width; a row
// whose field needs much room can squeeze every other label of the column onto more lines, so a
// wider column where that row's label goes over its field is taken when the rows come out
// lower, or as low with fewer labels broken over lines.
int EachLabelWidth(const Page& p, const std::vector<Row>& rows, LabelDecision labels, int width)
{
    int widest = 0;
    int field = 0;
    for (const Row& r : rows) {
        const int label = p.m[r.field].label.width();
        const int least = LeastRowWidth(p, r);
        // On a widened page a row over its field in the narrower column leaves the column alone.
        const bool besideWithin = std::min(label, labels.atWithin) + p.labelGap + least <= labels.within;
        if (r.labelled && !Forced(p, r, labels.policy) && label + p.labelGap + least <= width && besideWithin) {
            widest = std::max(widest, label);
            field = std::max(field, least);
        }
    }
    const int base = std::max(0, std::min(widest, std::max(width - field - p.labelGap, width / 3)));
    int chosen = base;
    std::pair<int, int> lowest(-1, 0);
    for (const Row& r : rows) {
        const int label = p.m[r.field].label.width();
        if (!r.labelled || Forced(p, r, labels.policy) || label <= base || label + p.labelGap + p.leastField > width) {
            continue;
        }
        if (lowest.first < 0) {
            labels.width = base;
            lowest = Cost(p, rows, labels, width);
        }
        labels.width = label;
        const std::pair<int, int> c = Cost(p, rows, labels, width);
        if (c < lowest || (c == lowest && chosen != base && label < chosen)) {
            lowest = c;
            chosen = label;
        }
    }
    return chosen;
}

LabelDecision WithPolicy(const Page& p, const std::vector<Row>& rows, LabelPolicy policy, int width,
                         const LabelDecision& narrower = {})
{
    LabelDecision labels{policy, 0, 0, narrower.within, narrower.atWithin};
    for (const Row& r : rows) {
        if (p.m[r.field].number) {
            labels.numbers = std::max(labels.numbers, p.m[r.field].content);
        }
    }
    if (policy == LabelPolicy::kBeside) {
        labels.width = BesideLabelWidth(p, rows, width);
    } else if (policy == LabelPolicy::kEach) {
        labels.width = EachLabelWidth(p, rows, labels, width);
    }
    return labels;
}

// Whether a row's label goes over its field where a row beside it in another column could have
// its label at its left. A list or a multi-line edit keeps its label over it beside any row, and
// so does a row across most of its column: the label heads it as it heads a list.
bool StandsAbove(const Page& p, const Row& row, const LabelDecision& labels, int width)
{
    if (!row.labelled || roles::Tall(p.m.Spec(row.field)) || !LabelGoesAbove(p, row, labels, width)) {
        return false;
    }
    const int attached = AttachedWidth(p, row);
    // A picker heads its column as one that fills it would, though it keeps to its widest line.
    const int room = std::max(width - attached, 1);
    const bool picker = p.m.Spec(row.field).kind == ControlKind::kComboBox && p.m.Spec(row.field).width == dlg::kAuto;
    const int across = (picker ? room : FieldWidth(p, row.field, labels, room)) + attached;
    return 4 * across < 3 * width;
}

LabelDecision DecideLabels(const Page& p, const std::vector<Row>& rows, int width, bool besideAnother)
{
    if (!besideAnother) {
        return WithPolicy(p, rows, LabelPolicy::kEach, width);
    }
    for (LabelPolicy policy : {LabelPolicy::kEach, LabelPolicy::kBeside}) {
        const LabelDecision labels = WithPolicy(p, rows, policy, width);
        if (std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return StandsAbove(p, r, labels, width); })) {
            return labels;
        }
    }
    return WithPolicy(p, rows, LabelPolicy::kAllAbove, width);
}

std::vector<LabelDecision> DecideAllLabels(const Page& p, int width, bool besideAnother)
{
    const LabelDecision loose = DecideLabels(p, p.loose, width, besideAnother);
    std::vector<LabelDecision> labels;
    bool allAbove = loose.policy == LabelPolicy::kAllAbove;
    for (const Block& block : p.blocks) {
        const bool group = block.kind == Block::kGroup;
        labels.push_back(group ? DecideLabels(p, block.rows, width - 2 * p.groupSide, besideAnother) : loose);
        allAbove = allAbove || labels.back().policy == LabelPolicy::kAllAbove;
    }
    if (allAbove) {
        // A row beside one whose label stands over its field may be of any group.
        for (size_t b = 0; b < p.blocks.size(); ++b) {
            const bool group = p.blocks[b].kind == Block::kGroup;
            labels[b] =
                WithPolicy(p, p.RowsOfColumn(b), LabelPolicy::kAllAbove, group ? width - 2 * p.groupSide : width);
        }
    }
    return labels;
}

// A decision made in a narrower column, in one `width` wide: the same policy, the labels beside
// their fields as wide as this column lets them be, where that stands no label over its field
// beside another column that could stand at its left; else no wider than keeps beside their
// fields the labels the decision put there; else as decided.
LabelDecision Widened(const Page& p, const std::vector<Row>& rows, const LabelDecision& decided, int width,
                      bool besideAnother)
{
    if (decided.policy == LabelPolicy::kAllAbove) {
        return decided;
    }
    auto holds = [&](const LabelDecision& labels) {
        return !besideAnother ||
            std::none_of(rows.begin(), rows.end(), [&](const Row& r) { return StandsAbove(p, r, labels, width); });
    };
    // Over or beside their fields as in the narrower column still.
    LabelDecision labels = WithPolicy(p, rows, decided.policy, width, decided);
    if (holds(labels)) {
        return labels;
    }
    int most = labels.width;
    for (const Row& r : rows) {
        if (r.labelled && !LabelGoesAbove(p, r, decided, width)) {
            most = std::min(most, width - p.labelGap - LeastRowWidth(p, r));
        }
    }
    labels.width = std::max(decided.width, most);
    return holds(labels) ? labels : decided;
}

} // namespace

LabelDecision ColumnsOwnLabels(const Page& p, const std::vector<int>& column, int c, int width,
                               const LabelDecision& shared)
{
    std::vector<Row> rows;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (column[b] == c && p.blocks[b].kind == Block::kRow) {
            rows.insert(rows.end(), p.blocks[b].rows.begin(), p.blocks[b].rows.end());
        }
    }
    LabelDecision own = DecideLabels(p, rows, std::min(width, shared.within), true);
    if (rows.empty() || own.policy != shared.policy || own.width >= shared.width) {
        return shared;
    }
    own.numbers = shared.numbers;
    own.within = shared.within;
    own.atWithin = own.width;
    return own;
}

const std::vector<LabelDecision>& PageLabels(const Page& p, int width, bool besideAnother, int within)
{
    auto [it, added] = p.decidedLabels.try_emplace(std::make_tuple(width, besideAnother, within));
    if (added && (within <= 0 || width <= within)) {
        it->second = DecideAllLabels(p, width, besideAnother);
    } else if (added) {
        // Over or beside their fields as in a column `within` wide; those beside them as wide as
        // this column lets them be, so none wraps beside room it has.
        it->second = DecideAllLabels(p, within, besideAnother);
        std::optional<LabelDecision> loose;
        for (size_t b = 0; b < p.blocks.size(); ++b) {
            LabelDecision& labels = it->second[b];
            labels.within = within;
            labels.atWithin = labels.width;
            if (p.blocks[b].kind == Block::kGroup) {
                labels = Widened(p, p.blocks[b].rows, labels, width - 2 * p.groupSide, besideAnother);
            } else {
                loose = loose ? loose : Widened(p, p.loose, labels, width, besideAnother);
                labels = *loose;
            }
        }
    }
    return it->second;
}

} // namespace platform::layout
