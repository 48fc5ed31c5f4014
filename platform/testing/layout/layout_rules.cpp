#include "platform/testing/layout/layout_rules.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/ui/layout/dialog_layout.h"
#include "platform/ui/layout/dialog_measures.h"
#include "platform/ui/layout/dialog_units.h"

namespace platform::testing_support {

namespace {

constexpr int kPickerChars = 24;
// A drop-down's own width where its template gives none, in dialog units.
constexpr int kPickerUnits = 90;
constexpr int kMultiLineChars = 30;
constexpr int kMultiLineLines = 3;
constexpr int kHelpLines = 2;
// What a sunken or bordered frame and an edit's frame take off each side, in pixels.
constexpr int kFrameInset = 2;
// A group box's caption starts this far in from its frame and needs as much at its end.
constexpr int kCaptionInset = 8;
// Room a field may have beyond its widest value, in characters.
constexpr int kSpareChars = 4;

// The sizes of one font in the style the programs run in.
class Measures {
public:
    explicit Measures(const QFont& font)
        : metrics_(font)
        , baseX_(DialogUnits::FromFont(font).BaseX())
        , style_(QApplication::style())
        // A line edit shows a text whole when it is as wide as the text and what the edit
        // takes beside it.
        , editExtra_(DialogLayout::EditRoom(font))
    {
    }

    const QFontMetrics& Metrics() const { return metrics_; }
    int BaseX() const { return baseX_; }
    QStyle* Style() const { return style_; }
    int Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    // The width of a one-line edit that shows `text` whole.
    int EditWidthFor(const QString& text) const { return Width(text) + editExtra_; }
    // The width of a drop-down that shows `textWidth` pixels of text, its arrow included.
    int ComboWidthFor(int textWidth) const
    {
        QStyleOptionComboBox option;
        option.editable = false;
        return style_->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(textWidth, metrics_.height()), nullptr)
            .width();
    }
    // Whether `text`, wrapped at word breaks only, fits `box`; names what it needs when it does not.
    bool TextFits(const QString& text, const QRect& box, QString* need) const
    {
        QRect bounds = TextBounds(text, box.width());
        if (bounds.width() <= box.width() && bounds.height() <= box.height()) {
            return true;
        }
        *need = QStringLiteral("needs %1 x %2").arg(bounds.width()).arg(bounds.height());
        return false;
    }
    QRect TextBounds(const QString& text, int width) const
    {
        return metrics_.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::TextWordWrap, text);
    }

private:
    QFontMetrics metrics_;
    int baseX_;
    QStyle* style_;
    int editExtra_ = 0;
};

bool Framed(const ControlSpec& c)
{
    return c.Has(dlg::kBorder) || c.Has(dlg::kSunken) || c.Has(dlg::kEtched) || c.Has(dlg::kGreyFrame);
}

bool Shown(const ShownControl& c)
{
    return !c.hidden && !c.rect.isEmpty();
}

bool Is(const ShownControl& c, ControlKind kind)
{
    return !c.label && c.spec->kind == kind;
}

bool OneLineEdit(const ShownControl& c)
{
    return Is(c, ControlKind::kEdit) && !c.spec->Has(dlg::kMultiLine);
}

bool HelpLine(const ShownControl& c)
{
    return Is(c, ControlKind::kStatic) && c.spec->Has(dlg::kHelpLine);
}

QString KindName(const ControlSpec& c)
{
    switch (c.kind) {
    case ControlKind::kStatic: return QStringLiteral("static");
    case ControlKind::kFrame: return QStringLiteral("frame");
    case ControlKind::kGroupBox: return QStringLiteral("group");
    case ControlKind::kEdit: return c.Has(dlg::kMultiLine) ? QStringLiteral("multi-line edit") : QStringLiteral("edit");
    case ControlKind::kComboBox: return QStringLiteral("drop-down");
    case ControlKind::kListBox: return QStringLiteral("list");
    case ControlKind::kListView: return QStringLiteral("list view");
    case ControlKind::kTree: return QStringLiteral("tree");
    case ControlKind::kButton: return QStringLiteral("button");
    case ControlKind::kCheckBox: return QStringLiteral("check box");
    case ControlKind::kRadio: return QStringLiteral("radio button");
    case ControlKind::kUpDown: return QStringLiteral("up-down");
    case ControlKind::kSlider: return QStringLiteral("slider");
    case ControlKind::kRichEdit: return QStringLiteral("rich edit");
    case ControlKind::kCustom: return QStringLiteral("custom control");
    default: return QStringLiteral("mark");
    }
}

QString Describe(const ShownControl& shown)
{
    const ControlSpec& c = *shown.spec;
    QString text = *c.text ? QStringLiteral(" \"%1\"").arg(QString::fromUtf8(c.text)) : QString();
    if (c.kind == ControlKind::kStatic && c.id == kNoControlId) {
        return QStringLiteral("the label") + text; // a text of the template's own, without an id
    }
    return (shown.label ? QStringLiteral("the label of %1 %2") : QStringLiteral("%1 %2")).arg(KindName(c)).arg(c.id) +
        text;
}

