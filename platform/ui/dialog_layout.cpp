#include "platform/ui/dialog_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/ui/dialog_result.h"

namespace platform {

namespace {

// Spacing and the kinds' own sizes, in dialog units.
constexpr int kMargin = 7;
constexpr int kRowGap = 4;
constexpr int kLabelGap = 4;
constexpr int kColumnGap = 12;
constexpr int kGroupSide = 6;
constexpr int kGroupTop = 3; // below the title line
constexpr int kGroupBottom = 6;
constexpr int kLineHeight = 14; // edit, combo, button
constexpr int kCheckHeight = 10;
constexpr int kSliderHeight = 15;
constexpr int kSpinWidth = 11;
constexpr int kButtonMinWidth = 50;
constexpr int kButtonPadding = 10;
constexpr int kCheckIndicator = 14;
constexpr int kFieldWidth = 90;
constexpr int kMinFieldWidth = 40; // what a label column leaves its fields at the least
constexpr int kWideFieldWidth = 120;
constexpr int kMultiLineHeight = 40;
constexpr int kListHeight = 64;
constexpr int kFramePixels = 6; // a framed static's border and inner margin, both sides
constexpr int kTreeHeight = 96;
constexpr int kRichHeight = 48;
constexpr int kCustomHeight = 40;
constexpr int kFrameSize = 20;
constexpr int kMaxColumns = 3;
constexpr int kAutoMinWidth = 150;
constexpr int kAutoMaxWidth = 400;
constexpr int kComboExtra = 16;  // frame and arrow where no style says, dialog units
constexpr int kScrollExtent = 9; // likewise a scroll bar
constexpr int kPickerChars = 24;
constexpr int kMultiLineChars = 30;
constexpr int kMultiLineLines = 3;
constexpr int kEditFrame = 2;   // pixels each side
constexpr int kEditMargins = 8; // pixels: the text's margins inside the frame and the cursor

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

// A text of the template's own that may name the control after it.
bool NamesField(const ControlSpec& c)
{
    return c.kind == ControlKind::kStatic && !c.Has(dlg::kBorder) && !c.Has(dlg::kSunken) && !c.Has(dlg::kEtched) &&
        !c.Has(dlg::kHelpLine) && !c.Has(dlg::kIcon) && (*c.text || !c.lines.empty());
}

// A field that shows more the taller it is.
bool Grows(const ControlSpec& c)
{
    if (c.height != dlg::kAuto) {
        return false;
    }
    switch (c.kind) {
    case ControlKind::kEdit: return c.Has(dlg::kMultiLine);
    case ControlKind::kListBox:
    case ControlKind::kListView:
    case ControlKind::kTree:
    case ControlKind::kRichEdit: return true;
    default: return false;
    }
}

// What holds a value, and so takes a label.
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
            if (widened[k]) {
                left -= need[k];
            } else {
                ++shared;
            }
        }
        for (size_t k = 0; k < columns; ++k) {
            if (widened[k]) {
                widths[k] = need[k];
            } else {
                widths[k] = shared > 0 ? left / shared : 0;
                if (need[k] > widths[k]) {
                    widened[k] = true;
                    changed = true;
                }
            }
        }
    }
    return widths;
}

QRect PushPast(const std::vector<QRect>& obstacles, QRect r, int gap)
{
    bool moved = true;
    while (moved) {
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

} // namespace

struct DialogLayout::Row {
    int field = -1;
    bool labelled = false;
    std::vector<int> attached;
};

struct DialogLayout::Block {
    enum Kind { kRow, kGroup, kBreak } kind = kRow;
    int group = -1;
    std::vector<Row> rows;
};

struct DialogLayout::Context {
    std::span<const ControlSpec> c;
    int lineHeight = 0;          // one line of text
    std::vector<Row> loose;      // the rows outside group boxes, which share one label column
    mutable int looseWidth = -1; // the column width looseLabels was measured for
    mutable int looseLabels = 0;
};

DialogLayout::DialogLayout(DialogUnits units, Measure measure)
    : units_(units)
    , measure_(std::move(measure))
    , comboExtra_(units_.ToPixelsX(kComboExtra))
    , scrollExtent_(units_.ToPixelsX(kScrollExtent))
{
}

DialogLayout DialogLayout::ForFont(const QFont& font)
{
    QFontMetrics metrics(font);
    DialogLayout layout(DialogUnits::FromFont(font), [metrics](const QString& text, int wrapWidth) {
        int flags = wrapWidth > 0 ? Qt::TextWordWrap : 0;
        QRect bounds = metrics.boundingRect(QRect(0, 0, wrapWidth > 0 ? wrapWidth : 1 << 20, 1 << 20), flags, text);
        return QSize(bounds.width(), std::max(bounds.height(), metrics.height()));
    });
    // A window laid out in pixels grows with a font larger than the desktop's, as with a larger
    // display scale, so its texts still fit.
    int usual = QFontMetrics(QGuiApplication::font()).height();
    layout.pixelScale_ = usual > 0 ? std::max(1.0, double(metrics.height()) / usual) : 1.0;
    if (QStyle* style = QApplication::style()) {
        QStyleOptionComboBox option;
        layout.comboExtra_ = style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, metrics.height())).width();
        layout.scrollExtent_ = style->pixelMetric(QStyle::PM_ScrollBarExtent);
    }
    return layout;
}

QString DialogLayout::ShownText(const char* text)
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

bool DialogLayout::TakesLabel(const ControlSpec& c)
{
    return c.text && *c.text && (IsField(c) || c.kind == ControlKind::kFrame);
}

