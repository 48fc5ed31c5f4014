#include "platform/ui/layout/fixed_controls.h"

#include <algorithm>

#include "platform/ui/layout/row_rules.h"

namespace platform::layout {

namespace {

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

// A text the template puts just before the fixed field it names.
bool NamesNextField(const Page& p, int i)
{
    const auto next = std::find(p.fixed.begin(), p.fixed.end(), i + 1);
    return next != p.fixed.end() && roles::NamesField(p.m.Spec(i)) && roles::IsField(p.m.Spec(i + 1));
}

// The width a fixed field must have to show what it holds; the numbers of a column (one left
// edge and one width in the template) as wide as the widest of them. With `labels`, a text
// naming a field wants its one line too.
int WantedWidth(const Page& p, int i, bool labels)
{
    const ControlSpec& c = p.m.Spec(i);
    if (labels && NamesNextField(p, i)) {
        return p.m.StaticTextWidth(i);
    }
    int wanted = p.m[i].content;
    for (int k : p.fixed) {
        const ControlSpec& o = p.m.Spec(k);
        if (p.m[i].number && p.m[k].number && o.x == c.x && o.width == c.width) {
            wanted = std::max(wanted, p.m[k].content);
        }
    }
    return wanted;
}

// Another field keeps the room its label takes at its left.
QRect WithLabelRoom(const Page& p, const FixedControls& f, int k)
{
    const int label = roles::TakesLabel(p.m.Spec(k)) ? p.m[k].label.width() + p.labelGap : 0;
    return f.rects[size_t(k)].adjusted(-label, 0, 0, 0);
}

// Whether `wide`, field `i` widened, stays clear of the other controls and inside `right`.
bool WideningClear(const Page& p, const FixedControls& f, int i, const QRect& wide, int right)
{
    bool clear = wide.right() < right;
    // Only what it adds at its right: a template's texts of one column may overlap a little.
    const QRect added = wide.adjusted(f.rects[size_t(i)].width(), 0, 0, 0);
    for (int k : p.fixed) {
        const QRect o = WithLabelRoom(p, f, k);
        const bool around = p.m.Spec(k).kind == ControlKind::kGroupBox && o.contains(f.rects[size_t(i)]);
        clear = clear && (k == i || around || !added.intersects(o));
    }
    return clear;
}

// The right edge of a fixed page's controls: the template's margin, `grow` further.
int RightEdge(const Page& p, int grow)
{
    return p.autoWidth ? (1 << 24) : p.m.Units().ToPixelsX(p.dialog.width) - p.margin + grow;
}

// A fixed field narrower than what it holds (a drop-down's widest line, a number's widest value,
// a text's limit in ordinary letters) widens into free room at its right, up to the margin.
void WidenFixedFields(const Page& p, FixedControls& f, int grow, bool labels)
{
    const int right = RightEdge(p, grow);
    for (int i : p.fixed) {
        const int wanted = WantedWidth(p, i, labels);
        const QRect r = f.rects[size_t(i)];
        const QRect wide(r.topLeft(), QSize(wanted, r.height()));
        if (wanted > r.width() && WideningClear(p, f, i, wide, right)) {
            f.rects[size_t(i)] = wide;
        }
    }
}

// A control the template puts against its right margin.
bool AtRightMargin(const Page& p, int i)
{
    const ControlSpec& c = p.m.Spec(i);
    return !p.autoWidth && c.width != dlg::kAuto && c.x + c.width >= p.dialog.width - spacing::kMargin;
}

// The controls that keep to a field's right on its line, against the margin, where the field
// wants more room than they leave it.
std::vector<bool> BesideNarrowFields(const Page& p, const FixedControls& f, bool labels)
{
    std::vector<bool> beside(p.m.Count(), false);
    for (int i : p.fixed) {
        const QRect r = f.rects[size_t(i)];
        if (WantedWidth(p, i, labels) <= r.width()) {
            continue;
        }
        for (int k : p.fixed) {
            const QRect o = WithLabelRoom(p, f, k);
            beside[size_t(k)] = beside[size_t(k)] ||
                (k != i && AtRightMargin(p, k) && o.left() > r.right() && o.top() <= r.bottom() &&
                 o.bottom() >= r.top());
        }
    }
    return beside;
}

// A row of buttons that ends at the right margin (OK and Cancel) keeps to it: a button there moves,
// and so does each button on its line that leads up to it.
void MoveButtonRows(const Page& p, const FixedControls& f, std::vector<bool>& moves)
{
    auto button = [&p](int i) { return p.m.Spec(i).kind == ControlKind::kButton; };
    for (int i : p.fixed) {
        moves[size_t(i)] = moves[size_t(i)] || (button(i) && AtRightMargin(p, i));
    }
    for (bool more = true; more;) {
        more = false;
        for (int i : p.fixed) {
            const QRect r = f.rects[size_t(i)];
            for (int k : p.fixed) {
                const QRect o = f.rects[size_t(k)];
                const bool leadsUp = button(i) && button(k) && moves[size_t(k)] && r.right() < o.left() &&
                    o.left() - r.right() <= 2 * p.columnGap && r.top() == o.top();
                if (leadsUp && !moves[size_t(i)]) {
                    moves[size_t(i)] = true;
                    more = true;
                }
            }
        }
    }
}

// A page `grow` wider than its template: what stands against its right margin keeps to it. The
// controls beside a field that wants more room move aside, and those of their column (one left
// edge in the template) with them; the others that fill their room stretch, and those of their
// own width (a button beside another) stay.
void KeepToTheRightMargin(const Page& p, FixedControls& f, int grow)
{
    std::vector<bool> moves = BesideNarrowFields(p, f, true);
    for (int i : p.fixed) {
        for (int k : p.fixed) {
            moves[size_t(i)] = moves[size_t(i)] || (moves[size_t(k)] && p.m.Spec(k).x == p.m.Spec(i).x);
        }
    }
    MoveButtonRows(p, f, moves);
    for (int i : p.fixed) {
        QRect& r = f.rects[size_t(i)];
        if (moves[size_t(i)]) {
            r.translate(grow, 0);
        } else if (AtRightMargin(p, i) && roles::Fills(p.m.Spec(i))) {
            const bool picker = p.m.Spec(i).kind == ControlKind::kComboBox;
            r.setWidth(picker ? PickerWidth(p, i, r.width(), r.width() + grow) : r.width() + grow);
        }
    }
}

// An area a picture is drawn in: a frame of its own size with no text that reports nothing.
bool IsPictureArea(const ControlSpec& c)
{
    return c.kind == ControlKind::kFrame && !*c.text && !c.Has(dlg::kNotify) && c.width >= spacing::kMinFieldWidth &&
        c.height >= spacing::kMinFieldWidth;
}

// A page `more` wider than the one it was laid out at, for its sheet: what it holds follows, the
// columns sharing the room as they shared the template's, so a group's contents keep to its
// sides and what stands beside a picture stays beside it. What fills its room stretches (a
// picker no wider than its widest line), what keeps its size moves with its left edge, or with
// the right margin where it stands against it.
void FollowTheWidth(const Page& p, FixedControls& f, int grown, int more)
{
    const int left = p.margin;
    const int width = std::max(RightEdge(p, grown) - left, 1);
    auto at = [&](int x) {
        return x <= left        ? x
            : x >= left + width ? x + more
                                : left + int((long long)(x - left) * (width + more) / width);
    };
    for (int i : p.fixed) {
        const ControlSpec& c = p.m.Spec(i);
        QRect& r = f.rects[size_t(i)];
        if (roles::Fills(c) || IsPictureArea(c)) {
            int stretched = at(r.right() + 1) - at(r.left());
            if (c.kind == ControlKind::kComboBox) {
                stretched = std::min(stretched, std::max(r.width(), p.m[i].lineWidth));
            }
            r = QRect(at(r.left()), r.top(), stretched, r.height());
        } else if (AtRightMargin(p, i)) {
            r.moveRight(at(r.right() + 1) - 1);
        } else {
            r.moveLeft(at(r.left()));
        }
    }
}

// How much wider than its template a page must be for its fixed fields (with `labels`, and the
// texts naming them) to show what they hold, where what stands beside them can move aside and
// no more than `limit` makes it whole.
int Shortfall(const Page& p, int limit, bool labels)
{
    const FixedControls f = PlaceFixed(p);
    const std::vector<bool> beside = BesideNarrowFields(p, f, labels);
    int shortfall = 0;
    for (int i : p.fixed) {
        const QRect r = f.rects[size_t(i)];
        const int wanted = WantedWidth(p, i, labels);
        if (wanted <= r.width()) {
            continue;
        }
        // The controls beside it move aside as far as it wants.
        int needed = r.left() + wanted - RightEdge(p, 0);
        bool movable = true;
        for (int k : p.fixed) {
            const QRect o = WithLabelRoom(p, f, k);
            const QRect wide(r.topLeft(), QSize(wanted, r.height()));
            if (k != i && wide.adjusted(r.width(), 0, 0, 0).intersects(o) &&
                !(p.m.Spec(k).kind == ControlKind::kGroupBox && o.contains(r))) {
                movable = movable && beside[size_t(k)];
                needed = std::max(needed, wide.right() + 1 + p.labelGap - o.left()); // a gap before it
            }
        }
        shortfall = movable && needed <= limit ? std::max(shortfall, needed) : shortfall;
    }
    return shortfall;
}

} // namespace

int FixedShortfall(const Page& p, int limit)
{
    return Shortfall(p, limit, false);
}

// Fixed rectangles, and the labels of those that take one: at the left of the control where it
// stays in the window clear of the other controls, else over it.
FixedControls PlaceFixed(const Page& p, int grow)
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
    WidenFixedFields(p, f, 0, true);
    // What the fixed fields and their labels need for what they show moves what stands beside
    // them aside; the rest of the growth is the sheet's, which the page's contents share. A page
    // grows for its fields alone: a label wraps where the room the sheet gives it ends.
    const int forTexts = grow > 0 ? std::min(Shortfall(p, grow, true), grow) : 0;
    if (forTexts > 0) {
        KeepToTheRightMargin(p, f, forTexts);
        WidenFixedFields(p, f, forTexts, true);
    }
    if (grow > forTexts) {
        FollowTheWidth(p, f, forTexts, grow - forTexts);
        WidenFixedFields(p, f, grow, true);
    }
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

} // namespace platform::layout