QString Px(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool Beside(const QRect& a, const QRect& b)
{
    return (a.right() < b.left() || b.right() < a.left()) && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool Across(const QRect& a, int left, int right)
{
    return a.left() <= right && a.right() >= left;
}

QStringList CutButton(const ShownControl& shown, const Measures& m)
{
    QStyle* style = m.Style();
    const int margin =
        style->pixelMetric(QStyle::PM_ButtonMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    QStringList faults;
    for (const QString& text : shown.texts) {
        const int need = m.Width(text) + margin;
        if (shown.rect.width() < need || shown.rect.height() < m.Metrics().height()) {
            faults << QStringLiteral("%1 is cut showing \"%2\": %3, needs %4 x %5")
                          .arg(Describe(shown), text, Px(shown.rect))
                          .arg(need)
                          .arg(m.Metrics().height());
        }
    }
    return faults;
}

QStringList CutCheck(const ShownControl& shown, const Measures& m)
{
    const bool check = shown.spec->kind == ControlKind::kCheckBox;
    QStyle* style = m.Style();
    const int indicator = style->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth);
    const int spacing =
        style->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing);
    const QRect& r = shown.rect;
    QStringList faults;
    for (const QString& text : shown.texts) {
        const int need = indicator + spacing + m.Width(text);
        QString wrapped;
        if (check && r.height() >= 2 * m.Metrics().height() && r.width() < need) {
            // A check box tall enough for more lines wraps its caption beside the box.
            QRect caption(r.x() + indicator + spacing, r.y(), r.width() - indicator - spacing, r.height());
            if (!m.TextFits(text, caption, &wrapped)) {
                faults << QStringLiteral("%1 is cut: %2, %3").arg(Describe(shown), Px(r), wrapped);
            }
        } else if (r.width() < need || r.height() < m.Metrics().height()) {
            faults << QStringLiteral("%1 is cut: %2, needs %3 x %4")
                          .arg(Describe(shown), Px(r))
                          .arg(need)
                          .arg(m.Metrics().height());
        }
    }
    return faults;
}

QStringList CutCaption(const ShownControl& shown, const Measures& m)
{
    QStringList faults;
    for (const QString& caption : shown.texts) {
        const int need = m.Width(caption) + 2 * kCaptionInset;
        if (shown.rect.width() < need) {
            faults << QStringLiteral("%1 has its caption \"%2\" cut: %3, needs %4 wide")
                          .arg(Describe(shown), caption, Px(shown.rect))
                          .arg(need);
        }
    }
    return faults;
}

QStringList CutStatic(const ShownControl& shown, const Measures& m)
{
    const ControlSpec& c = *shown.spec;
    QStringList faults;
    if (c.Has(dlg::kIcon) || c.Has(dlg::kHelpLine)) {
        return faults;
    }
    const QRect inside =
        Framed(c) ? shown.rect.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset) : shown.rect;
    for (const QString& text : shown.texts) {
        QString need;
        if (!m.TextFits(text, inside, &need)) {
            faults
                << QStringLiteral("%1 is cut showing \"%2\": %3, %4").arg(Describe(shown), text, Px(shown.rect), need);
        }
    }
    return faults;
}

// The labels and statics that stand just before a one-line field and name it, with the field.
template <class Each>
void ForEachNamedField(const ShownPage& page, Each each)
{
    auto oneLine = [](const ShownControl& c) { return OneLineEdit(c) || Is(c, ControlKind::kComboBox); };
    for (size_t k = 0; k + 1 < page.controls.size(); ++k) {
        const ShownControl& a = page.controls[k];
        const ShownControl& b = page.controls[k + 1];
        if (!oneLine(b) || !Shown(a) || !Shown(b)) {
            continue;
        }
        const bool made = a.label && a.spec == b.spec;
        const bool text =
            Is(a, ControlKind::kStatic) && !Framed(*a.spec) && !a.spec->Has(dlg::kHelpLine) && a.spec + 1 == b.spec;
        if (made || text) {
            each(a, b);
        }
    }
}

// Whether the help line has its row to itself, so that it marks the sides of the page.
bool AlongTheFoot(const ShownPage& page, const ShownControl& help)
{
    return std::none_of(page.controls.begin(), page.controls.end(), [&](const ShownControl& c) {
        return Shown(c) && c.spec != help.spec && Beside(c.rect, help.rect);
    });
}

} // namespace

QString WithoutMnemonics(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

QStringList ValuesCut(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if (!OneLineEdit(c) || !Shown(c) || !IsNumberText(c.widest)) {
            continue;
        }
        const int need = m.EditWidthFor(c.widest);
        if (c.rect.width() < need) {
            faults << QStringLiteral("%1 cuts the value \"%2\": %3, needs %4 wide")
                          .arg(Describe(c), c.widest, Px(c.rect))
                          .arg(need);
        }
    }
    return faults;
}

