#include "platform/ui/layout/dialog_plan.h"

#include <algorithm>
#include <map>

#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_rows.h"

namespace platform {

namespace {

using namespace spacing;
using namespace layout;

// ---- The controls with a rectangle of their own

struct FixedControls {
    std::vector<QRect> rects;     // by index; null for a flowing control
    std::vector<QRect> labels;    // likewise
    std::vector<QRect> obstacles; // what the flowing blocks pass by
};

// Whether a fixed control's label at `label` stays clear of the other controls and labels.
bool LabelClear(const Page& p, const FixedControls& f, const QRect& label, int own)
{
    for (int k : p.fixed) {
        bool group = p.m.Spec(k).kind == ControlKind::kGroupBox;
        if (k != own && label.intersects(f.rects[size_t(k)]) && !(group && f.rects[size_t(k)].contains(label))) {
            return false;
        }
    }
    return std::none_of(f.labels.begin(), f.labels.end(), [&](const QRect& l) { return label.intersects(l); });
}

// A text the template puts just before a field names it: beside the field, its middle goes on
// the middle of the field's first line; over the field, its foot just above the field. Either
// way it keeps no more height than its text takes.
void SeatFixedTexts(const Page& p, FixedControls& f)
{
    for (size_t k = 0; k + 1 < p.fixed.size(); ++k) {
        const int i = p.fixed[k];
        const int next = p.fixed[k + 1];
        if (next != i + 1 || !roles::NamesField(p.m.Spec(i)) || !roles::IsField(p.m.Spec(next))) {
            continue;
        }
        QRect& text = f.rects[size_t(i)];
        const QRect& field = f.rects[size_t(next)];
        const int h = p.m.StaticTextHeight(i, text.width());
        const int line = std::min(field.height(), p.line);
        const bool beside = field.left() > text.right() && field.top() <= text.bottom() && field.bottom() >= text.top();
        const bool over = field.top() >= text.top() + h && field.top() - text.bottom() <= line &&
            field.left() <= text.right() && field.right() >= text.left();
        if (beside) {
            text = QRect(text.x(), field.y() + (line - h) / 2, text.width(), h);
        } else if (over) {
            text = QRect(text.x(), std::max(text.y(), field.y() - h - p.aboveGap), text.width(), h);
        }
    }
}

// The width a fixed field must have to show what it holds; the numbers of a column (one left
// edge and one width in the template) as wide as the widest of them.
int WantedWidth(const Page& p, int i)
{
    const ControlSpec& c = p.m.Spec(i);
    int wanted = p.m[i].content;
    for (int k : p.fixed) {
        const ControlSpec& o = p.m.Spec(k);
        if (p.m[i].number && p.m[k].number && o.x == c.x && o.width == c.width) {
            wanted = std::max(wanted, p.m[k].content);
        }
    }
    return wanted;
}

// A fixed field narrower than what it holds (a drop-down's widest line, a number's widest value,
// a text's limit in ordinary letters) widens into free room at its right, up to the margin.
void WidenFixedFields(const Page& p, FixedControls& f)
{
    const int right = p.autoWidth ? (1 << 24) : p.m.Units().ToPixelsX(p.dialog.width) - p.margin;
    for (int i : p.fixed) {
        const int wanted = WantedWidth(p, i);
        const QRect r = f.rects[size_t(i)];
        if (wanted <= r.width()) {
            continue;
        }
        const QRect wide(r.topLeft(), QSize(wanted, r.height()));
        bool clear = wide.right() < right;
        for (int k : p.fixed) {
            // Another field keeps the room its label takes at its left.
            const int label = roles::TakesLabel(p.m.Spec(k)) ? p.m[k].label.width() + p.labelGap : 0;
            const QRect o = f.rects[size_t(k)].adjusted(-label, 0, 0, 0);
            const bool around = p.m.Spec(k).kind == ControlKind::kGroupBox && o.contains(r);
            clear = clear && (k == i || around || !wide.intersects(o));
        }
        f.rects[size_t(i)] = clear ? wide : r;
    }
}

// Fixed rectangles, and the labels of those that take one: at the left of the control where it
// stays in the window clear of the other controls, else over it.
FixedControls PlaceFixed(const Page& p)
{
    FixedControls f{std::vector<QRect>(p.m.Count()), std::vector<QRect>(p.m.Count()), {}};
    const DialogUnits& u = p.m.Units();
    for (int i : p.fixed) {
        const ControlSpec& c = p.m.Spec(i);
        QRect r = u.ToPixels(QRect(c.x, c.y, 0, 0));
        r.setSize(QSize(c.width != dlg::kAuto ? u.ToPixelsX(c.x + c.width) - r.x() : p.m[i].natural.width(),
                        c.height != dlg::kAuto ? u.ToPixelsY(c.y + c.height) - r.y() : p.m[i].natural.height()));
        f.rects[size_t(i)] = r;
    }
    WidenFixedFields(p, f);
    for (int i : p.fixed) {
        f.obstacles.push_back(f.rects[size_t(i)]);
    }
    for (int i : p.fixed) {
        if (!roles::TakesLabel(p.m.Spec(i))) {
            continue;
        }
        const QRect& r = f.rects[size_t(i)];
        const QSize label = p.m[i].label;
        const int dy = std::max(0, (std::min(r.height(), p.line) - p.m.LineHeight()) / 2);
        const QRect left(r.x() - p.labelGap - label.width(), r.y() + dy, label.width(), label.height());
        f.labels[size_t(i)] = left.x() >= p.margin && LabelClear(p, f, left, i)
            ? left
            : QRect(r.x(), std::max(0, r.y() - label.height() - p.aboveGap), label.width(), label.height());
        f.obstacles.push_back(f.labels[size_t(i)]);
    }
    SeatFixedTexts(p, f);
    return f;
}

// ---- Columns

// Columns that need more than an equal share of `total` take what they need; the others share
// what is left.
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

// The widths of columns that share `total` (each block's column in `column`, their widths now in
// `now`) where a text field is narrower than what it holds: each column as wide as its labels on
// one line (beside its fields at their least width, or over them), and its text fields whole, where all of that
// fits; else the texts' columns take what the others leave, where that is more than they have.
std::vector<int> WidthsForTexts(const Page& p, const std::vector<int>& column, const std::vector<int>& now, int total)
{
    const size_t columns = now.size();
    if (columns < 2) {
        return now;
    }
    auto beside = [&p](const Row& r) { return r.labelled && !p.m.Spec(r.field).Has(dlg::kLabelAbove); };
    // The label column of a group's rows, and the one the loose rows share across the page.
    auto labelsOf = [&](const std::vector<Row>& rows) {
        int widest = 0;
        for (const Row& r : rows) {
            widest = std::max(widest, beside(r) ? p.m[r.field].label.width() : 0);
        }
        return widest;
    };
    const int loose = labelsOf(p.loose);
    std::vector<int> want(columns, 0);
    std::vector<bool> cut(columns, false);
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        const size_t c = size_t(column[b]);
        const bool group = p.blocks[b].kind == Block::kGroup;
        const int sides = group ? 2 * p.groupSide : 0;
        const int labels = group ? labelsOf(p.blocks[b].rows) : loose;
        for (const Row& r : p.blocks[b].rows) {
            const int label = beside(r) ? labels + p.labelGap : 0;
            const int least = LeastRowWidth(p, r);
            const int over = r.labelled && !beside(r) ? p.m[r.field].label.width() : 0;
            want[c] = std::max(want[c], std::max(label + least, over) + sides);
            const ControlSpec& f = p.m.Spec(r.field);
            const ControlMeasure& m = p.m[r.field];
            if (f.kind == ControlKind::kEdit && !f.Has(dlg::kMultiLine) && f.width == dlg::kAuto && !m.number &&
                m.content > m.least) {
                const int text = label + least - m.least + m.content + sides;
                want[c] = std::max(want[c], text);
                cut[c] = cut[c] || text > now[c];
            }
        }
    }
    int sum = 0;
    int kept = 0; // what the columns with no text cut want
    std::vector<int> texts;
    for (size_t c = 0; c < columns; ++c) {
        sum += want[c];
        kept += cut[c] ? 0 : want[c];
        if (cut[c]) {
            texts.push_back(want[c]);
        }
    }
    if (texts.empty()) {
        return now;
    }