QSize DialogLayout::TextSize(const char* text, int wrapWidth) const
{
    return measure_(ShownText(text), wrapWidth);
}

QSize DialogLayout::NaturalSize(const ControlSpec& c) const
{
    int w = 0;
    int h = 0;
    switch (c.kind) {
    case ControlKind::kEdit:
        w = ContentWidth(c) > 0 ? units_.ToUnitsX(ContentWidth(c)) + 1
                                : std::max(kFieldWidth, units_.ToUnitsX(MinFieldWidth(c)) + 1);
        h = c.Has(dlg::kMultiLine) ? kMultiLineHeight : kLineHeight;
        break;
    case ControlKind::kComboBox:
        w = std::max(kFieldWidth, units_.ToUnitsX(MinFieldWidth(c)) + 1);
        h = kLineHeight;
        break;
    case ControlKind::kListBox:
        w = kFieldWidth;
        h = kListHeight;
        break;
    case ControlKind::kListView:
    case ControlKind::kTree:
        w = kWideFieldWidth;
        h = kTreeHeight;
        break;
    case ControlKind::kSlider:
        w = kFieldWidth;
        h = kSliderHeight;
        break;
    case ControlKind::kRichEdit:
        w = kWideFieldWidth;
        h = kRichHeight;
        break;
    case ControlKind::kCustom:
        w = kFieldWidth;
        h = kCustomHeight;
        break;
    case ControlKind::kFrame:
    case ControlKind::kGroupBox:
        w = kFrameSize;
        h = kFrameSize;
        break;
    case ControlKind::kUpDown:
        w = kSpinWidth;
        h = kLineHeight;
        break;
    case ControlKind::kButton: {
        int text = units_.ToUnitsX(TextSize(c.text, 0).width());
        w = std::max(kButtonMinWidth, text + kButtonPadding);
        h = kLineHeight;
        break;
    }
    case ControlKind::kCheckBox:
    case ControlKind::kRadio: {
        QSize text = TextSize(c.text, 0);
        w = units_.ToUnitsX(text.width()) + kCheckIndicator;
        h = std::max(kCheckHeight, units_.ToUnitsY(text.height()));
        break;
    }
    case ControlKind::kStatic: {
        QSize text = TextSize(c.text, 0);
        QSize px(c.width != dlg::kAuto ? units_.ToPixelsX(c.width) : text.width(),
                 c.height != dlg::kAuto ? units_.ToPixelsY(c.height) : text.height());
        return px;
    }
    case ControlKind::kGroupEnd:
    case ControlKind::kColumnBreak: break;
    }
    QSize px = units_.ToPixels(QSize(w, h));
    if (c.width != dlg::kAuto) {
        px.setWidth(c.Has(dlg::kPixelSize) ? c.width : units_.ToPixelsX(c.width));
    }
    if (c.height != dlg::kAuto) {
        px.setHeight(c.Has(dlg::kPixelSize) ? c.height : units_.ToPixelsY(c.height));
    }
    return px;
}