QStringList TextsAtTheirLimitCut(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if (!OneLineEdit(c) || !Shown(c) || !c.bound || c.widest.isEmpty() || IsNumberText(c.widest)) {
            continue;
        }
        const int need = m.EditWidthFor(c.widest);
        const int lacks = need - c.rect.width();
        if (lacks > 0 && page.size.width() + lacks <= page.room) {
            faults << QStringLiteral("%1 cuts \"%2\": %3, needs %4 wide, and the window has room for it")
                          .arg(Describe(c), c.widest, Px(c.rect))
                          .arg(need);
        }
    }
    return faults;
}

namespace {

// The width of a drop-down that shows its widest line, or a name of 24 characters where it has none.
int PickerNeed(const ShownControl& c, const Measures& m, QString* what = nullptr)
{
    QString name;
    what = what ? what : &name;
    int text = m.BaseX() * kPickerChars;
    *what = QStringLiteral("a name of %1 characters").arg(kPickerChars);
    if (!c.lines.isEmpty()) {
        text = 0;
        for (const QString& line : c.lines) {
            if (m.Width(line) > text) {
                text = m.Width(line);
                *what = QStringLiteral("\"%1\"").arg(line);
            }
        }
    }
    return m.ComboWidthFor(text);
}

// Each shown drop-down with the width its widest line needs and what that line is.
template <class Each>
QStringList EachPicker(const ShownPage& page, Each each)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if (Is(c, ControlKind::kComboBox) && Shown(c)) {
            QString what;
            const int need = PickerNeed(c, m, &what);
            each(c, m, need, what, faults);
        }
    }
    return faults;
}

} // namespace

QStringList PickersNarrowerThanTheirLines(const ShownPage& page)
{
    return EachPicker(page,
                      [](const ShownControl& c, const Measures&, int need, const QString& what, QStringList& faults) {
                          if (c.rect.width() < need) {
                              faults << QStringLiteral("%1 is too narrow for %2: %3, needs %4 wide")
                                            .arg(Describe(c), what, Px(c.rect))
                                            .arg(need);
                          }
                      });
}

namespace {

// A field that shows more the wider it is, and so takes the room its row leaves it.
bool TakesTheRoom(const ShownControl& c)
{
    switch (c.label ? ControlKind::kStatic : c.spec->kind) {
    case ControlKind::kSlider:
    case ControlKind::kListBox:
    case ControlKind::kListView:
    case ControlKind::kTree:
    case ControlKind::kRichEdit:
    case ControlKind::kCustom: return true;
    case ControlKind::kEdit: return c.spec->Has(dlg::kMultiLine);
    default: return false;
    }
}

// Where a made label stands to its field: at its left, or over it.
enum class Way { kOther, kBeside, kOver };

Way WayOf(const QRect& label, const QRect& field)
{
    return label.bottom() < field.top() ? Way::kOver : label.right() < field.left() ? Way::kBeside : Way::kOther;
}

// The shown made labels, each with its field, by the field's template entry.
std::map<const ControlSpec*, std::pair<const ShownControl*, const ShownControl*>> LabelledFields(const ShownPage& page)
{
    std::map<const ControlSpec*, std::pair<const ShownControl*, const ShownControl*>> fields;
    const auto& placed = page.controls;
    for (size_t k = 0; k + 1 < placed.size(); ++k) {
        const ShownControl& l = placed[k];
        const ShownControl& f = placed[k + 1];
        if (l.label && !f.label && l.spec == f.spec && Shown(l) && Shown(f)) {
            fields[f.spec] = {&l, &f};
        }
    }
    return fields;
}

// The right edge of the free room right of `r`: the next shown control or label on its line, `gap`
// dialog units before it, or the side of the page (the help line's where it runs along the foot,
// else the margin).
int FreeRoomEnd(const ShownPage& page, const ShownControl& of, int gap = spacing::kLabelGap, int groupSide = 0)
{
    const QRect& r = of.rect;
    int end = page.size.width() - DialogUnits::FromFont(page.font).ToPixelsX(spacing::kMargin);
    for (const ShownControl& c : page.controls) {
        if (!Shown(c) || &c == &of) {
            continue;
        }
        if (HelpLine(c) && AlongTheFoot(page, c)) {
            end = std::min(end, c.rect.right() + 1);
        } else if (c.rect.left() > r.right() && c.rect.top() <= r.bottom() && c.rect.bottom() >= r.top()) {
            // A group's frame stands on the line as what it holds does.
            end = std::min(end, c.rect.left() - DialogUnits::FromFont(page.font).ToPixelsX(gap));
        } else if (Is(c, ControlKind::kGroupBox) && c.rect.contains(r)) {
            end = std::min(end, c.rect.right() + 1 - DialogUnits::FromFont(page.font).ToPixelsX(groupSide));
        }
    }
    return end;
}

// The room a label beside its field has: up to its field, and the room its label column could take
// from the fields in it, as far as the least free room beside one of them (a gap before what
// stands next, as columns leave, and a group's side).
int LabelRoomEnd(const ShownPage& page, const ShownControl& label)
{
    const auto fields = LabelledFields(page);
    const auto own = fields.find(label.spec);
    if (own == fields.end() || own->second.first != &label ||
        WayOf(label.rect, own->second.second->rect) != Way::kBeside) {
        return FreeRoomEnd(page, label);
    }
    const int column = own->second.second->rect.left();
    int slack = 1 << 24;
    for (const auto& [spec, shown] : fields) {
        const auto [l, f] = shown;
        if (l->rect.left() == label.rect.left() && f->rect.left() == column &&
            WayOf(l->rect, f->rect) == Way::kBeside) {
            slack = std::min(slack,
                             FreeRoomEnd(page, *f, spacing::kColumnGap, spacing::kGroupSide) - (f->rect.right() + 1));
        }
    }
    return FreeRoomEnd(page, label) + std::max(slack, 0);
}

} // namespace

