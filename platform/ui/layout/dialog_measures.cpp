#include "platform/ui/layout/dialog_measures.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace platform {

namespace {

using namespace spacing;

// The kinds' own sizes, in dialog units.
constexpr int kCheckHeight = 10;
constexpr int kSliderHeight = 15;
constexpr int kSpinWidth = 11;
constexpr int kButtonMinWidth = 50;
constexpr int kButtonPadding = 10;
constexpr int kCheckIndicator = 14;
constexpr int kFieldWidth = 90;
constexpr int kWideFieldWidth = 120;
constexpr int kMultiLineHeight = 40;
constexpr int kListHeight = 64;
constexpr int kTreeHeight = 96;
constexpr int kRichHeight = 48;
constexpr int kCustomHeight = 40;
constexpr int kFrameSize = 20;
constexpr int kPickerChars = 24;
constexpr int kMultiLineChars = 30;
constexpr int kFramePixels = 6; // a framed static's border and inner margin, both sides
constexpr int kEditFrame = 2;   // pixels each side

// The widest of a template's lines in `font`, and its width; empty and 0 where it has none.
std::pair<QString, int> WidestLine(std::span<const char* const> lines, const LayoutFont& font)
{
    std::pair<QString, int> widest(QString(), 0);
    for (const char* line : lines) {
        const QString text = QString::fromUtf8(line);
        const int width = font.measure(text, 0).width();
        widest = width > widest.second ? std::pair(text, width) : widest;
    }
    return widest;
}

// The kind's own size in dialog units, the template's where it gives one; 0 for a text.
QSize KindSize(const ControlSpec& c)
{
    switch (c.kind) {
    case ControlKind::kEdit: return {kFieldWidth, c.Has(dlg::kMultiLine) ? kMultiLineHeight : kLineHeight};
    case ControlKind::kComboBox: return {kFieldWidth, kLineHeight};
    case ControlKind::kListBox: return {kFieldWidth, kListHeight};
    case ControlKind::kListView:
    case ControlKind::kTree: return {kWideFieldWidth, kTreeHeight};
    case ControlKind::kSlider: return {kFieldWidth, kSliderHeight};
    case ControlKind::kRichEdit: return {kWideFieldWidth, kRichHeight};
    case ControlKind::kCustom: return {kFieldWidth, kCustomHeight};
    case ControlKind::kFrame:
    case ControlKind::kGroupBox: return {kFrameSize, kFrameSize};
    case ControlKind::kUpDown: return {kSpinWidth, kLineHeight};
    default: return {0, 0};
    }
}

} // namespace

namespace roles {

bool Fills(const ControlSpec& c)
{
    switch (c.kind) {
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
    case ControlKind::kFrame:
    case ControlKind::kUpDown: return false;
    default: return true;
    }
}

bool NamesField(const ControlSpec& c)
{
    return c.kind == ControlKind::kStatic && !c.Has(dlg::kBorder) && !c.Has(dlg::kSunken) && !c.Has(dlg::kEtched) &&
        !c.Has(dlg::kHelpLine) && !c.Has(dlg::kIcon) && (*c.text || !c.lines.empty());
}

bool Tall(const ControlSpec& c)
{
    switch (c.kind) {
    case ControlKind::kEdit: return c.Has(dlg::kMultiLine);
    case ControlKind::kListBox:
    case ControlKind::kListView:
    case ControlKind::kTree:
    case ControlKind::kRichEdit: return true;
    default: return false;
    }
}

bool Grows(const ControlSpec& c)
{
    return c.height == dlg::kAuto && Tall(c);
}

bool IsField(const ControlSpec& c)
{
    switch (c.kind) {
    case ControlKind::kEdit:
    case ControlKind::kComboBox:
    case ControlKind::kListBox:
    case ControlKind::kListView:
    case ControlKind::kTree:
    case ControlKind::kSlider:
    case ControlKind::kRichEdit:
    case ControlKind::kCustom: return true;
    default: return false;
    }
}

bool AlignsWithFields(const ControlSpec& c)
{
    return c.kind == ControlKind::kButton || c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadio;
}

bool TakesLabel(const ControlSpec& c)
{
    return c.text && *c.text && (IsField(c) || c.kind == ControlKind::kFrame);
}

bool IsMark(const ControlSpec& c)
{
    return c.kind == ControlKind::kGroupEnd || c.kind == ControlKind::kColumnBreak;
}

} // namespace roles

bool IsNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^([-+]?[0-9]*\.?[0-9]+|0[xX][0-9a-fA-F]+)$)"));
    return number.match(text).hasMatch();
}

