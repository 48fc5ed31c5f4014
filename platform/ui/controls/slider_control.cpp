/*
 * Turns value changes into scroll notifications, except while quiet_ is set around the program's
 * own setters, and leaves the page-turning keys to the parent.
 */
#include "platform/ui/controls/slider_control.h"

#include <QKeyEvent>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/page_keys.h"

namespace platform {

SliderControl::SliderControl(Qt::Orientation orientation, bool ticks, QWidget* parent) : QSlider(orientation, parent)
{
    FocusTracker::Ensure();
    if (ticks) {
        setTickPosition(orientation == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    }
    connect(this, &QSlider::valueChanged, this, [this](int value) {
        if (!quiet_) {
            NotifyEvent e;
            e.code = Notification::kScroll;
            e.position = value;
            SendNotification(this, e);
        }
    });
}

void SliderControl::SetRange(int lower, int upper)
{
    // Narrowing the range can move the value: 50 in a range cut to 0..10 becomes 10, which would
    // be reported as a scroll.
    quiet_ = true;
    setRange(lower, upper);
    quiet_ = false;
}

void SliderControl::SetPos(int pos)
{
    quiet_ = true;
    setValue(pos);
    quiet_ = false;
}

void SliderControl::keyPressEvent(QKeyEvent* event)
{
    if (IsPageTurnKey(*event)) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    QSlider::keyPressEvent(event);
}

} // namespace platform