QStringList HolesInsideGroups(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& g : page.controls) {
        if (!Is(g, ControlKind::kGroupBox) || !Shown(g)) {
            continue;
        }
        std::vector<const ShownControl*> inside;
        int left = g.rect.right();
        for (const ShownControl& c : page.controls) {
            if (&c != &g && Shown(c) && g.rect.contains(c.rect)) {
                inside.push_back(&c);
                left = std::min(left, c.rect.left());
            }
        }
        // The room the group leaves at its left, and as much again at its right, and a few
        // characters' rounding: more than that beside a field that takes the room is a hole.
        const int allowed = 2 * (left - g.rect.left()) + kSpareChars * m.BaseX();
        for (const ShownControl* c : inside) {
            const bool lastOnItsLine = std::none_of(inside.begin(), inside.end(), [c](const ShownControl* o) {
                return o->rect.left() > c->rect.right() && o->rect.top() <= c->rect.bottom() &&
                    o->rect.bottom() >= c->rect.top();
            });
            const int hole = g.rect.right() - c->rect.right();
            if (TakesTheRoom(*c) && lastOnItsLine && hole > allowed) {
                faults << QStringLiteral("%1 (%2) ends %3 px short of %4 (%5), which leaves %6 px at its left")
                              .arg(Describe(*c), Px(c->rect))
                              .arg(hole)
                              .arg(Describe(g), Px(g.rect))
                              .arg(left - g.rect.left());
            }
        }
    }
    return faults;
}

QStringList PickersFarWiderThanTheirLines(const ShownPage& page)
{
    const DialogUnits units = DialogUnits::FromFont(page.font);
    return EachPicker(
        page, [&units](const ShownControl& c, const Measures& m, int need, const QString& what, QStringList& faults) {
            // Where its template gives no lines, the program fills it at run time with any names.
            const int named = c.spec->lines.empty() ? PickerNeed(ShownControl{}, m) : 0;
            // The template's width, or a field's own where it gives none, stays a picker's least.
            const int own = c.spec->width != dlg::kAuto
                ? units.ToPixelsX(c.spec->x + c.spec->width) - units.ToPixelsX(c.spec->x)
                : units.ToPixelsX(kPickerUnits);
            const int most = std::max({need, own, named}) + kSpareChars * m.BaseX();
            if (c.rect.width() > most) {
                faults << QStringLiteral("%1 is %2 wide for %3, which needs %4")
                              .arg(Describe(c))
                              .arg(c.rect.width())
                              .arg(what)
                              .arg(need);
            }
        });
}

QStringList TextsWrappedBesideFreeRoom(const ShownPage& page)
{
    const Measures m(page.font);
    QStyle* style = m.Style();
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        const bool check = Is(c, ControlKind::kCheckBox);
        const bool radio = Is(c, ControlKind::kRadio);
        const bool text = c.label ||
            (Is(c, ControlKind::kStatic) && !Framed(*c.spec) && !c.spec->Has(dlg::kHelpLine) &&
             !c.spec->Has(dlg::kCenter) && !c.spec->Has(dlg::kRight));
        if (!Shown(c) || !(check || radio || text)) {
            continue;
        }
        const int beside = check
            ? style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
            : radio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                    : 0;
        for (const QString& shown : c.texts) {
            // Over two lines or more, where one would do.
            const QString oneLine = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' '));
            const int need = beside + m.Width(oneLine);
            const bool wrapped = shown.contains(QLatin1Char('\n')) ||
                (c.rect.width() < need && m.TextBounds(shown, c.rect.width() - beside).height() > m.Metrics().height());
            const int room = (c.label ? LabelRoomEnd(page, c) : FreeRoomEnd(page, c)) - c.rect.left();
            if (wrapped && need <= room) {
                faults << QStringLiteral("%1 (%2) wraps \"%3\" though %4 px beside it hold it on one line, %5 wide")
                              .arg(Describe(c), Px(c.rect), oneLine)
                              .arg(room)
                              .arg(need);
            }
        }
    }
    return faults;
}

QStringList TextsCut(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if (!Shown(c)) {
            continue;
        }
        if (c.label) {
            faults << CutStatic(c, m);
            continue;
        }
        switch (c.spec->kind) {
        case ControlKind::kStatic: faults << CutStatic(c, m); break;
        case ControlKind::kButton: faults << CutButton(c, m); break;
        case ControlKind::kCheckBox:
        case ControlKind::kRadio: faults << CutCheck(c, m); break;
        case ControlKind::kGroupBox: faults << CutCaption(c, m); break;
        default: break;
        }
    }
    return faults;
}

