/*
 * Translates toolkit events into virtual hooks, whose defaults pack the details into a NotifyEvent
 * and send it for the control. Paint, mouse, key and size events come in through the event
 * handlers at the end, and scrolling through the callback given to WindowScrollBars. An overridden
 * hook therefore replaces the notification unless it calls the base.
 */
#include "platform/ui/controls/custom_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform {

CustomControl::CustomControl(QWidget* parent)
    : QWidget(parent)
    , scrollBars_(new WindowScrollBars(
          this, [this](Qt::Orientation o, ScrollCode code, int position) { OnScroll(o, code, position); }))
{
    // Takes the focus by Tab and by click; without a focus policy neither would bring the keys
    // here.
    setFocusPolicy(Qt::StrongFocus);
}

QRect CustomControl::ClientRect() const
{
    return scrollBars_->ClientRect();
}

void CustomControl::OnPaint(QPainter& painter, const QRect&)
{
    NotifyEvent event;
    event.code = Notification::kDrawItem;
    // The painter lives in paintEvent's frame, so a handler must not keep the pointer after it
    // returns.
    event.painter = &painter;
    event.rect = ClientRect();
    SendNotification(this, event);
}

void CustomControl::OnMouseDown(Qt::MouseButton button, const QPoint& point)
{
    if (button != Qt::LeftButton && button != Qt::RightButton) {
        return;
    }
    NotifyEvent event;
    event.code = button == Qt::LeftButton ? Notification::kClicked : Notification::kRightClicked;
    event.point = point;
    SendNotification(this, event);
}

void CustomControl::OnDoubleClick(Qt::MouseButton button, const QPoint& point)
{
    if (button != Qt::LeftButton) {
        return;
    }
    NotifyEvent event;
    event.code = Notification::kDoubleClicked;
    event.point = point;
    SendNotification(this, event);
}

bool CustomControl::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    NotifyEvent event;
    event.code = Notification::kKeyDown;
    event.key = key;
    event.modifiers = modifiers;
    // A handler that ran but set refuse makes this false; keyPressEvent then ignores the event and
    // it climbs to the parent.
    return SendNotification(this, event) && !event.refuse;
}

void CustomControl::OnSize(const QRect& client)
{
    NotifyEvent event;
    event.code = Notification::kSize;
    event.rect = client;
    SendNotification(this, event);
}

void CustomControl::OnScroll(Qt::Orientation orientation, ScrollCode code, int position)
{
    NotifyEvent event;
    event.code = Notification::kScroll;
    event.orientation = orientation;
    event.scrollCode = code;
    event.position = position;
    SendNotification(this, event);
}

void CustomControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Keeps whatever a hook draws out of the strips taken by the scroll bars.
    painter.setClipRect(ClientRect());
    OnPaint(painter, event->rect());
}

void CustomControl::mousePressEvent(QMouseEvent* event)
{
    OnMouseDown(event->button(), event->position().toPoint());
}

void CustomControl::mouseReleaseEvent(QMouseEvent* event)
{
    OnMouseUp(event->button(), event->position().toPoint());
}

void CustomControl::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    OnMouseMove(event->position().toPoint());
}

void CustomControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler is not called, since it would pass the second press to mousePressEvent: a
    // left double click gives one kClicked, then kDoubleClicked.
    OnDoubleClick(event->button(), event->position().toPoint());
}

void CustomControl::keyPressEvent(QKeyEvent* event)
{
    if (!OnKeyDown(event->key(), event->modifiers())) {
        event->ignore();
    }
}

void CustomControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bars are laid out first, so that OnSize gets the client area for the new size.
    scrollBars_->Layout();
    OnSize(ClientRect());
}

} // namespace platform
