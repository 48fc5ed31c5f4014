/*
 * A plain-text label that can report left clicks and can hold an icon, which is drawn anew from
 * the kept QIcon at each resize.
 */
#include "platform/ui/controls/static_text.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/ui/controls/notification_sink.h"

namespace platform {

StaticText::StaticText(const QString& text, bool notify, QWidget* parent) : QLabel(text, parent), notify_(notify)
{
    setTextFormat(Qt::PlainText);
}

void StaticText::mousePressEvent(QMouseEvent* event)
{
    if (notify_ && event->button() == Qt::LeftButton) {
        SendNotification(this, Notification::kClicked);
        return;
    }
    QLabel::mousePressEvent(event);
}

void StaticText::SetIcon(const QIcon& icon)
{
    icon_ = icon;
    setAlignment(Qt::AlignCenter);
    ShowIcon();
}

void StaticText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowIcon();
}

void StaticText::ShowIcon()
{
    if (icon_.isNull()) {
        return;
    }
    // The largest square that fits: a 40 by 24 control gets a 24-pixel icon, and an empty one asks
    // for 1.
    const int side = std::max(std::min(width(), height()), 1);
    setPixmap(icon_.pixmap(QSize(side, side), devicePixelRatio()));
}

} // namespace platform