QStringList FieldsWiderThanTheirContentWhileAnotherIsCut(const ShownPage& page)
{
    QStringList faults;
    if (ValuesCut(page).isEmpty() && PickersNarrowerThanTheirLines(page).isEmpty() && TextsCut(page).isEmpty()) {
        return faults;
    }
    const Measures m(page.font);
    for (const ShownControl& c : page.controls) {
        if (!OneLineEdit(c) || !Shown(c) || !c.bound || c.widest.isEmpty()) {
            continue;
        }
        const int need = m.EditWidthFor(c.widest);
        if (c.rect.width() > need + kSpareChars * m.BaseX()) {
            faults << QStringLiteral("%1 is %2 wide for \"%3\", which needs %4, while another control is cut")
                          .arg(Describe(c))
                          .arg(c.rect.width())
                          .arg(c.widest)
                          .arg(need);
        }
    }
    return faults;
}

QStringList ControlsPastThePageOrHelpLine(const ShownPage& page)
{
    QStringList faults;
    if (page.sheet.isValid() && (page.size.width() > page.sheet.width() || page.size.height() > page.sheet.height())) {
        faults << QStringLiteral("the page is %1 x %2, larger than its sheet's %3 x %4")
                      .arg(page.size.width())
                      .arg(page.size.height())
                      .arg(page.sheet.width())
                      .arg(page.sheet.height());
    }
    const QRect client(QPoint(0, 0), page.size);
    std::vector<const ShownControl*> helpLines;
    for (const ShownControl& c : page.controls) {
        if (HelpLine(c) && Shown(c)) {
            helpLines.push_back(&c);
        }
    }
    for (const ShownControl& c : page.controls) {
        if (c.hidden) {
            continue;
        }
        const QRect& r = c.rect;
        if (r.isEmpty()) {
            faults << QStringLiteral("%1 has no room (%2)").arg(Describe(c), Px(r));
            continue;
        }
        if (!client.contains(r)) {
            faults << QStringLiteral("%1 lies outside the window: %2 in %3 x %4")
                          .arg(Describe(c), Px(r))
                          .arg(client.width())
                          .arg(client.height());
        }
        for (const ShownControl* help : helpLines) {
            const QRect& h = help->rect;
            if (help->spec == c.spec || (Is(c, ControlKind::kGroupBox) && r.contains(h))) {
                continue;
            }
            // A dialog's buttons may stand in a bar under its help line.
            const bool bar = Is(c, ControlKind::kButton) && r.top() > h.bottom();
            if (r.bottom() >= h.top() && Across(r, h.left(), h.right()) && !bar) {
                faults << QStringLiteral("%1 (%2) reaches below the top of the help line (%3)")
                              .arg(Describe(c), Px(r), Px(h));
            } else if (r.bottom() < h.top() && AlongTheFoot(page, *help) &&
                       ((r.right() > h.right() && r.left() <= h.right()) ||
                        (r.left() < h.left() && r.right() >= h.left()))) {
                faults << QStringLiteral("%1 (%2) stands past the side of the help line (%3)")
                              .arg(Describe(c), Px(r), Px(h));
            }
        }
    }
    return faults;
}

QStringList HolesLeftByHiddenControls(const ShownPage& page)
{
    QStringList faults;
    auto standing = [](const ShownControl& c) { return Shown(c) && !Is(c, ControlKind::kGroupBox); };
    for (size_t k = 0; k < page.controls.size(); ++k) {
        const ShownControl& hidden = page.controls[k];
        if (!hidden.hidden || hidden.label || hidden.rect.isEmpty()) {
            continue;
        }
        QRect place = hidden.rect;
        if (k > 0 && page.controls[k - 1].label && page.controls[k - 1].spec == hidden.spec) {
            const ShownControl& label = page.controls[k - 1];
            if (Shown(label)) {
                faults
                    << QStringLiteral("%1 (%2) shows while its control is hidden").arg(Describe(label), Px(label.rect));
                continue;
            }
            place |= label.rect;
        }
        // The column the hidden control stands in: whatever stands over or under it.
        int left = place.left();
        int right = place.right();
        bool under = false;
        for (const ShownControl& c : page.controls) {
            if (standing(c) && Across(c.rect, place.left(), place.right()) &&
                (c.rect.bottom() < place.top() || c.rect.top() > place.bottom())) {
                left = std::min(left, c.rect.left());
                right = std::max(right, c.rect.right());
                under = under || c.rect.top() > place.bottom();
            }
        }
        const QRect band(QPoint(left, place.top()), QPoint(right, place.bottom()));
        const bool taken = std::any_of(page.controls.begin(), page.controls.end(),
                                       [&](const ShownControl& c) { return standing(c) && c.rect.intersects(band); });
        if (under && !taken) {
            faults << QStringLiteral("%1, hidden, leaves a hole of %2 px over the controls under it (%3)")
                          .arg(Describe(hidden))
                          .arg(place.height())
                          .arg(Px(place));
        }
    }
    return faults;
}

