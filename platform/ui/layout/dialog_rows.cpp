#include "platform/ui/layout/dialog_rows.h"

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

namespace {

// A group of rows that shares a label column: its width, and the width its numbers share.
struct LabelColumn {
    int width = 0;
    int numbers = 0;
};

bool Forced(const Page& p, const Row& row, Labels labels)
{
    return labels == Labels::kAllAbove || p.m.Spec(row.field).Has(dlg::kLabelAbove);
}

// Whether a row's label goes over its field: asked for, a word wider than the label column, or
// a field beside it pressed below its least width.
bool LabelGoesAbove(const Page& p, const Row& row, Labels labels, int labelWidth, int width)
{
    if (!row.labelled) {
        return false;
    }
    if (Forced(p, row, labels) || p.m.LabelSize(row.field, labelWidth).width() > labelWidth) {
        return true;
    }
    return labelWidth + p.labelGap + LeastRowWidth(p, row) > width;
}

// The controls beside a row's field, from `x` on, and their labels in front of them; the last,
// where it fills, gives way to end within `width`, down to its least width.
void ShapeAttached(const Page& p, RowShape& s, int x, int width)
{
    const int y = s.fieldRect.y();
    for (int a : s.attached) {
        const ControlSpec& c = p.m.Spec(a);
        const bool spin = c.kind == ControlKind::kUpDown;
        x += spin ? 0 : p.labelGap;
        QSize size = p.m[a].natural;
        if (a == s.attached.back() && roles::Fills(c) && c.width == dlg::kAuto) {
            const int label = roles::TakesLabel(c) && !c.Has(dlg::kLabelAbove) ? p.m[a].label.width() + p.labelGap : 0;
            size.setWidth(std::max(p.m[a].least, std::min(size.width(), width - x - label)));
        }
        if (spin && c.height == dlg::kAuto) {
            size.setHeight(s.fieldRect.height());
        }
        QRect label;
        // Under a row label that stands over its field, a control that asks for it has its own
        // label over it too, and the row's label keeps to its field.
        const bool over =
            !spin && roles::TakesLabel(c) && c.Has(dlg::kLabelAbove) && !s.label.isNull() && s.label.bottom() < y;
        if (over) {
            // Clear of the row's label on one line where that is wider than its field.
            if (s.label.width() > x - s.label.left()) {
                x = std::max(x, s.label.left() + p.m[s.field].label.width() + p.labelGap);
            }
            const QSize text = p.m[a].label;
            label = QRect(x, s.label.top(), text.width(), text.height());
            s.label.setWidth(std::min(s.label.width(), x - p.labelGap));
            size.setWidth(std::max(size.width(), text.width()));
        } else if (!spin && roles::TakesLabel(c)) {
            const QSize text = p.m[a].label;
            const int dy = std::max(0, (std::min(size.height(), p.line) - p.m.LineHeight()) / 2);
            label = QRect(x, y + dy, text.width(), text.height());
            x += text.width() + p.labelGap;
        }
        s.attachedLabels.push_back(label);
        s.attachedRects.push_back(QRect(QPoint(x, y), size));
        x += size.width();
    }
    // A text with a field beside it names that field: a text of one line goes on its centre line.
    if (roles::NamesField(p.m.Spec(s.field)) && !s.attached.empty() && roles::IsField(p.m.Spec(s.attached.front()))) {
        const int line = std::min(s.attachedRects.front().height(), p.line);
        if (s.fieldRect.height() <= line) {
            s.fieldRect.moveTop(s.fieldRect.y() + (line - s.fieldRect.height()) / 2);
        }
    }
}

// The width a field takes of the room its row leaves it: a number as wide as the widest of its
// column where the room allows, never narrower than its widest value; a text no wider than its
// widest value; any other field that fills, the room.
int FieldWidth(const Page& p, int field, const LabelColumn& column, int room)
{
    const ControlSpec& c = p.m.Spec(field);
    const ControlMeasure& m = p.m[field];
    if (c.width != dlg::kAuto) {
        // A width the room holds in units stays inside it in pixels, though the two round apart
        // (the room's corners are rounded, the width alone); a number keeps its whole value.
        const bool holds = p.m.Units().ToUnitsX(room) >= c.width;
        return holds ? std::min(m.natural.width(), std::max(room, m.number ? m.content : 0)) : m.natural.width();
    }
    if (!roles::Fills(c)) {
        return std::min(m.natural.width(), room);
    }
    if (m.number) {
        return std::max(m.content, std::min(column.numbers, room));
    }
    return m.content > 0 && c.kind == ControlKind::kEdit ? std::min(room, m.content) : room;
}

// Whether a row is a text of the template's own and the one field it names beside it, with no
// label of its own, where the text fits the label column: it reads as a labelled row.
bool NamedBeside(const Page& p, const Row& row, const LabelColumn& column)
{
    if (row.labelled || row.attached.size() != 1 || !roles::NamesField(p.m.Spec(row.field))) {
        return false;
    }
    const ControlSpec& field = p.m.Spec(row.attached.front());
    return roles::IsField(field) && !roles::TakesLabel(field) && column.width > 0 &&
        p.m[row.field].natural.width() <= column.width;
}

// Such a row: the text in the label column on the field's centre line, the field where the
// column's fields stand, taking the room they take.
RowShape ShapeNamedRow(const Page& p, const Row& row, const LabelColumn& column, int width)
{
    RowShape s{row.field, row.attached, {}, {}, {}, {QRect()}, 0};
    const int field = row.attached.front();
    const int x = column.width + p.labelGap;
    const int fieldWidth = FieldWidth(p, field, column, std::max(width - x, 1));
    const int fieldHeight = p.m.FieldHeight(field, fieldWidth);
    const int text = p.m.StaticTextHeight(row.field, column.width);
    const int line = std::min(fieldHeight, p.line);
    const int down = std::max(0, (text - line + 1) / 2);
    s.fieldRect = QRect(0, down + (line - text) / 2, column.width, text);
    s.attachedRects.push_back(QRect(x, down, fieldWidth, fieldHeight));
    s.height = std::max(s.fieldRect.bottom(), s.attachedRects.front().bottom()) + 1;
    return s;
}

// A row laid out from (0, 0) in `width`; the row's height is the bottom of the lowest part.
RowShape ShapeRow(const Page& p, const Row& row, Labels labels, const LabelColumn& column, int width)
{
    if (NamedBeside(p, row, column)) {
        return ShapeNamedRow(p, row, column, width);
    }
    RowShape s{row.field, row.attached, {}, {}, {}, {}, 0};
    const ControlSpec& field = p.m.Spec(row.field);
    const bool above = LabelGoesAbove(p, row, labels, column.width, width);
    int x = 0;
    int y = 0;
    if (above) {
        const QSize label = p.m.LabelSize(row.field, width);
        s.label = QRect(0, 0, width, label.height());
        y = label.height() + p.aboveGap;
    } else if (row.labelled) {
        x = column.width + p.labelGap;
    }
    int attached = 0;
    for (int a : row.attached) {
        attached += p.m.AttachedWidth(a);
    }
    // In line with the fields where the whole row fits there.
    if (!row.labelled && column.width > 0 && roles::AlignsWithFields(field) &&
        column.width + p.labelGap + p.m[row.field].natural.width() + attached <= width) {
        x = column.width + p.labelGap;
    }
    int fieldWidth = FieldWidth(p, row.field, column, std::max(width - x - attached, 1));
    if (p.m[row.field].number && fieldWidth < column.numbers && !row.attached.empty()) {
        // A number keeps its column's width where the control beside it can give way.
        const int last = row.attached.back();
        const bool givesWay = roles::Fills(p.m.Spec(last)) && p.m.Spec(last).width == dlg::kAuto;
        const int way = givesWay ? p.m[last].natural.width() - std::min(p.m[last].least, p.m[last].natural.width()) : 0;
        fieldWidth = FieldWidth(p, row.field, column, std::max(width - x - attached + way, 1));
    }
    const int fieldHeight = p.m.FieldHeight(row.field, fieldWidth);
    if (row.labelled && !above) {
        // The label's middle on the middle of the field's first line; a label of more lines than
        // that line is high moves the field down instead.
        const QSize label = p.m.LabelSize(row.field, column.width);
        const int line = std::min(fieldHeight, p.line);
        y += std::max(0, (label.height() - line + 1) / 2);
        s.label = QRect(0, y + (line - label.height()) / 2, column.width, label.height());
    }
    s.fieldRect = QRect(x, y, fieldWidth, fieldHeight);
    ShapeAttached(p, s, x + fieldWidth, width);
    if (above && s.label.width() < width) {
        // The row's label kept to its field may take more lines: the fields move down under it,
        // and the labels over the controls beside end where it ends.
        const int height = p.m.LabelSize(row.field, s.label.width()).height();
        const int down = std::max(0, height - s.label.height());
        s.label.setHeight(height);
        s.fieldRect.translate(0, down);
        for (size_t k = 0; k < s.attachedRects.size(); ++k) {
            s.attachedRects[k].translate(0, down);
            QRect& label = s.attachedLabels[k];
            if (!label.isNull() && label.bottom() < s.fieldRect.top()) {
                label.moveBottom(s.label.bottom());
            }
        }
    }
    int bottom = std::max(s.fieldRect.bottom(), s.label.isNull() ? 0 : s.label.bottom());
    for (size_t k = 0; k < s.attachedRects.size(); ++k) {
        bottom = std::max(
            {bottom, s.attachedRects[k].bottom(), s.attachedLabels[k].isNull() ? 0 : s.attachedLabels[k].bottom()});
    }
    s.height = bottom + 1;
    return s;
}

// The label width that keeps labels on one line while the fields keep their least width; a row
// whose field needs much room can squeeze every other label of the column onto more lines, so a
// wider column where that row's label goes over its field is taken when the rows come out
// lower, or as low with fewer labels broken over lines.
// Labels kept beside their fields leave the fields no more than the widest least width among
// them; a label goes over a field that leaves it less than a third of the column.
int BesideLabelWidth(const Page& p, const std::vector<Row>& rows, int width)
{
    int widest = 0;
    int field = 0;
    for (const Row& r : rows) {
        const int least = LeastRowWidth(p, r);
        if (r.labelled && !Forced(p, r, Labels::kBeside) && 3 * (p.labelGap + least) <= 2 * width) {
            widest = std::max(widest, p.m[r.field].label.width());
            field = std::max(field, least);
        }
    }
    return std::max(0, std::min(widest, width - field - p.labelGap));
}

int LabelWidth(const Page& p, const std::vector<Row>& rows, Labels labels, LabelColumn column, int width)
{
    if (labels == Labels::kBeside) {
        return BesideLabelWidth(p, rows, width);
    }
    int widest = 0;
    int field = 0;
    for (const Row& r : rows) {
        const int label = p.m[r.field].label.width();
        const int least = LeastRowWidth(p, r);
        if (r.labelled && !Forced(p, r, labels) && label + p.labelGap + least <= width) {
            widest = std::max(widest, label);
            field = std::max(field, least);
        }
    }
    const int base = std::max(0, std::min(widest, std::max(width - field - p.labelGap, width / 3)));
    auto cost = [&](int labelWidth) {
        std::pair<int, int> c(0, 0); // height, labels of more than one line
        column.width = labelWidth;
        for (const Row& r : rows) {
            c.first += ShapeRow(p, r, labels, column, width).height;
            const bool beside = r.labelled && !LabelGoesAbove(p, r, labels, labelWidth, width);
            c.second += beside && p.m.LabelSize(r.field, labelWidth).height() > p.m.LineHeight() ? 1 : 0;
        }
        return c;
    };
    int chosen = base;
    std::pair<int, int> lowest(-1, 0);
    for (const Row& r : rows) {
        const int label = p.m[r.field].label.width();
        if (!r.labelled || Forced(p, r, labels) || label <= base || label + p.labelGap + p.leastField > width) {
            continue;
        }
        if (lowest.first < 0) {
            lowest = cost(base);
        }
        const std::pair<int, int> c = cost(label);
        if (c < lowest || (c == lowest && chosen != base && label < chosen)) {
            lowest = c;
            chosen = label;
        }
    }
    return chosen;
}

LabelColumn DecideLabelColumn(const Page& p, const std::vector<Row>& rows, Labels labels, int width)
{
    LabelColumn column;
    for (const Row& r : rows) {
        if (p.m[r.field].number) {
            column.numbers = std::max(column.numbers, p.m[r.field].content);
        }
    }
    if (labels != Labels::kAllAbove) {
        column.width = LabelWidth(p, rows, labels, column, width);
    }
    return column;
}

// Whether a row's label goes over its field where a row beside it in another column could have
// its label at its left. A list or a multi-line edit keeps its label over it beside any row, and
// so does a row across most of its column: the label heads it as it heads a list.
bool StandsAbove(const Page& p, const Row& row, Labels labels, const LabelColumn& column, int width)
{
    if (!row.labelled || roles::Tall(p.m.Spec(row.field)) || !LabelGoesAbove(p, row, labels, column.width, width)) {
        return false;
    }
    const RowShape s = ShapeRow(p, row, labels, column, width);
    QRect extent = s.fieldRect;
    for (const QRect& a : s.attachedRects) {
        extent |= a;
    }
    return 4 * extent.width() < 3 * s.label.width();
}

// One label placement for a group of rows at `width`: beside its fields, unless a label goes
// over its field (asked for, or its field leaves it no room at its left) while another column
// stands beside, where rows side by side would be labelled differently: then every label of the
// group beside its field over as many lines as it takes, or, where a label still goes over its
// field, every label over its field.
Labels GroupLabels(const Page& p, const std::vector<Row>& rows, int width, bool besideAnother)
{
    if (!besideAnother) {
        return Labels::kEach;
    }
    for (Labels labels : {Labels::kEach, Labels::kBeside}) {
        const LabelColumn column = DecideLabelColumn(p, rows, labels, width);
        if (std::none_of(rows.begin(), rows.end(),
                         [&](const Row& r) { return StandsAbove(p, r, labels, column, width); })) {
            return labels;
        }
    }
    return Labels::kAllAbove;
}

BlockShape ShapeBlock(const Page& p, const Block& block, Labels labels, const LabelColumn& loose, int width)
{
    BlockShape shape;
    const bool group = block.kind == Block::kGroup;
    const int inner = group ? width - 2 * p.groupSide : width;
    const LabelColumn column = group ? DecideLabelColumn(p, block.rows, labels, inner) : loose;
    const QPoint origin = group ? QPoint(p.groupSide, p.groupTitle) : QPoint(0, 0);
    int y = origin.y();
    for (const Row& row : block.rows) {
        RowShape s = ShapeRow(p, row, labels, column, inner);
        const QPoint at(origin.x(), y);
        for (QRect* r : {&s.fieldRect, &s.label}) {
            *r = r->isNull() ? *r : r->translated(at);
        }
        for (size_t k = 0; k < s.attachedRects.size(); ++k) {
            s.attachedRects[k].translate(at);
            s.attachedLabels[k] = s.attachedLabels[k].isNull() ? QRect() : s.attachedLabels[k].translated(at);
        }
        y += s.height + p.rowGap;
        shape.right = std::max(shape.right, s.fieldRect.right() + 1);
        for (const QRect& r : s.attachedRects) {
            shape.right = std::max(shape.right, r.right() + 1);
        }
        shape.rows.push_back(std::move(s));
    }
    shape.height = y - (block.rows.empty() ? 0 : p.rowGap) + (group ? p.groupBottom : 0);
    shape.right += group ? p.groupSide : 0;
    return shape;
}

} // namespace