    if (sum <= total) {
        return ShareColumns(want, total);
    }
    // Not all of it fits: the other columns keep what they want, the texts' columns share the
    // rest as they want it.
    int wanted = 0;
    for (int w : texts) {
        wanted += w;
    }
    std::vector<int> widths = want;
    for (size_t c = 0; c < columns; ++c) {
        if (cut[c]) {
            widths[c] = int((long long)want[c] * (total - kept) / std::max(wanted, 1));
            if (widths[c] <= now[c]) {
                return now;
            }
        }
    }
    return widths;
}

// The area the blocks flow in, and the widths of the template's own columns.
struct FlowArea {
    QSize client;
    QRect area;
    std::vector<int> columnWidths; // empty where the flow makes its own columns
};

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

// The template's size, less the margins, a bar down the right side and one across the foot; the
// template's own columns share its width, each at least as wide as its widest field needs.
FlowArea FixedFlowArea(const Page& p)
{
    FlowArea f;
    const DialogUnits& u = p.m.Units();
    f.client = QSize(p.autoWidth ? 0 : u.ToPixelsX(p.dialog.width), p.autoHeight ? 0 : u.ToPixelsY(p.dialog.height));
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

FlowArea ChooseFlowArea(const Page& p)
{
    FlowArea f = p.autoWidth ? AutoFlowArea(p) : FixedFlowArea(p);
    if (p.autoWidth) {
        FlowArea fixed = FixedFlowArea(p);
        f.client = fixed.client;
        f.area.setHeight(fixed.area.height());
    }
    return f;
}

QRect PushPast(const std::vector<QRect>& obstacles, QRect r, int gap)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& o : obstacles) {
            if (r.intersects(o)) {
                r.moveTop(o.bottom() + 1 + gap);
                moved = true;
            }
        }
    }
    return r;
}

