#include "platform/ui/controls/check_box.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    FocusTracker::Ensure();
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

bool CheckBox::Wraps() const
{
    const QFontMetrics metrics = fontMetrics();
    if (height() < 2 * metrics.height())
        return false;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect label = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    return metrics.horizontalAdvance(text()) > label.width();
}

void CheckBox::paintEvent(QPaintEvent* event)
{
    if (!Wraps()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect label = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    option.text.clear();
    // The box and the focus frame as the style draws them, then the caption over its lines.
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

bool CheckBox::hitButton(const QPoint& pos) const
{
    // The wrapped caption takes the whole box; a click on any of its lines counts.
    return Wraps() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}

} // namespace platform