QString WidestOtherForm(const QString& shown)
{
    const bool hex = shown.size() > 2 && IsNumberText(shown) && shown[1].toLower() == QLatin1Char('x');
    if (!hex) {
        return QString();
    }
    const int bits = std::min(int(shown.size() - 2) * 4, 64);
    return QString::number(bits >= 64 ? std::numeric_limits<long long>::min() : -(1LL << (bits - 1)));
}

QString ShownControlText(const char* text)
{
    QString in = QString::fromUtf8(text);
    QString out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&') && i + 1 < in.size()) {
            ++i;
        }
        out += in[i];
    }
    return out;
}

QSize DialogMeasures::NaturalSize(const ControlSpec& c, const LayoutFont& font)
{
    const DialogUnits& u = font.units;
    QSize size = u.ToPixels(KindSize(c));
    if (c.kind == ControlKind::kButton) {
        int text = u.ToUnitsX(font.measure(ShownControlText(c.text), 0).width());
        size = u.ToPixels(QSize(std::max(kButtonMinWidth, text + kButtonPadding), kLineHeight));
    } else if (c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadio) {
        // On one line where the room allows: its line breaks are where a narrow box ended.
        QSize text = font.measure(ShownControlText(c.text).replace(QLatin1Char('\n'), QLatin1Char(' ')), 0);
        size = u.ToPixels(
            QSize(u.ToUnitsX(text.width()) + kCheckIndicator, std::max(kCheckHeight, u.ToUnitsY(text.height()))));
    } else if (c.kind == ControlKind::kStatic) {
        QSize text = font.measure(ShownControlText(c.text), 0);
        return {c.width != dlg::kAuto ? u.ToPixelsX(c.width) : text.width(),
                c.height != dlg::kAuto ? u.ToPixelsY(c.height) : text.height()};
    }
    if (c.width != dlg::kAuto) {
        size.setWidth(c.Has(dlg::kPixelSize) ? c.width : u.ToPixelsX(c.width));
    }
    if (c.height != dlg::kAuto) {
        size.setHeight(c.Has(dlg::kPixelSize) ? c.height : u.ToPixelsY(c.height));
    }
    // A one-line edit shows one line however tall its template made it.
    if (c.kind == ControlKind::kEdit && !c.Has(dlg::kMultiLine)) {
        size.setHeight(std::min(size.height(), u.ToPixelsY(kLineHeight)));
    }
    return size;
}

DialogMeasures::DialogMeasures(const DialogTemplate& dialog, LayoutFont font, const Content& content)
    : dialog_(dialog)
    , font_(std::move(font))
    , lineHeight_(font_.measure(QStringLiteral("Xg"), 0).height())
    , measures_(dialog.controls.size())
{
    for (size_t k = 0; k < measures_.size(); ++k) {
        const int i = int(k);
        const ControlSpec& c = Spec(i);
        ControlMeasure& m = measures_[k];
        m.natural = NaturalSize(c, font_);
        if (roles::TakesLabel(c)) {
            m.label = TextSize(c.text, 0);
        }
        const bool oneLineEdit = c.kind == ControlKind::kEdit && !c.Has(dlg::kMultiLine);
        QString widest = oneLineEdit && content && c.id != kNoControlId ? content(c.id) : QString();
        if (oneLineEdit && widest.isEmpty()) {
            widest = WidestLine(c.lines, font_).first; // no binding fills it: the values the program shows
        }
        MeasureContent(i, widest);
    }
}