int DialogLayout::FieldHeight(const ControlSpec& c, int width) const
{
    if (c.height != dlg::kAuto) {
        return c.Has(dlg::kPixelSize) ? c.height : units_.ToPixelsY(c.height);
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
    return NaturalSize(c).height();
}

int DialogLayout::StaticTextHeight(const ControlSpec& c, int width) const
{
    int h = *c.text ? TextSize(c.text, std::max(width, 1)).height() : 0;
    for (const char* line : c.lines) {
        h = std::max(h, measure_(QString::fromUtf8(line), std::max(width, 1)).height());
    }
    return h;
}

int DialogLayout::MinFieldWidth(const ControlSpec& c) const
{
    if (c.kind == ControlKind::kComboBox) {
        int text = units_.BaseX() * kPickerChars;
        if (!c.lines.empty()) {
            text = 0;
            for (const char* line : c.lines) {
                text = std::max(text, measure_(QString::fromUtf8(line), 0).width());
            }
        }
        return text + comboExtra_;
    }
    if (c.kind == ControlKind::kEdit && c.Has(dlg::kMultiLine)) {
        return units_.BaseX() * kMultiLineChars + 2 * kEditFrame + (c.Has(dlg::kVScroll) ? scrollExtent_ : 0);
    }
    const int least = units_.ToPixelsX(kMinFieldWidth);
    return ContentWidth(c) > 0 ? std::min(least, ContentWidth(c)) : least;
}

int DialogLayout::ContentWidth(const ControlSpec& c) const
{
    if (c.kind != ControlKind::kEdit || c.Has(dlg::kMultiLine) || !content_ || c.id == kNoControlId) {
        return 0;
    }
    QString widest = content_(c.id);
    if (widest.isEmpty()) {
        return 0;
    }
    // The text, the frame and the edit's inner margins, and room for the cursor.
    return measure_(widest, 0).width() + 2 * kEditFrame + kEditMargins;
}

int DialogLayout::LeastRowWidth(const Context& cx, const Row& row) const
{
    const ControlSpec& c = cx.c[row.field];
    int least = c.width != dlg::kAuto || !Fills(c) ? NaturalSize(c).width() : MinFieldWidth(c);
    for (int a : row.attached) {
        least += AttachedWidth(cx.c[a]);
    }
    return least;
}

int DialogLayout::LeastBlockWidth(const Context& cx, const Block& block) const
{
    int least = 0;
    for (const Row& r : block.rows) {
        least = std::max(least, LeastRowWidth(cx, r));
    }
    return least + (block.kind == Block::kGroup ? 2 * units_.ToPixelsX(kGroupSide) : 0);
}

int DialogLayout::LabelWidth(const Context& cx, const std::vector<Row>& rows, int width) const
{
    const int gap = units_.ToPixelsX(kLabelGap);
    int widest = 0;
    int field = units_.ToPixelsX(kMinFieldWidth);
    for (const Row& r : rows) {
        if (!r.labelled || cx.c[r.field].Has(dlg::kLabelAbove)) {
            continue;
        }
        int label = TextSize(cx.c[r.field].text, 0).width();
        int least = LeastRowWidth(cx, r);
        if (label + gap + least > width) {
            continue; // its label goes over it
        }
        widest = std::max(widest, label);
        field = std::max(field, least);
    }
    // Labels keep to one line while the fields keep their least width.
    int room = width - field - gap;
    const int base = std::max(0, std::min(widest, std::max(room, width / 3)));
    int chosen = base;
    // A row whose field needs much room can squeeze every other label of the column onto more
    // lines; a wider column where that row's label goes over its field is taken when the rows
    // come out lower, or as low with fewer labels broken over lines.
    auto cost = [&](int labelWidth) {
        std::pair<int, int> c(0, 0); // height, labels of more than one line
        for (const Row& r : rows) {
            c.first += RowHeight(cx, r, labelWidth, width);
            bool beside = r.labelled && !LabelGoesAbove(cx, r, labelWidth, width);
            c.second += beside && TextSize(cx.c[r.field].text, labelWidth).height() > cx.lineHeight ? 1 : 0;
        }
        return c;
    };
    std::pair<int, int> lowest(-1, 0);
    for (const Row& r : rows) {
        if (!r.labelled || cx.c[r.field].Has(dlg::kLabelAbove)) {
            continue;
        }
        int label = TextSize(cx.c[r.field].text, 0).width();
        if (label <= base || label + gap + units_.ToPixelsX(kMinFieldWidth) > width) {
            continue;
        }
        if (lowest.first < 0) {
            lowest = cost(base);
        }
        std::pair<int, int> c = cost(label);
        if (c < lowest || (c == lowest && chosen != base && label < chosen)) {
            lowest = c;
            chosen = label;
        }
    }
    return chosen;
}

bool DialogLayout::LabelGoesAbove(const Context& cx, const Row& row, int labelWidth, int width) const
{
    if (!row.labelled) {
        return false;
    }
    const ControlSpec& field = cx.c[row.field];
    if (field.Has(dlg::kLabelAbove)) {
        return true;
    }
    // A word wider than the column cannot wrap; a field pressed below its least width cannot show
    // what it holds.
    if (TextSize(field.text, std::max(labelWidth, 1)).width() > labelWidth) {
        return true;
    }
    return labelWidth + units_.ToPixelsX(kLabelGap) + LeastRowWidth(cx, row) > width;
}

// The field's rectangle and its label's within a row at (x, y); the row's height is the bottom
// of the lowest of them.
void DialogLayout::PlaceRow(const Context& cx, const Row& row, int x, int y, int labelWidth, int width,
                            std::vector<QRect>& rects, std::vector<QRect>& labels) const
{
    const ControlSpec& field = cx.c[row.field];
    const int gap = units_.ToPixelsX(kLabelGap);
    const bool above = LabelGoesAbove(cx, row, labelWidth, width);
    int fieldX = x;
    int fieldY = y;
    if (above) {
        QSize label = TextSize(field.text, width);
        labels[row.field] = QRect(x, y, width, label.height());
        fieldY = y + label.height() + units_.ToPixelsY(2);
    } else if (row.labelled) {
        fieldX = x + labelWidth + gap;
    }
    int attachedWidth = 0;
    for (int a : row.attached) {
        attachedWidth += AttachedWidth(cx.c[a]);
    }
    if (!row.labelled && labelWidth > 0 && AlignsWithFields(field) &&
        labelWidth + gap + NaturalSize(field).width() + attachedWidth <= width) {
        fieldX = x + labelWidth + gap; // in line with the fields where the whole row fits there
    }
    int room = std::max(x + width - fieldX - attachedWidth, 1);
    const int content = ContentWidth(field);
    int fieldWidth = (Fills(field) && field.width == dlg::kAuto) ? (content > 0 ? std::min(room, content) : room)
        : field.width != dlg::kAuto                              ? NaturalSize(field).width()
                                                                 : std::min(NaturalSize(field).width(), room);
    int fieldHeight = FieldHeight(field, fieldWidth);
    if (row.labelled && !above) {
        // The label's middle on the middle of the field's first line; a label of more lines than
        // that line is high moves the field down instead.
        QSize label = TextSize(field.text, labelWidth);
        int line = std::min(fieldHeight, units_.ToPixelsY(kLineHeight));
        fieldY += std::max(0, (label.height() - line + 1) / 2);
        labels[row.field] = QRect(x, fieldY + (line - label.height()) / 2, labelWidth, label.height());
    }
    rects[row.field] = QRect(fieldX, fieldY, fieldWidth, fieldHeight);
    int ax = fieldX + fieldWidth;
    for (int a : row.attached) {
        const ControlSpec& c = cx.c[a];
        bool spin = c.kind == ControlKind::kUpDown;
        ax += spin ? 0 : gap;
        QSize size = NaturalSize(c);
        if (spin && c.height == dlg::kAuto) {
            size.setHeight(fieldHeight);
        }
        // A control beside another keeps its label, in front of it.
        if (!spin && TakesLabel(c)) {
            QSize label = TextSize(c.text, 0);
            int dy = std::max(0, (std::min(size.height(), units_.ToPixelsY(kLineHeight)) - cx.lineHeight) / 2);
            labels[a] = QRect(ax, fieldY + dy, label.width(), label.height());
            ax += label.width() + gap;
        }
        rects[a] = QRect(ax, fieldY, size.width(), size.height());
        ax += size.width();
    }
    // A text with a field beside it names that field: a text of one line goes on its centre line.
    if (NamesField(field) && !row.attached.empty() && IsField(cx.c[row.attached.front()])) {
        QRect& text = rects[row.field];
        int line = std::min(rects[row.attached.front()].height(), units_.ToPixelsY(kLineHeight));
        if (text.height() <= line) {
            text.moveTop(fieldY + (line - text.height()) / 2);
        }
    }
}

int DialogLayout::AttachedWidth(const ControlSpec& c) const
{
    if (c.kind == ControlKind::kUpDown) {
        return NaturalSize(c).width();
    }
    const int gap = units_.ToPixelsX(kLabelGap);
    return NaturalSize(c).width() + gap + (TakesLabel(c) ? TextSize(c.text, 0).width() + gap : 0);
}

int DialogLayout::RowHeight(const Context& cx, const Row& row, int labelWidth, int width) const
{
    std::vector<QRect> rects(cx.c.size());
    std::vector<QRect> labels(cx.c.size());
    PlaceRow(cx, row, 0, 0, labelWidth, width, rects, labels);
    int bottom = rects[row.field].bottom();
    if (row.labelled) {
        bottom = std::max(bottom, labels[row.field].bottom());
    }
    for (int a : row.attached) {
        bottom = std::max(bottom, rects[a].bottom());
        if (!labels[a].isNull()) {
            bottom = std::max(bottom, labels[a].bottom());
        }
    }
    return bottom + 1;
}

int DialogLayout::LabelWidthOf(const Context& cx, const Block& block, int width) const
{
    if (block.kind == Block::kGroup) {
        return LabelWidth(cx, block.rows, width);
    }
    if (cx.looseWidth != width) {
        cx.looseWidth = width;
        cx.looseLabels = LabelWidth(cx, cx.loose, width);
    }
    return cx.looseLabels;
}

int DialogLayout::BlockHeight(const Context& cx, const Block& block, int width) const
{
    const int rowGap = units_.ToPixelsY(kRowGap);
    int inner = block.kind == Block::kGroup ? width - 2 * units_.ToPixelsX(kGroupSide) : width;
    int labelWidth = LabelWidthOf(cx, block, inner);
    int h = 0;
    for (size_t i = 0; i < block.rows.size(); ++i) {
        h += (i ? rowGap : 0) + RowHeight(cx, block.rows[i], labelWidth, inner);
    }
    if (block.kind == Block::kGroup) {
        h += cx.lineHeight + units_.ToPixelsY(kGroupTop) + units_.ToPixelsY(kGroupBottom);
    }
    return h;
}

void DialogLayout::PlaceBlock(const Context& cx, const Block& block, int x, int y, int width, std::vector<QRect>& rects,
                              std::vector<QRect>& labels) const
{
    const int rowGap = units_.ToPixelsY(kRowGap);
    int innerX = x;
    int innerWidth = width;
    if (block.kind == Block::kGroup) {
        rects[block.group] = QRect(x, y, width, BlockHeight(cx, block, width));
        innerX = x + units_.ToPixelsX(kGroupSide);
        innerWidth = width - 2 * units_.ToPixelsX(kGroupSide);
        y += cx.lineHeight + units_.ToPixelsY(kGroupTop);
    }
    int labelWidth = LabelWidthOf(cx, block, innerWidth);
    for (const Row& row : block.rows) {
        PlaceRow(cx, row, innerX, y, labelWidth, innerWidth, rects, labels);
        y += RowHeight(cx, row, labelWidth, innerWidth) + rowGap;
    }
}

DialogLayoutResult DialogLayout::LayPixels(const DialogTemplate& dialog) const
{
    auto scaled = [this](int pixels) { return int(std::lround(pixels * pixelScale_)); };
    DialogLayoutResult result;
    result.size = QSize(scaled(dialog.width), scaled(dialog.height));
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlSpec& c = dialog.controls[i];
        if (c.kind == ControlKind::kGroupEnd || c.kind == ControlKind::kColumnBreak) {
            continue;
        }
        QSize natural = NaturalSize(c);
        int x = c.x != dlg::kAuto ? c.x : 0;
        int y = c.y != dlg::kAuto ? c.y : 0;
        // Both corners are scaled, so adjacent controls stay adjacent.
        int width = c.width != dlg::kAuto ? scaled(x + c.width) - scaled(x) : natural.width();
        int height = c.height != dlg::kAuto ? scaled(y + c.height) - scaled(y) : natural.height();
        result.controls.push_back({int(i), -1, QRect(scaled(x), scaled(y), width, height)});
    }
    return result;
}

