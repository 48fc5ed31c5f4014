/*
 * Paints a stored colour and reports kClicked for a left press or a plain Space or Return. Both
 * inputs end in SendNotification, while SetColor and the two focus handlers just ask for a
 * repaint.
 */
#include "platform/ui/controls/color_swatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/reached_by_keys.h"
#include "platform/ui/services/color_ref.h"

namespace platform {

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent)
{
    FocusTracker::Ensure();
    setFocusPolicy(Qt::StrongFocus);
    ReportsOnReturn(*this, Notification::kClicked);
}

void ColorSwatch::SetColor(uint32_t color)
{
    // The top byte is dropped here, so Color() answers 0x0000FF after SetColor(0xFF0000FF).
    color_ = color & 0xFFFFFF;
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect colour = contentsRect().adjusted(1, 1, -1, -1);
    painter.fillRect(colour, ToQColor(color_));
    // As the toolkit's own controls: once a key has moved the focus in the window.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        DrawFocusFrame(painter, colour.adjusted(1, 1, -2, -2));
    }
}

void ColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        SendNotification(this, Notification::kClicked);
        return;
    }
    QFrame::mousePressEvent(event);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Auto-repeat is left out so that a held key reports once. When SendNotification answers false
    // the key falls through to the base, which leaves it for the parent widget.
    if (plain && !event->isAutoRepeat() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        SendNotification(this, Notification::kClicked)) {
        return;
    }
    QFrame::keyPressEvent(event);
}

void ColorSwatch::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    // The focus frame depends on hasFocus(), so gaining and losing the focus both need a repaint.
    update();
}

void ColorSwatch::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

} // namespace platform
