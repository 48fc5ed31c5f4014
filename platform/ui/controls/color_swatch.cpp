#include "platform/ui/controls/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/services/color_ref.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent)
{
}

void ColorSwatch::SetColor(uint32_t color)
{
    color_ = color & 0xFFFFFF;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect().adjusted(1, 1, -1, -1), ToQColor(color_));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SendNotification(this, Notification::kClicked);
        return;
    }
    QFrame::mousePressEvent(event);
}

} // namespace platform