// One run of Lay over a template: the controls sorted into flowing blocks, fixed rectangles and
// the button bar, and the rectangles each step places.
struct DialogLayout::Pass {
    // Where each block goes when the blocks are spread over columns.
    struct Placement {
        int columns = 1;
        int width = 0;
        std::vector<QPoint> at;
        std::vector<int> widths; // each block's column width
        std::vector<int> column; // and its column
    };

    Pass(const DialogLayout& owner, const DialogTemplate& laid);

    void SortControls();
    void PlaceFixed();
    void SeatFixedLabels();
    void SizeBar();
    void ChooseFlowArea();
    Placement SpreadBlocks();
    void PlaceBlocks(const Placement& placement);
    void GiveRoom(const Placement& placement);
    void GrowToHold();
    void SizeToContent();
    void PlaceBar();
    DialogLayoutResult Result() const;

    Row* LastRow(Block* group);
    // Whether a fixed control's label at `label` stays clear of the other controls.
    bool LabelClear(const QRect& label, int own) const;
    int AutoFlowWidth();
    int FixedFlowWidth();
    // The room the button bar takes across the foot.
    int BarFoot() const { return !bar.empty() && !barRight ? barHeight + 2 * rowGap : 0; }
    // The bottom of the lowest control or label placed so far.
    int PlacedBottom(int from) const;
    const std::vector<int>& HeightsFor(int columns, int colWidth);
    int HeightAt(size_t b, int width);
    // Flows the blocks into `columns` columns, each ending before `limit` below the area's top;
    // with `overflow` the last column (or every column the template breaks itself) takes the rest.
    bool Flow(int columns, int limit, bool overflow, Placement* out);
    // The fewest rows of height that hold the blocks in `columns` columns.
    bool Balance(int columns, Placement* out);
    void WidenNarrowColumns(Placement& placement);