int LeastBlockWidth(const Page& p, const Block& block)
{
    int least = 0;
    for (const Row& r : block.rows) {
        least = std::max(least, LeastRowWidth(p, r));
    }
    return least + (block.kind == Block::kGroup ? 2 * p.groupSide : 0);
}

const BlockShape& Shapes::At(size_t b, int width) const
{
    auto [it, added] = byWidth_.try_emplace(width);
    if (!added) {
        return it->second[b];
    }
    // Each group's placement, the loose rows' first. Where one group puts every label over its
    // field beside another column, so do the others: a row beside it may be of any of them.
    const bool besideAnother = p_.explicitBreaks || width < areaWidth_;
    std::vector<Labels> labels{GroupLabels(p_, p_.loose, width, besideAnother)};
    for (const Block& block : p_.blocks) {
        labels.push_back(block.kind == Block::kGroup
                             ? GroupLabels(p_, block.rows, width - 2 * p_.groupSide, besideAnother)
                             : labels.front());
    }
    if (std::find(labels.begin(), labels.end(), Labels::kAllAbove) != labels.end()) {
        labels.assign(labels.size(), Labels::kAllAbove);
    }
    const LabelColumn loose = DecideLabelColumn(p_, p_.loose, labels.front(), width);
    for (size_t k = 0; k < p_.blocks.size(); ++k) {
        const Block& block = p_.blocks[k];
        it->second.push_back(block.kind == Block::kBreak ? BlockShape{}
                                                         : ShapeBlock(p_, block, labels[k + 1], loose, width));
    }
    return it->second[b];
}

} // namespace platform::layout