// Where each block goes when the blocks are spread over columns.
struct Placement {
    int columns = 1;
    std::vector<QPoint> at;
    std::vector<int> widths; // each block's column width
    std::vector<int> column; // and its column
};

// Spreading the blocks over columns, round the fixed controls.
class Flow {
public:
    Flow(const Page& p, const Shapes& shapes, const QRect& area, const std::vector<QRect>& obstacles)
        : p_(p)
        , shapes_(shapes)
        , area_(area)
        , obstacles_(obstacles)
    {
    }
    // The template's own columns, or the fewest that fit, balanced.
    Placement Spread(const std::vector<int>& ownWidths) const;

private:
    // Flows the blocks into `columns` columns, each ending before `limit` below the area's top;
    // with `overflow` the last column (or every column the template breaks itself) takes the rest.
    bool Into(int columns, const std::vector<int>& widths, int limit, bool overflow, Placement* out) const;
    // The fewest rows of height that hold the blocks in `columns` columns.
    bool Balance(int columns, const std::vector<int>& widths, Placement* out) const;
    void WidenNarrowColumns(Placement& placement) const;
    void WidenForTexts(Placement& placement) const;
    std::vector<int> EqualWidths(int columns) const
    {
        return std::vector<int>(size_t(columns), (area_.width() - (columns - 1) * p_.columnGap) / columns);
    }

    const Page& p_;
    const Shapes& shapes_;
    QRect area_;
    const std::vector<QRect>& obstacles_;
};

bool Flow::Into(int columns, const std::vector<int>& widths, int limit, bool overflow, Placement* out) const
{
    out->columns = columns;
    out->at.assign(p_.blocks.size(), QPoint());
    out->widths.assign(p_.blocks.size(), widths.front());
    out->column.assign(p_.blocks.size(), 0);
    int col = 0;
    int x = area_.left();
    int y = area_.top();
    int inColumn = 0;
    for (size_t b = 0; b < p_.blocks.size(); ++b) {
        const bool breaks = p_.blocks[b].kind == Block::kBreak;
        for (bool placed = breaks; !placed;) {
            const int width = widths[size_t(col)];
            const QRect r = PushPast(obstacles_, QRect(x, y, width, shapes_.At(b, width).height), p_.rowGap);
            const bool last = col == columns - 1;
            // Columns the template breaks itself end only at its breaks.
            if (r.bottom() < area_.top() + limit || inColumn == 0 || (overflow && (last || p_.explicitBreaks))) {
                out->at[b] = r.topLeft();
                out->widths[b] = width;
                out->column[b] = col;
                y = r.bottom() + 1 + p_.rowGap;
                ++inColumn;
                placed = true;
            } else if (last) {
                return false;
            } else {
                x += widths[size_t(col++)] + p_.columnGap;
                y = area_.top();
                inColumn = 0;
            }
        }
        if (breaks) {
            if (col + 1 >= columns && !overflow) {
                return false;
            }
            x += col + 1 < columns ? widths[size_t(col)] + p_.columnGap : 0;
            col = std::min(col + 1, columns - 1);
            y = area_.top();
            inColumn = 0;
        }
    }
    return true;
}