    const DialogLayout& layout;
    const DialogUnits& units;
    const DialogTemplate& dialog;
    Context cx;
    const size_t n;
    const bool child;
    const bool barRight;
    const bool autoWidth;
    const bool autoHeight;
    const int margin;
    const int marginY;
    const int rowGap;
    const int columnGap;
    const int barHeight;

    std::vector<Block> blocks;
    std::vector<int> fixed;
    std::vector<int> bar;
    bool explicitBreaks = false;
    std::vector<QRect> rects;
    std::vector<QRect> labels;
    std::vector<QRect> obstacles; // what the flowing blocks pass by
    int barWidth = 0;
    QSize client;
    int flowWidth = 0;
    // An auto-sized dialog that breaks its own columns makes each as wide as its widest row.
    std::vector<int> columnWidths;
    QRect area;
    // Block heights depend on the column width only, so each count of columns measures once.
    std::vector<std::vector<int>> heights;
    // Columns of their own widths: each block is measured at the width of the column it tries.
    std::map<std::pair<size_t, int>, int> ownHeights;
};

DialogLayout::Pass::Pass(const DialogLayout& owner, const DialogTemplate& laid)
    : layout(owner)
    , units(owner.units_)
    , dialog(laid)
    , n(laid.controls.size())
    , child((laid.style & dlg::kChild) != 0)
    , barRight((laid.style & dlg::kButtonsRight) != 0)
    , autoWidth(laid.width <= 0)
    , autoHeight(laid.height <= 0)
    , margin(units.ToPixelsX(kMargin))
    , marginY(units.ToPixelsY(kMargin))
    , rowGap(units.ToPixelsY(kRowGap))
    , columnGap(units.ToPixelsX(kColumnGap))
    , barHeight(units.ToPixelsY(kLineHeight))
    , rects(n)
    , labels(n)
    , heights(kMaxColumns + 1)
{
    cx.c = laid.controls;
    cx.lineHeight = owner.measure_(QStringLiteral("Xg"), 0).height();
}

DialogLayout::Row* DialogLayout::Pass::LastRow(Block* group)
{
    if (group) {
        return group->rows.empty() ? nullptr : &group->rows.back();
    }
    return !blocks.empty() && blocks.back().kind == Block::kRow ? &blocks.back().rows.back() : nullptr;
}

// Sort the controls into flowing blocks, fixed rectangles and the button bar.
void DialogLayout::Pass::SortControls()
{
    Block* group = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const ControlSpec& c = cx.c[i];
        if (c.kind == ControlKind::kColumnBreak) {
            group = nullptr;
            explicitBreaks = true;
            blocks.push_back({Block::kBreak, -1, {}});
            continue;
        }
        if (c.kind == ControlKind::kGroupEnd) {
            group = nullptr;
            continue;
        }
        if (c.HasPosition()) {
            fixed.push_back(int(i));
            continue;
        }
        if (c.kind == ControlKind::kGroupBox) {
            blocks.push_back({Block::kGroup, int(i), {}});
            group = &blocks.back();
            continue;
        }
        if (c.kind == ControlKind::kButton &&
            (c.Has(dlg::kInBar) || (!child && (c.id == kIdOk || c.id == kIdCancel)))) {
            bar.push_back(int(i));
            continue;
        }
        Row* previous = LastRow(group);
        if (previous && (c.kind == ControlKind::kUpDown || c.Has(dlg::kSameRow))) {
            previous->attached.push_back(int(i));
            continue;
        }
        Row row{int(i), TakesLabel(c), {}};
        if (group) {
            group->rows.push_back(row);
        } else {
            blocks.push_back({Block::kRow, -1, {row}});
        }
    }
    for (const Block& b : blocks) {
        if (b.kind == Block::kRow) {
            cx.loose.push_back(b.rows.front());
        }
    }
}

bool DialogLayout::Pass::LabelClear(const QRect& label, int own) const
{
    for (int k : fixed) {
        bool group = cx.c[k].kind == ControlKind::kGroupBox;
        if (k != own && label.intersects(rects[k]) && !(group && rects[k].contains(label))) {
            return false;
        }
    }
    return std::none_of(labels.begin(), labels.end(), [&](const QRect& l) { return label.intersects(l); });
}

