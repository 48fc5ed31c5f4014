#include "platform/ui/layout/focus_scroll_area.h"

#include <QApplication>
#include <QFocusEvent>

#include "platform/ui/layout/scroll_to_show.h"

namespace platform {

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent)
{
    // The focus comes into any control of the widget, made now or later.
    qApp->installEventFilter(this);
}

bool FocusScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && widget() && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        auto* focused = static_cast<QWidget*>(watched);
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::NoFocusReason && widget()->isAncestorOf(focused)) {
            ScrollToShow(*focused);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool FocusScrollArea::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

} // namespace platform
