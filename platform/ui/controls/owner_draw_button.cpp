#include "platform/ui/controls/owner_draw_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

OwnerDrawButton::OwnerDrawButton(QWidget* parent) : QAbstractButton(parent)
{
    FocusTracker::Ensure();
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

void OwnerDrawButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    NotifyEvent event;
    event.code = Notification::kDrawItem;
    event.painter = &painter;
    event.rect = rect();
    SendNotification(this, event);
    if (!hasFocus()) {
        return;
    }
    // White under black dashes: seen on any colour the dialog drew.
    const QRect frame = rect().adjusted(2, 2, -3, -3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void OwnerDrawButton::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace platform