// Fixed rectangles, and the labels of those that take one: at the left of the control where it
// stays in the window clear of the other controls, else over it.
void DialogLayout::Pass::PlaceFixed()
{
    for (int i : fixed) {
        const ControlSpec& c = cx.c[i];
        QSize natural = layout.NaturalSize(c);
        QRect r = units.ToPixels(QRect(c.x, c.y, 0, 0));
        r.setSize(QSize(c.width != dlg::kAuto ? units.ToPixelsX(c.x + c.width) - r.x() : natural.width(),
                        c.height != dlg::kAuto ? units.ToPixelsY(c.y + c.height) - r.y() : natural.height()));
        rects[i] = r;
        obstacles.push_back(r);
    }
    for (int i : fixed) {
        const ControlSpec& c = cx.c[i];
        if (!TakesLabel(c)) {
            continue;
        }
        const QRect& r = rects[i];
        QSize label = layout.TextSize(c.text, 0);
        int dy = std::max(0, (std::min(r.height(), units.ToPixelsY(kLineHeight)) - cx.lineHeight) / 2);
        QRect left(r.x() - units.ToPixelsX(kLabelGap) - label.width(), r.y() + dy, label.width(), label.height());
        labels[i] = left.x() >= margin && LabelClear(left, i)
            ? left
            : QRect(r.x(), std::max(0, r.y() - label.height() - units.ToPixelsY(2)), label.width(), label.height());
        obstacles.push_back(labels[i]);
    }
}

// A text the template puts just before a field names it: beside the field, its middle goes on
// the middle of the field's first line; over the field, its foot just above the field. Either
// way it keeps no more height than its text takes.
void DialogLayout::Pass::SeatFixedLabels()
{
    for (size_t k = 0; k + 1 < fixed.size(); ++k) {
        const int i = fixed[k];
        const int f = fixed[k + 1];
        if (f != i + 1 || !NamesField(cx.c[i]) || !IsField(cx.c[f])) {
            continue;
        }
        QRect& label = rects[i];
        const QRect& field = rects[f];
        const int h = layout.StaticTextHeight(cx.c[i], label.width());
        const int line = std::min(field.height(), units.ToPixelsY(kLineHeight));
        const bool beside =
            field.left() > label.right() && field.top() <= label.bottom() && field.bottom() >= label.top();
        const bool over = field.top() >= label.top() + h && field.top() - label.bottom() <= line &&
            field.left() <= label.right() && field.right() >= label.left();
        if (beside) {
            label = QRect(label.x(), field.y() + (line - h) / 2, label.width(), h);
        } else if (over) {
            label = QRect(label.x(), std::max(label.y(), field.y() - h - units.ToPixelsY(2)), label.width(), h);
        }
    }
}

// The bar's buttons all take the width of the widest.
void DialogLayout::Pass::SizeBar()
{
    for (int i : bar) {
        barWidth = std::max(barWidth, layout.NaturalSize(cx.c[i]).width());
    }
}

// An automatic width: the widest row at its natural width, within bounds, or the template's own
// columns each as wide as its widest row.
int DialogLayout::Pass::AutoFlowWidth()
{
    int widest = 0;
    std::vector<int> widestIn(1, 0);
    for (const Block& b : blocks) {
        if (b.kind == Block::kBreak) {
            widestIn.push_back(0);
        }
        for (const Row& r : b.rows) {
            int w = (r.labelled ? layout.TextSize(cx.c[r.field].text, 0).width() + units.ToPixelsX(kLabelGap) : 0) +
                layout.NaturalSize(cx.c[r.field]).width();
            for (int a : r.attached) {
                w += layout.AttachedWidth(cx.c[a]);
            }
            if (b.kind == Block::kGroup) {
                w += 2 * units.ToPixelsX(kGroupSide);
            }
            widest = std::max(widest, w);
            widestIn.back() = std::max(widestIn.back(), w);
        }
    }
    int width = std::clamp(widest, units.ToPixelsX(kAutoMinWidth), units.ToPixelsX(kAutoMaxWidth));
    if (explicitBreaks) {
        width = 0;
        for (int w : widestIn) {
            columnWidths.push_back(std::max(w, 1));
            width += columnWidths.back();
        }
        width += int(columnWidths.size() - 1) * columnGap;
        width = std::max(width, units.ToPixelsX(kAutoMinWidth));
    }
    if (bar.size() > 0 && !barRight) {
        int barRow = int(bar.size()) * barWidth + int(bar.size() - 1) * units.ToPixelsX(kLabelGap);
        width = std::max(width, barRow);
    }
    return width;
}

// The template's width, less the margins and a bar down the right side; the template's own
// columns share it, each at least as wide as its widest field at its least width needs.
int DialogLayout::Pass::FixedFlowWidth()
{
    int width = client.width() - 2 * margin - (!bar.empty() && barRight ? barWidth + columnGap : 0);
    if (explicitBreaks) {
        std::vector<int> need(1, 0);
        for (const Block& b : blocks) {
            if (b.kind == Block::kBreak) {
                need.push_back(0);
            }
            need.back() = std::max(need.back(), layout.LeastBlockWidth(cx, b));
        }
        columnWidths = ShareColumns(need, width - int(need.size() - 1) * columnGap);
    }
    return width;
}