QStringList LabelsOffTheirFieldsCentreLine(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    ForEachNamedField(page, [&](const ShownControl& label, const ShownControl& field) {
        // A label's text stands at the top of its box.
        QRect l = label.rect;
        const QString text = label.texts.isEmpty() ? QString() : label.texts.front();
        l.setHeight(std::min(l.height(), m.TextBounds(text, l.width()).height()));
        const QRect& f = field.rect;
        const bool beside = f.left() > l.right() && f.top() <= l.bottom() && f.bottom() >= l.top();
        if (beside && std::abs((l.top() + l.bottom()) - (f.top() + f.bottom())) > 2) {
            faults << QStringLiteral("%1 (%2) is not on the centre line of %3 (%4)")
                          .arg(Describe(label), Px(l), Describe(field), Px(f));
        }
    });
    return faults;
}

QStringList FieldsApartFromTheirColumn(const ShownPage& page)
{
    const Measures m(page.font);
    struct Named {
        const ShownControl* namer;
        const ShownControl* field;
    };
    std::vector<Named> beside;
    ForEachNamedField(page, [&](const ShownControl& namer, const ShownControl& field) {
        const QRect& l = namer.rect;
        const QRect& f = field.rect;
        if (f.left() > l.right() && f.top() <= l.bottom() && f.bottom() >= l.top()) {
            beside.push_back({&namer, &field});
        }
    });
    QStringList faults;
    for (const Named& named : beside) {
        // The names that start where this one starts form its column. A field that starts where
        // another of the column starts stands with it; else it stands no farther right than the
        // leftmost of the column's fields.
        const int slack = 2 * m.BaseX();
        int column = named.field->rect.left();
        bool aligned = false;
        for (const Named& other : beside) {
            if (&other != &named && std::abs(other.namer->rect.left() - named.namer->rect.left()) <= 2) {
                column = std::min(column, other.field->rect.left());
                aligned = aligned || std::abs(other.field->rect.left() - named.field->rect.left()) <= slack;
            }
        }
        // Where its name's text runs past the column, the field may start after it.
        const QString text = named.namer->texts.isEmpty() ? QString() : named.namer->texts.front();
        const int after = named.namer->rect.left() + m.TextBounds(text, named.namer->rect.width()).width();
        if (!aligned && named.field->rect.left() > std::max(column, after) + slack) {
            faults << QStringLiteral("%1 (%2) stands apart from the fields of its column, which start at x = %3")
                          .arg(Describe(*named.field), Px(named.field->rect))
                          .arg(column);
        }
    }
    return faults;
}

QStringList NumbersOfOneColumnInDifferentWidths(const ShownPage& page)
{
    std::map<int, std::vector<const ShownControl*>> columns; // by the fields' left edge
    for (size_t k = 0; k < page.controls.size(); ++k) {
        const ShownControl& c = page.controls[k];
        // A field with the arrows that step it beside it stands apart: where the arrows go is
        // the layout's to choose, at the field's side or within the column's width.
        const bool arrows = k + 1 < page.controls.size() && Is(page.controls[k + 1], ControlKind::kUpDown) &&
            Shown(page.controls[k + 1]);
        if (OneLineEdit(c) && Shown(c) && IsNumberText(c.widest) && !arrows) {
            columns[c.rect.left()].push_back(&c);
        }
    }
    QStringList faults;
    for (const auto& [left, fields] : columns) {
        int widest = 0;
        for (const ShownControl* c : fields) {
            widest = std::max(widest, c->rect.width());
        }
        for (const ShownControl* c : fields) {
            if (c->rect.width() != widest) {
                faults << QStringLiteral("%1 is %2 wide in the column at x = %3 whose widest number is %4: %5")
                              .arg(Describe(*c))
                              .arg(c->rect.width())
                              .arg(left)
                              .arg(widest)
                              .arg(Px(c->rect));
            }
        }
    }
    return faults;
}

QStringList RowsSideBySidePlacedDifferently(const ShownPage& page)
{
    const Measures m(page.font);
    struct Named {
        const ShownControl* label;
        QRect field;
        bool above;
    };
    const auto& placed = page.controls;
    std::vector<Named> named;
    for (size_t k = 0; k + 1 < placed.size(); ++k) {
        const ShownControl& l = placed[k];
        const ShownControl& f = placed[k + 1];
        // A list or a multi-line edit keeps its label over it beside any row, and so does a field
        // whose template puts its label over it: no decision of the layout placed it there.
        if (!l.label || f.label || l.spec != f.spec || roles::Tall(*f.spec) || !Shown(l) || !Shown(f) ||
            (f.spec->style & dlg::kLabelAbove) != 0) {
            continue;
        }
        const bool above = l.rect.bottom() < f.rect.top();
        // The row: the field and what stands just beside it on its line.
        QRect row = f.rect;
        for (size_t j = k + 2;
             j < placed.size() && placed[j].rect.top() >= f.rect.top() && placed[j].rect.top() <= f.rect.bottom() &&
             placed[j].rect.left() > row.right() && placed[j].rect.left() - row.right() <= 2 * m.BaseX();
             ++j) {
            row |= placed[j].rect;
        }
        // A label over a row across most of its column heads it as it heads a list, and so does
        // one over a picker, which keeps to its widest line where it could fill its column.
        const bool picker = Is(f, ControlKind::kComboBox) && f.spec->width == dlg::kAuto;
        if (!above || (4 * row.width() < 3 * l.rect.width() && !picker)) {
            named.push_back({&l, f.rect, above});
        }
    }
    QStringList faults;
    for (size_t i = 0; i < named.size(); ++i) {
        for (size_t j = i + 1; j < named.size(); ++j) {
            if (named[i].above == named[j].above ||
                !Beside(named[i].label->rect | named[i].field, named[j].label->rect | named[j].field)) {
                continue;
            }
            const Named& over = named[i].above ? named[i] : named[j];
            const Named& left = named[i].above ? named[j] : named[i];
            faults << QStringLiteral("%1 (%2) is over its field while %3 (%4) beside it is at its field's left")
                          .arg(Describe(*over.label), Px(over.label->rect), Describe(*left.label),
                               Px(left.label->rect));
        }
    }
    return faults;
}

