/*
 * Reports a left press on a label made to notify; other presses go to QLabel.
 */
#include "platform/ui/static_text.h"

#include <QMouseEvent>

#include "platform/ui/notification_sink.h"

namespace platform {

StaticText::StaticText(const QString& text, bool notify, QWidget* parent) : QLabel(text, parent), notify_(notify)
{
    // Keeps text such as "<b>" from being read as markup.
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

} // namespace platform