// The area the blocks flow in: inside the margins, above a bar across the foot.
void DialogLayout::Pass::ChooseFlowArea()
{
    client = QSize(autoWidth ? 0 : units.ToPixelsX(dialog.width), autoHeight ? 0 : units.ToPixelsY(dialog.height));
    flowWidth = autoWidth ? AutoFlowWidth() : FixedFlowWidth();
    int flowBottom = autoHeight ? (1 << 24) : client.height() - marginY - BarFoot();
    area = QRect(margin, marginY, std::max(flowWidth, 1), std::max(flowBottom - marginY, 1));
}

const std::vector<int>& DialogLayout::Pass::HeightsFor(int columns, int colWidth)
{
    std::vector<int>& h = heights[std::min(columns, kMaxColumns)];
    if (h.empty() || columns > kMaxColumns) {
        h.clear();
        for (const Block& b : blocks) {
            h.push_back(b.kind == Block::kBreak ? 0 : layout.BlockHeight(cx, b, colWidth));
        }
    }
    return h;
}

int DialogLayout::Pass::HeightAt(size_t b, int width)
{
    auto [it, added] = ownHeights.try_emplace({b, width}, 0);
    if (added) {
        it->second = layout.BlockHeight(cx, blocks[b], width);
    }
    return it->second;
}

bool DialogLayout::Pass::Flow(int columns, int limit, bool overflow, Placement* out)
{
    const int colWidth = (area.width() - (columns - 1) * columnGap) / columns;
    const bool own = !columnWidths.empty() && int(columnWidths.size()) == columns;
    const std::vector<int>& blockHeights = HeightsFor(columns, colWidth);
    auto columnLeft = [&](int col) {
        int x = area.left() + col * columnGap;
        for (int c = 0; c < col; ++c) {
            x += own ? columnWidths[size_t(c)] : colWidth;
        }
        return x;
    };
    out->columns = columns;
    out->width = colWidth;
    out->at.assign(blocks.size(), QPoint());
    out->widths.assign(blocks.size(), colWidth);
    out->column.assign(blocks.size(), 0);
    int col = 0;
    int y = area.top();
    int inColumn = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].kind == Block::kBreak) {
            if (col + 1 >= columns && !overflow) {
                return false;
            }
            col = std::min(col + 1, columns - 1);
            y = area.top();
            inColumn = 0;
            continue;
        }
        for (;;) {
            const int width = own ? columnWidths[size_t(col)] : colWidth;
            const int h = own ? HeightAt(b, width) : blockHeights[b];
            QRect r = PushPast(obstacles, QRect(columnLeft(col), y, width, h), rowGap);
            bool last = col == columns - 1;
            // Columns the template breaks itself end only at its breaks.
            if (r.bottom() < area.top() + limit || inColumn == 0 || (overflow && (last || explicitBreaks))) {
                out->at[b] = r.topLeft();
                out->widths[b] = width;
                out->column[b] = col;
                y = r.bottom() + 1 + rowGap;
                ++inColumn;
                break;
            }
            if (last) {
                return false;
            }
            ++col;
            y = area.top();
            inColumn = 0;
        }
    }
    return true;
}

bool DialogLayout::Pass::Balance(int columns, Placement* out)
{
    Placement trial;
    if (!Flow(columns, area.height(), false, &trial)) {
        return false;
    }
    int lo = 1;
    int hi = area.height();
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (Flow(columns, mid, false, &trial)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    Flow(columns, lo, false, out);
    return true;
}

// A column narrower than a field of it at its least width widens, and the others share what is
// left, while the blocks still fit.
void DialogLayout::Pass::WidenNarrowColumns(Placement& placement)
{
    std::vector<int> need(size_t(placement.columns), 0);
    for (int round = 0; placement.columns > 1 && round < 3; ++round) {
        bool narrow = false;
        for (size_t b = 0; b < blocks.size(); ++b) {
            int& least = need[size_t(placement.column[b])];
            least = std::max(least, layout.LeastBlockWidth(cx, blocks[b]));
            narrow = narrow || least > placement.widths[b];
        }
        if (!narrow) {
            break;
        }
        columnWidths = ShareColumns(need, area.width() - (placement.columns - 1) * columnGap);
        Placement widened;
        if (!Balance(placement.columns, &widened)) {
            break;
        }
        placement = widened;
    }
}

// Spread the blocks over columns: the template's own, or the fewest that fit, balanced.
DialogLayout::Pass::Placement DialogLayout::Pass::SpreadBlocks()
{
    Placement placement;
    if (autoHeight || explicitBreaks) {
        int columns = 1;
        for (const Block& b : blocks) {
            columns += b.kind == Block::kBreak ? 1 : 0;
        }
        Flow(columns, area.height(), true, &placement);
        return placement;
    }
    bool placed = false;
    for (int columns = 1; columns <= kMaxColumns && !placed; ++columns) {
        placed = Balance(columns, &placement);
    }
    if (!placed) {
        Flow(kMaxColumns, area.height(), true, &placement);
    } else {
        WidenNarrowColumns(placement);
    }
    columnWidths.clear();
    return placement;
}

void DialogLayout::Pass::PlaceBlocks(const Placement& placement)
{
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b].kind != Block::kBreak) {
            layout.PlaceBlock(cx, blocks[b], placement.at[b].x(), placement.at[b].y(), placement.widths[b], rects,
                              labels);
        }
    }
}

