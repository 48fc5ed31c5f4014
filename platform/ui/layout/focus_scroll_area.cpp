#include "platform/ui/layout/focus_scroll_area.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>

#include "platform/ui/layout/scroll_to_show.h"

namespace platform {

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent)
{
    // The focus comes into any control of the widget, made now or later.
    qApp->installEventFilter(this);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] { PinToFoot(*this); });
        connect(bar, &QScrollBar::rangeChanged, this, [this] { PinToFoot(*this); });
    }
}

bool FocusScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && widget() && watched->isWidgetType()) {
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        auto* focused = static_cast<QWidget*>(watched);
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::NoFocusReason && widget()->isAncestorOf(focused) && !ScrollHeld::Holds(*this)) {
            ScrollToShow(*focused);
        }
    } else if ((type == QEvent::Show || type == QEvent::Resize) && widget() && watched->isWidgetType()) {
        // A page shown or laid out anew, or the view resized: its foot goes to the view's foot.
        auto* w = static_cast<QWidget*>(watched);
        if (w == viewport() || w == widget() || widget()->isAncestorOf(w)) {
            PinToFoot(*this);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

bool FocusScrollArea::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

} // namespace platform
