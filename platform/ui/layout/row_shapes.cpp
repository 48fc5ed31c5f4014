#include "platform/ui/layout/row_shapes.h"

#include <algorithm>

#include "platform/ui/layout/row_rules.h"

namespace platform::layout {

namespace {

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

// Such a row: the text in the label column on the field's centre line, the field where the
// column's fields stand, taking the room they take.
RowShape ShapeNamedRow(const Page& p, const Row& row, const LabelDecision& labels, int width)
{
    RowShape s{row.field, row.attached, {}, {}, {}, {QRect()}, 0};
    const int field = row.attached.front();
    const int x = labels.width + p.labelGap;
    const int fieldWidth = FieldWidth(p, field, labels, std::max(width - x, 1));
    const int fieldHeight = p.m.FieldHeight(field, fieldWidth);
    const int text = p.m.StaticTextHeight(row.field, labels.width);
    const int line = std::min(fieldHeight, p.line);
    const int down = std::max(0, (text - line + 1) / 2);
    s.fieldRect = QRect(0, down + (line - text) / 2, labels.width, text);
    s.attachedRects.push_back(QRect(x, down, fieldWidth, fieldHeight));
    s.height = std::max(s.fieldRect.bottom(), s.attachedRects.front().bottom()) + 1;
    return s;
}

// A label over its field, kept to its field, may take more lines: the fields move down under
// it, and the labels over the controls beside end where it ends.
void KeepLabelToField(const Page& p, RowShape& s)
{
    const int height = p.m.LabelSize(s.field, s.label.width()).height();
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

// The bottom of the lowest part of a row.
int RowBottom(const RowShape& s)
{
    int bottom = std::max(s.fieldRect.bottom(), s.label.isNull() ? 0 : s.label.bottom());
    for (size_t k = 0; k < s.attachedRects.size(); ++k) {
        bottom = std::max(
            {bottom, s.attachedRects[k].bottom(), s.attachedLabels[k].isNull() ? 0 : s.attachedLabels[k].bottom()});
    }
    return bottom;
}

// The field's width in a row whose field starts at `x`: a number keeps its group's width where
// the control beside it can give way.
int RowFieldWidth(const Page& p, const Row& row, const LabelDecision& labels, int x, int width)
{
    const int attached = AttachedWidth(p, row);
    int fieldWidth = FieldWidth(p, row.field, labels, std::max(width - x - attached, 1));
    if (p.m[row.field].number && fieldWidth < labels.numbers && !row.attached.empty()) {
        const int last = row.attached.back();
        const bool givesWay = roles::Fills(p.m.Spec(last)) && p.m.Spec(last).width == dlg::kAuto;
        const int way = givesWay ? p.m[last].natural.width() - std::min(p.m[last].least, p.m[last].natural.width()) : 0;
        fieldWidth = FieldWidth(p, row.field, labels, std::max(width - x - attached + way, 1));
    }
    return fieldWidth;
}

// A row of controls all of the template's own widths, none labelled at its left (a row of a
// grid), on a page widened past its template for its sheet: it spreads over its column as the
// page spreads, what fills its room stretching (a picker no wider than its widest line), the
// rest moving with its left edge.
void SpreadGridRow(const Page& p, const Row& row, RowShape& s, bool labelAtLeft, int width)
{
    const bool widened = !p.autoWidth && p.m.LeastWidth() > p.m.Units().ToPixelsX(p.dialog.width);
    if (!widened || labelAtLeft || row.attached.empty() || p.m.Spec(row.field).width == dlg::kAuto) {
        return;
    }
    int right = s.fieldRect.right() + 1;
    for (size_t k = 0; k < row.attached.size(); ++k) {
        const ControlSpec& c = p.m.Spec(row.attached[k]);
        if (c.width == dlg::kAuto || c.kind == ControlKind::kUpDown || !s.attachedLabels[k].isNull()) {
            return;
        }
        right = std::max(right, s.attachedRects[k].right() + 1);
    }
    if (right <= 0 || right >= width) {
        return;
    }
    auto spread = [&](QRect& r, int i) {
        const ControlSpec& c = p.m.Spec(i);
        const int left = int((long long)r.left() * width / right);
        const int end = int((long long)(r.right() + 1) * width / right);
        const int filled = c.kind == ControlKind::kComboBox ? PickerWidth(p, i, r.width(), end - left) : end - left;
        r = QRect(left, r.top(), roles::Fills(c) ? filled : r.width(), r.height());
    };
    spread(s.fieldRect, row.field);
    for (size_t k = 0; k < row.attached.size(); ++k) {
        spread(s.attachedRects[k], row.attached[k]);
    }
}

} // namespace

RowShape ShapeRow(const Page& p, const Row& row, const LabelDecision& labels, int width)
{
    if (NamedBeside(p, row, labels)) {
        return ShapeNamedRow(p, row, labels, width);
    }
    RowShape s{row.field, row.attached, {}, {}, {}, {}, 0};
    const bool above = LabelGoesAbove(p, row, labels, width);
    int x = 0;
    int y = 0;
    if (above) {
        const QSize label = p.m.LabelSize(row.field, width);
        s.label = QRect(0, 0, width, label.height());
        y = label.height() + p.aboveGap;
    } else if (row.labelled) {
        x = labels.width + p.labelGap;
    }
    // In line with the fields where the whole row fits there.
    if (!row.labelled && labels.width > 0 && roles::AlignsWithFields(p.m.Spec(row.field)) &&
        labels.width + p.labelGap + p.m[row.field].natural.width() + AttachedWidth(p, row) <= width) {
        x = labels.width + p.labelGap;
    }
    const int fieldWidth = RowFieldWidth(p, row, labels, x, width);
    const int fieldHeight = p.m.FieldHeight(row.field, fieldWidth);
    if (row.labelled && !above) {
        // The label's middle on the middle of the field's first line; a label of more lines than
        // that line is high moves the field down instead.
        const QSize label = p.m.LabelSize(row.field, labels.width);
        const int line = std::min(fieldHeight, p.line);
        y += std::max(0, (label.height() - line + 1) / 2);
        s.label = QRect(0, y + (line - label.height()) / 2, labels.width, label.height());
    }
    s.fieldRect = QRect(x, y, fieldWidth, fieldHeight);
    ShapeAttached(p, s, x + fieldWidth, width);
    SpreadGridRow(p, row, s, row.labelled && !above, width);
    if (above && s.label.width() < width) {
        KeepLabelToField(p, s);
    }
    s.height = RowBottom(s) + 1;
    return s;
}

BlockShape ShapeBlock(const Page& p, const Block& block, const LabelDecision& labels, int width)
{
    BlockShape shape;
    shape.labels = labels;
    const bool group = block.kind == Block::kGroup;
    const int inner = group ? width - 2 * p.groupSide : width;
    const QPoint origin = group ? QPoint(p.groupSide, p.groupTitle) : QPoint(0, 0);
    int y = origin.y();
    for (const Row& row : block.rows) {
        RowShape s = ShapeRow(p, row, labels, inner);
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

} // namespace platform::layout
