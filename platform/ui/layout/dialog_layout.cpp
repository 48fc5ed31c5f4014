#include "platform/ui/layout/dialog_layout.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "platform/ui/layout/dialog_plan.h"

namespace platform {

namespace {

constexpr int kComboExtra = 16;    // frame and arrow where no style says, dialog units
constexpr int kScrollExtent = 9;   // likewise a scroll bar
constexpr int kEditSideMargin = 2; // QLineEdit's own room between its contents and its text

constexpr qreal kUsualPoints = 9;        // the desktop's usual font, Qt's own default on Linux
constexpr int kUsualDotsPerMeter = 3780; // 96 dpi

// The height of the usual font in the family of `font` at 96 dpi: what a template in pixels
// was drawn for.
int UsualFontHeight(QFont font)
{
    font.setPointSizeF(kUsualPoints);
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(kUsualDotsPerMeter);
    device.setDotsPerMeterY(kUsualDotsPerMeter);
    return QFontMetrics(font, &device).height();
}

} // namespace

DialogLayout::DialogLayout(DialogUnits units, Measure measure)
    : font_{units, std::move(measure), units.ToPixelsX(kComboExtra), units.ToPixelsX(kScrollExtent)}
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
    // A window laid out in pixels grows with a font larger than the one its pixels were drawn
    // for, as with a larger display scale, so its texts still fit: a larger desktop font and a
    // denser screen alike.
    const int usual = UsualFontHeight(font);
    layout.font_.grown = usual > 0 ? std::max(1.0, double(metrics.height()) / usual) : 1.0;
    if (QStyle* style = QApplication::style()) {
        QStyleOptionComboBox option;
        layout.font_.comboExtra =
            style->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, metrics.height())).width();
        layout.font_.scrollExtent = style->pixelMetric(QStyle::PM_ScrollBarExtent);
        layout.font_.editExtra = EditRoom(font);
    }
    return layout;
}

int DialogLayout::EditRoom(const QFont& font)
{
    QStyle* style = QApplication::style();
    QLineEdit edit;
    edit.setFont(font);
    edit.resize(200, 2 * QFontMetrics(font).height());
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    const int cursor = std::max(1, style->pixelMetric(QStyle::PM_TextCursorWidth, &option, &edit));
    return edit.width() - contents.width() + margins.left() + margins.right() + 2 * kEditSideMargin + cursor;
}

DialogLayoutResult DialogLayout::Lay(const DialogTemplate& dialog) const
{
    if (dialog.style & dlg::kPixels) {
        return LayPixels(dialog);
    }
    const DialogMeasures measures(dialog, font_, content_);
    return PlaceControls(DecideLayout(measures), measures);
}

DialogLayoutResult DialogLayout::LayPixels(const DialogTemplate& dialog) const
{
    auto scaled = [this](int pixels) { return int(std::lround(pixels * font_.grown)); };
    DialogLayoutResult result;
    result.size = QSize(scaled(dialog.width), scaled(dialog.height));
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlSpec& c = dialog.controls[i];
        if (roles::IsMark(c)) {
            continue;
        }
        QSize natural = DialogMeasures::NaturalSize(c, font_);
        int x = c.x != dlg::kAuto ? c.x : 0;
        int y = c.y != dlg::kAuto ? c.y : 0;
        // Both corners are scaled, so adjacent controls stay adjacent.
        int width = c.width != dlg::kAuto ? scaled(x + c.width) - scaled(x) : natural.width();
        int height = c.height != dlg::kAuto ? scaled(y + c.height) - scaled(y) : natural.height();
        result.controls.push_back({int(i), -1, QRect(scaled(x), scaled(y), width, height)});
    }
    return result;
}

} // namespace platform