QStringList OneLineFieldsTallerThanALine(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if ((OneLineEdit(c) || Is(c, ControlKind::kComboBox)) && Shown(c)) {
            if (c.rect.height() > 2 * m.Metrics().height()) {
                faults << QStringLiteral("%1 is %2 px tall for one line of %3 px")
                              .arg(Describe(c))
                              .arg(c.rect.height())
                              .arg(m.Metrics().height());
            } else if (c.rect.height() < m.Metrics().height()) {
                faults << QStringLiteral("%1 is lower than a line: %2").arg(Describe(c), Px(c.rect));
            }
        }
    }
    return faults;
}

QStringList CrampedMultiLineEdits(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        const bool multi = Is(c, ControlKind::kRichEdit) || (Is(c, ControlKind::kEdit) && c.spec->Has(dlg::kMultiLine));
        if (!multi || !Shown(c)) {
            continue;
        }
        const int scroll = c.spec->Has(dlg::kVScroll) ? m.Style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
        const int width = m.BaseX() * kMultiLineChars + 2 * kFrameInset + scroll;
        const int height = kMultiLineLines * m.Metrics().lineSpacing() + 2 * kFrameInset;
        if (c.rect.width() < width || c.rect.height() < height) {
            faults << QStringLiteral("%1 is smaller than %2 lines of %3 characters: %4, needs %5 x %6")
                          .arg(Describe(c))
                          .arg(kMultiLineLines)
                          .arg(kMultiLineChars)
                          .arg(Px(c.rect))
                          .arg(width)
                          .arg(height);
        }
    }
    return faults;
}

QStringList OverlappingControls(const ShownPage& page)
{
    QStringList faults;
    const auto& placed = page.controls;
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const ShownControl& a = placed[i];
            const ShownControl& b = placed[j];
            // Hidden controls take turns with others in one place.
            if (!Shown(a) || !Shown(b) || !a.rect.intersects(b.rect)) {
                continue;
            }
            const bool aGroup = Is(a, ControlKind::kGroupBox);
            const bool bGroup = Is(b, ControlKind::kGroupBox);
            if ((aGroup && a.rect.contains(b.rect)) || (bGroup && b.rect.contains(a.rect))) {
                continue;
            }
            // Group boxes side by side may share a frame line.
            const QRect common = a.rect.intersected(b.rect);
            if (aGroup && bGroup && (common.width() <= 1 || common.height() <= 1)) {
                continue;
            }
            faults << QStringLiteral("%1 (%2) overlaps %3 (%4)").arg(Describe(a), Px(a.rect), Describe(b), Px(b.rect));
        }
    }
    return faults;
}

QStringList ShortHelpLines(const ShownPage& page)
{
    const Measures m(page.font);
    QStringList faults;
    for (const ShownControl& c : page.controls) {
        if (!HelpLine(c) || !Shown(c)) {
            continue;
        }
        const QRect inside =
            Framed(*c.spec) ? c.rect.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset) : c.rect;
        if (inside.height() < kHelpLines * m.Metrics().lineSpacing()) {
            faults << QStringLiteral("%1 shows fewer than %2 lines of help: %3")
                          .arg(Describe(c))
                          .arg(kHelpLines)
                          .arg(Px(c.rect));
        }
    }
    return faults;
}

namespace {

// The least width a field shows what it must in: a picker its widest line (one still to be
// filled, as many digits as a name takes letters), a number its widest value, a field that fills
// its room the least a label column leaves one, or its template's width where it gives one; any
// other its own.
int LeastShownWidth(const Measures& m, const QFont& font, const ShownControl& f)
{
    const DialogUnits units = DialogUnits::FromFont(font);
    const int least = units.ToPixelsX(spacing::kMinFieldWidth);
    if (Is(f, ControlKind::kComboBox) && f.lines.isEmpty()) {
        // As the layout measures one: as many figures as a name takes letters.
        return m.ComboWidthFor(m.Width(QString(kPickerChars, QLatin1Char('0'))));
    }
    if (Is(f, ControlKind::kComboBox)) {
        return PickerNeed(f, m);
    }
    if (OneLineEdit(f) && !f.widest.isEmpty()) {
        const int value = m.EditWidthFor(f.widest);
        return IsNumberText(f.widest) ? value : std::min(value, least);
    }
    if (roles::Fills(*f.spec)) {
        return f.spec->width == dlg::kAuto ? least : std::min(units.ToPixelsX(f.spec->width), f.rect.width());
    }
    return f.rect.width();
}

// Where the fields of the labels beside them start in the column of `label`: its label column.
int LabelColumnOf(const ShownPage& page, const ShownControl& label)
{
    int column = 0;
    for (const auto& [spec, shown] : LabelledFields(page)) {
        const auto [l, f] = shown;
        if (l->rect.left() == label.rect.left() && WayOf(l->rect, f->rect) == Way::kBeside) {
            column = std::max(column, f->rect.left() - l->rect.left());
        }
    }
    return column;
}

} // namespace