// The widest value of a one-line edit, a drop-down's widest line (a picker filled at run time
// 24 figures, a name of 24 characters whole), a multi-line edit's 30 characters; the least width follows from it.
void DialogMeasures::MeasureContent(int i, const QString& widest)
{
    const ControlSpec& c = Spec(i);
    ControlMeasure& m = measures_[size_t(i)];
    const DialogUnits& u = font_.units;
    m.least = u.ToPixelsX(kMinFieldWidth);
    int given = m.natural.width(); // the template's width, where it gives one
    if (c.kind == ControlKind::kComboBox) {
        const int text = c.lines.empty() ? font_.measure(QString(kPickerChars, QLatin1Char('0')), 0).width()
                                         : WidestLine(c.lines, font_).second;
        m.least = text + font_.comboExtra;
        m.lineWidth = m.least;
        m.content = c.lines.empty() ? 0 : m.least;
        if (c.width == dlg::kAuto) {
            m.natural.setWidth(std::max(m.natural.width(), u.ToPixelsX(u.ToUnitsX(m.least) + 1)));
        }
    } else if (c.kind == ControlKind::kEdit && c.Has(dlg::kMultiLine)) {
        m.least = u.BaseX() * kMultiLineChars + 2 * kEditFrame + (c.Has(dlg::kVScroll) ? font_.scrollExtent : 0);
        if (c.width == dlg::kAuto) {
            m.natural.setWidth(std::max(m.natural.width(), u.ToPixelsX(u.ToUnitsX(m.least) + 1)));
        }
    } else if (!widest.isEmpty()) {
        // A user may type a number in another form than the one the field shows afterwards.
        const int typed = font_.measure(WidestOtherForm(widest), 0).width();
        m.content = std::max(font_.measure(widest, 0).width(), typed) + font_.editExtra;
        m.number = IsNumberText(widest);
        // A number shows whole or reads as another; a long text may scroll.
        m.least = m.number ? m.content : std::min(m.least, m.content);
        if (c.width == dlg::kAuto) {
            m.natural.setWidth(u.ToPixelsX(u.ToUnitsX(m.content) + 1));
        } else if (!c.HasPosition()) {
            // A size too small for it grows: a number, or a text at its limit, which may still
            // scroll in the template's width.
            m.natural.setWidth(std::max(m.natural.width(), m.content));
            given = m.number ? m.natural.width() : given;
        }
    }
    if (c.width != dlg::kAuto || !roles::Fills(c)) {
        m.least = std::min(m.natural.width(), given);
    }
    // A picture area is drawn at the picture's own size: at a larger font it may give back the
    // width its template grew by where a text beside it would be cut.
    if (c.kind == ControlKind::kFrame && !*c.text && c.width != dlg::kAuto && !c.HasPosition()) {
        m.gives = std::max(m.natural.width() - int(std::ceil(m.natural.width() / font_.grown)), 0);
    }
}

QSize DialogMeasures::TextSize(const char* text, int wrapWidth) const
{
    return font_.measure(ShownControlText(text), wrapWidth);
}

QSize DialogMeasures::LabelSize(int i, int width) const
{
    const QSize& line = measures_[size_t(i)].label;
    return line.width() <= width ? line : TextSize(Spec(i).text, std::max(width, 1));
}

int DialogMeasures::StaticTextHeight(int i, int width) const
{
    const ControlSpec& c = Spec(i);
    int h = *c.text ? TextSize(c.text, std::max(width, 1)).height() : 0;
    for (const char* line : c.lines) {
        h = std::max(h, font_.measure(QString::fromUtf8(line), std::max(width, 1)).height());
    }
    return h;
}

int DialogMeasures::StaticTextWidth(int i) const
{
    const ControlSpec& c = Spec(i);
    return std::max(*c.text ? TextSize(c.text, 0).width() : 0, WidestLine(c.lines, font_).second);
}

int DialogMeasures::FieldHeight(int i, int width) const
{
    const ControlSpec& c = Spec(i);
    if (c.height != dlg::kAuto && c.kind != ControlKind::kEdit) {
        return c.Has(dlg::kPixelSize) ? c.height : font_.units.ToPixelsY(c.height);
    }
    if ((c.kind == ControlKind::kCheckBox || c.kind == ControlKind::kRadio) && c.height == dlg::kAuto &&
        width < measures_[size_t(i)].natural.width()) {
        // Narrower than its text on one line: broken where its template breaks it.
        const int text = TextSize(c.text, 0).height();
        return std::max(measures_[size_t(i)].natural.height(), font_.units.ToPixelsY(font_.units.ToUnitsY(text)));
    }
    if (c.kind == ControlKind::kStatic) {
        // A framed static that the program fills later still needs a line inside its frame.
        bool framed = c.Has(dlg::kBorder) || c.Has(dlg::kSunken) || c.Has(dlg::kEtched) || c.Has(dlg::kGreyFrame);
        if (!framed) {
            return TextSize(c.text, std::max(width, 1)).height();
        }
        const char* text = c.text[0] != '\0' ? c.text : "X";
        return TextSize(text, std::max(width, 1)).height() + kFramePixels;
    }
    return measures_[size_t(i)].natural.height();
}

int DialogMeasures::AttachedWidth(int i) const
{
    const ControlSpec& c = Spec(i);
    const int width = measures_[size_t(i)].natural.width();
    if (c.kind == ControlKind::kUpDown) {
        return width;
    }
    const int gap = font_.units.ToPixelsX(kLabelGap);
    const int label = roles::TakesLabel(c) ? measures_[size_t(i)].label.width() : 0;
    if (c.Has(dlg::kLabelAbove)) {
        return gap + std::max(width, label);
    }
    return width + gap + (label > 0 ? label + gap : 0);
}

} // namespace platform