// A page of fixed height whose rows leave room at the foot of a column gives it to the fields
// there that show more the taller they are (multi-line edits, lists, trees), in equal shares.
void DialogLayout::Pass::GiveRoom(const Placement& placement)
{
    if (autoHeight) {
        return;
    }
    for (int col = 0; col < placement.columns; ++col) {
        std::vector<int> members; // the column's controls, in order
        std::vector<int> growing;
        for (size_t b = 0; b < blocks.size(); ++b) {
            if (blocks[b].kind == Block::kBreak || placement.column[b] != col) {
                continue;
            }
            if (blocks[b].kind == Block::kGroup) {
                members.push_back(blocks[b].group);
            }
            for (const Row& r : blocks[b].rows) {
                members.push_back(r.field);
                members.insert(members.end(), r.attached.begin(), r.attached.end());
                if (Grows(cx.c[r.field])) {
                    growing.push_back(r.field);
                }
            }
        }
        if (growing.empty()) {
            continue;
        }
        int bottom = 0;
        QRect span;
        for (int i : members) {
            span |= rects[i];
            bottom = std::max({bottom, rects[i].bottom() + 1, labels[i].isNull() ? 0 : labels[i].bottom() + 1});
        }
        int limit = area.bottom() + 1;
        for (const QRect& o : obstacles) {
            if (o.top() >= bottom && o.left() <= span.right() && o.right() >= span.left()) {
                limit = std::min(limit, o.top() - rowGap);
            }
        }
        const int room = limit - bottom;
        if (room <= 0) {
            continue;
        }
        // Top down: each growing field takes its share and moves what lies below it.
        std::sort(growing.begin(), growing.end(), [&](int a, int b) { return rects[a].top() < rects[b].top(); });
        for (size_t k = 0; k < growing.size(); ++k) {
            const int share = room / int(growing.size()) + (k + 1 == growing.size() ? room % int(growing.size()) : 0);
            const int below = rects[growing[k]].bottom();
            for (int i : members) {
                QRect& r = rects[i];
                bool group = cx.c[i].kind == ControlKind::kGroupBox;
                if (r.top() > below) {
                    r.translate(0, share);
                    labels[i].translate(0, labels[i].isNull() ? 0 : share);
                } else if (i == growing[k] || (group && r.bottom() >= below)) {
                    r.setHeight(r.height() + share);
                }
            }
        }
    }
}

int DialogLayout::Pass::PlacedBottom(int from) const
{
    int bottom = from;
    for (size_t i = 0; i < n; ++i) {
        if (!rects[i].isNull()) {
            bottom = std::max(bottom, rects[i].bottom() + 1);
        }
        if (!labels[i].isNull()) {
            bottom = std::max(bottom, labels[i].bottom() + 1);
        }
    }
    return bottom;
}

// A dialog of fixed height whose controls run past its foot grows to hold them: a control below
// the edge could never be reached.
void DialogLayout::Pass::GrowToHold()
{
    if (!autoHeight) {
        client.setHeight(std::max(client.height(), PlacedBottom(0) + marginY + BarFoot()));
    }
}

// An automatic dialog takes the size of what it holds.
void DialogLayout::Pass::SizeToContent()
{
    if (autoWidth) {
        int right = area.left() + flowWidth;
        for (size_t i = 0; i < n; ++i) {
            if (!rects[i].isNull()) {
                right = std::max(right, rects[i].right() + 1);
            }
        }
        client.setWidth(right + margin + (!bar.empty() && barRight ? barWidth + columnGap : 0));
    }
    if (autoHeight) {
        client.setHeight(PlacedBottom(area.top()) + marginY + BarFoot());
        if (barRight) {
            int barBottom = marginY + int(bar.size()) * (barHeight + rowGap);
            client.setHeight(std::max(client.height(), barBottom + marginY));
        }
    }
}

// The bar: OK, Cancel and the like across the foot at the right, or down the right side.
void DialogLayout::Pass::PlaceBar()
{
    for (size_t k = 0; k < bar.size(); ++k) {
        if (barRight) {
            rects[bar[k]] =
                QRect(client.width() - margin - barWidth, marginY + int(k) * (barHeight + rowGap), barWidth, barHeight);
        } else {
            int fromRight = int(bar.size() - 1 - k);
            int x = client.width() - margin - barWidth - fromRight * (barWidth + units.ToPixelsX(kLabelGap));
            rects[bar[k]] = QRect(x, client.height() - marginY - barHeight, barWidth, barHeight);
        }
    }
}

DialogLayoutResult DialogLayout::Pass::Result() const
{
    DialogLayoutResult result;
    result.size = client;
    for (size_t i = 0; i < n; ++i) {
        ControlKind kind = cx.c[i].kind;
        if (kind == ControlKind::kGroupEnd || kind == ControlKind::kColumnBreak) {
            continue;
        }
        if (!labels[i].isNull()) {
            result.controls.push_back({-1, int(i), labels[i]});
        }
        result.controls.push_back({int(i), -1, rects[i]});
    }
    return result;
}

DialogLayoutResult DialogLayout::Lay(const DialogTemplate& dialog) const
{
    if (dialog.style & dlg::kPixels) {
        return LayPixels(dialog);
    }
    Pass pass(*this, dialog);
    pass.SortControls();
    pass.PlaceFixed();
    pass.SeatFixedLabels();
    pass.SizeBar();
    pass.ChooseFlowArea();
    const Pass::Placement placement = pass.SpreadBlocks();
    pass.PlaceBlocks(placement);
    pass.GiveRoom(placement);
    pass.GrowToHold();
    pass.SizeToContent();
    pass.PlaceBar();
    return pass.Result();
}

} // namespace platform