bool Flow::Balance(int columns, const std::vector<int>& widths, Placement* out) const
{
    Placement trial;
    if (!Into(columns, widths, area_.height(), false, &trial)) {
        return false;
    }
    int lo = 1;
    int hi = area_.height();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (Into(columns, widths, mid, false, &trial)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    Into(columns, widths, lo, false, out);
    return true;
}

// A column narrower than a field of it at its least width widens, and the others share what is
// left, while the blocks still fit.
void Flow::WidenNarrowColumns(Placement& placement) const
{
    std::vector<int> need(size_t(placement.columns), 0);
    for (int round = 0; placement.columns > 1 && round < 3; ++round) {
        bool narrow = false;
        for (size_t b = 0; b < p_.blocks.size(); ++b) {
            int& least = need[size_t(placement.column[b])];
            least = std::max(least, LeastBlockWidth(p_, p_.blocks[b]));
            narrow = narrow || least > placement.widths[b];
        }
        const std::vector<int> widths = ShareColumns(need, area_.width() - (placement.columns - 1) * p_.columnGap);
        Placement widened;
        if (!narrow || !Balance(placement.columns, widths, &widened)) {
            break;
        }
        placement = widened;
    }
}

// A column whose text fields are narrower than what they hold widens for them where the other
// columns keep room for their labels on one line and their fields at their least width, and
// the blocks stay in their columns.
void Flow::WidenForTexts(Placement& placement) const
{
    const size_t columns = size_t(placement.columns);
    std::vector<int> now(columns, 0);
    for (size_t b = 0; b < p_.blocks.size(); ++b) {
        now[size_t(placement.column[b])] = placement.widths[b];
    }
    const std::vector<int> widths =
        WidthsForTexts(p_, placement.column, now, area_.width() - int(columns - 1) * p_.columnGap);
    Placement widened;
    if (widths != now && Balance(placement.columns, widths, &widened) && widened.column == placement.column) {
        placement = widened;
    }
}

Placement Flow::Spread(const std::vector<int>& ownWidths) const
{
    Placement placement;
    if (p_.autoHeight || p_.explicitBreaks) {
        const int columns = 1 + int(std::count_if(p_.blocks.begin(), p_.blocks.end(), [](const Block& b) {
                                return b.kind == Block::kBreak;
                            }));
        Into(columns, int(ownWidths.size()) == columns ? ownWidths : EqualWidths(columns), area_.height(), true,
             &placement);
        return placement;
    }
    for (int columns = 1; columns <= kMaxColumns; ++columns) {
        if (Balance(columns, EqualWidths(columns), &placement)) {
            WidenNarrowColumns(placement);
            WidenForTexts(placement);
            return placement;
        }
    }
    Into(kMaxColumns, EqualWidths(kMaxColumns), area_.height(), true, &placement);
    return placement;
}

// ---- Judging a spread

// Every rectangle a block's rows hold, in the dialog.
std::vector<QRect> BlockRects(const BlockShape& shape, QPoint at)
{
    std::vector<QRect> rects;
    for (const RowShape& s : shape.rows) {
        for (const QRect& r : {s.fieldRect, s.label}) {
            if (!r.isNull()) {
                rects.push_back(r.translated(at));
            }
        }
        for (size_t k = 0; k < s.attachedRects.size(); ++k) {
            rects.push_back(s.attachedRects[k].translated(at));
            if (!s.attachedLabels[k].isNull()) {
                rects.push_back(s.attachedLabels[k].translated(at));
            }
        }
    }
    return rects;
}

// ---- The room left, and the dialog's size

// What a column holds: the fields there that show more the taller they are, with their tops,
// the span of its controls across and the bottom of its controls and labels.
struct ColumnFoot {
    std::vector<std::pair<int, int>> growing;
    QRect span;
    int bottom = 0;
};

ColumnFoot FootOf(const Page& p, const Shapes& shapes, const Placement& placement, int col)
{
    ColumnFoot foot;
    for (size_t b = 0; b < p.blocks.size(); ++b) {
        if (p.blocks[b].kind == Block::kBreak || placement.column[b] != col) {
            continue;
        }
        const BlockShape& shape = shapes.At(b, placement.widths[b]);
        const QPoint at = placement.at[b];
        if (p.blocks[b].kind == Block::kGroup) {
            foot.span |= QRect(at, QSize(placement.widths[b], shape.height));
        }
        for (const RowShape& s : shape.rows) {
            foot.span |= s.fieldRect.translated(at);
            for (const QRect& a : s.attachedRects) {
                foot.span |= a.translated(at);
            }
            if (roles::Grows(p.m.Spec(s.field))) {
                foot.growing.push_back({s.field, at.y() + s.fieldRect.top()});
            }
        }
        for (const QRect& r : BlockRects(shape, at)) {
            foot.bottom = std::max(foot.bottom, r.bottom() + 1);
        }
        foot.bottom = std::max(foot.bottom, p.blocks[b].kind == Block::kGroup ? at.y() + shape.height : 0);
    }
    return foot;
}

// A page of fixed height whose rows leave room at the foot of a column gives it to the fields
// there that show more the taller they are (multi-line edits, lists, trees), in equal shares.
std::vector<std::pair<int, int>> GiveRoom(const Page& p, const Shapes& shapes, const Placement& placement,
                                          const FlowArea& flow, const std::vector<QRect>& obstacles)
{
    std::vector<std::pair<int, int>> growth;
    for (int col = 0; col < placement.columns && !p.autoHeight; ++col) {
        ColumnFoot foot = FootOf(p, shapes, placement, col);
        int limit = flow.area.bottom() + 1;
        for (const QRect& o : obstacles) {
            if (o.top() >= foot.bottom && o.left() <= foot.span.right() && o.right() >= foot.span.left()) {
                limit = std::min(limit, o.top() - p.rowGap);
            }
        }
        const int room = limit - foot.bottom;
        const int count = int(foot.growing.size());
        std::sort(foot.growing.begin(), foot.growing.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        for (int k = 0; k < count && room > 0; ++k) {
            growth.push_back({foot.growing[size_t(k)].first, room / count + (k + 1 == count ? room % count : 0)});
        }
    }
    return growth;
}

// A dialog of fixed height whose controls run past its foot grows to hold them: a control below
// the edge could never be reached. An automatic dialog takes the size of what it holds.
QSize ClientSize(const Page& p, const FlowArea& flow, const QRect& extent)
{
    QSize client = flow.client;
    if (p.autoWidth) {
        const int right = std::max(flow.area.left() + flow.area.width(), extent.right() + 1);
        client.setWidth(right + p.margin + (!p.bar.empty() && p.barRight ? p.barButton.width() + p.columnGap : 0));
    }
    const int bottom = p.autoHeight ? std::max(flow.area.top(), extent.bottom() + 1) : extent.bottom() + 1;
    if (p.autoHeight) {
        client.setHeight(bottom + p.marginY + p.BarFoot());
        if (p.barRight) {
            const int barBottom = p.marginY + int(p.bar.size()) * (p.barButton.height() + p.rowGap);
            client.setHeight(std::max(client.height(), barBottom + p.marginY));
        }
    } else {
        client.setHeight(std::max(client.height(), bottom + p.marginY + p.BarFoot()));
    }
    return client;
}

// The plan of the blocks and fixed controls; `extent` takes what they cover.
DialogPlan Assemble(const Page& p, const Shapes& shapes, const Placement& placement, const FixedControls& fixed,
                    QRect& extent)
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
        const BlockShape& shape = shapes.At(b, placement.widths[b]);
        plan.blocks.push_back(
            {p.blocks[b].group, shape.rows, placement.at[b], placement.widths[b], shape.height, placement.column[b]});
        for (const QRect& r : BlockRects(shape, placement.at[b])) {
            extent |= r;
        }
        extent |= QRect(placement.at[b], QSize(std::max(shape.right, 1), shape.height));
    }
    plan.bar = p.bar;
    plan.barButton = p.barButton;
    plan.barRight = p.barRight;
    return plan;
}

} // namespace

DialogPlan DecideLayout(const DialogMeasures& measures)
{
    const Page p(measures);
    const FixedControls fixed = PlaceFixed(p);
    const FlowArea flow = ChooseFlowArea(p);
    const Shapes shapes(p, flow.area.width());
    const Placement placement = Flow(p, shapes, flow.area, fixed.obstacles).Spread(flow.columnWidths);
    QRect extent(0, 0, 1, 1);
    DialogPlan plan = Assemble(p, shapes, placement, fixed, extent);
    plan.growth = GiveRoom(p, shapes, placement, flow, fixed.obstacles);
    plan.client = ClientSize(p, flow, extent);
    return plan;
}

} // namespace platform