QStringList LabelsPlacedOtherwiseAtTheLargerFont(const ShownPage& normal, const ShownPage& large)
{
    const Measures m(large.font);
    const int gap = DialogUnits::FromFont(large.font).ToPixelsX(spacing::kLabelGap);
    const auto before = LabelledFields(normal);
    QStringList faults;
    for (const auto& [spec, shown] : LabelledFields(large)) {
        const auto at = before.find(spec);
        if (at == before.end()) {
            continue;
        }
        const auto [label, field] = shown;
        const Way was = WayOf(at->second.first->rect, at->second.second->rect);
        const Way is = WayOf(label->rect, field->rect);
        if (was == is || was == Way::kOther || is == Way::kOther) {
            continue;
        }
        // At its field's left at the default font, over it at the larger one: that font may leave
        // it no room there, on one line in its column's label column, beside what its field must
        // show.
        const int row = field->rect.right() + 1 - std::min(label->rect.left(), field->rect.left());
        const int need = std::max(m.Width(label->texts.value(0)) + gap, LabelColumnOf(large, *label)) +
            LeastShownWidth(m, large.font, *field);
        if (was == Way::kBeside && need > row) {
            continue;
        }
        faults << QStringLiteral("%1 is %2 its field at the default font and %3 it at the larger one (%4; "
                                 "beside it needs %5 of the row's %6)")
                      .arg(Describe(*label), was == Way::kBeside ? QStringLiteral("beside") : QStringLiteral("over"),
                           is == Way::kBeside ? QStringLiteral("beside") : QStringLiteral("over"), Px(label->rect))
                      .arg(need)
                      .arg(row);
    }
    return faults;
}

QStringList PagesShortOfTheirSheetOrView(const ShownView& view)
{
    QStringList faults;
    for (const ShownSheet& sheet : view.sheets) {
        if (sheet.width < view.paneWidth) {
            faults << QStringLiteral("the sheet \"%1\" is %2 px wide, short of its view's %3")
                          .arg(sheet.caption)
                          .arg(sheet.width)
                          .arg(view.paneWidth);
        }
        for (const auto& [caption, width] : sheet.pages) {
            if (width < sheet.pageArea) {
                faults << QStringLiteral("the page \"%1\" of the sheet \"%2\" is %3 px wide, short of its sheet's %4")
                              .arg(caption, sheet.caption)
                              .arg(width)
                              .arg(sheet.pageArea);
            }
        }
    }
    return faults;
}

std::span<const LayoutRule> LayoutRules()
{
    static constexpr LayoutRule kRules[] = {
        {"a value cut", &ValuesCut},
        {"a text at its limit cut while its window has room", &TextsAtTheirLimitCut},
        {"a picker narrower than its widest line", &PickersNarrowerThanTheirLines},
        {"a picker far wider than its widest line", &PickersFarWiderThanTheirLines},
        {"a text cut", &TextsCut},
        {"a field wider than its content while another is cut", &FieldsWiderThanTheirContentWhileAnotherIsCut},
        {"a control past its page or the help line", &ControlsPastThePageOrHelpLine},
        {"a hole left by a hidden control", &HolesLeftByHiddenControls},
        {"a hole inside a group", &HolesInsideGroups},
        {"a text wrapped beside free room", &TextsWrappedBesideFreeRoom},
        {"a label off its field's centre line", &LabelsOffTheirFieldsCentreLine},
        {"a field apart from its column", &FieldsApartFromTheirColumn},
        {"numbers of one column in different widths", &NumbersOfOneColumnInDifferentWidths},
        {"rows side by side placed differently", &RowsSideBySidePlacedDifferently},
        {"a one-line field taller than a line", &OneLineFieldsTallerThanALine},
        {"a cramped multi-line edit", &CrampedMultiLineEdits},
        {"controls overlapping", &OverlappingControls},
        {"a help line shorter than two lines", &ShortHelpLines},
    };
    return kRules;
}

QStringList BrokenRules(const ShownPage& page)
{
    QStringList faults;
    for (const LayoutRule& rule : LayoutRules()) {
        for (const QString& fault : rule.faults(page)) {
            faults << QStringLiteral("%1: %2").arg(QString::fromUtf8(rule.name), fault);
        }
    }
    return faults;
}

} // namespace platform::testing_support
