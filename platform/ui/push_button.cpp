/*
 * A push button that sends kClicked for each click and, with autoDefault off, is not made a
 * dialog's default just by taking the focus.
 */
#include "platform/ui/push_button.h"

#include "platform/ui/focus_tracker.h"
#include "platform/ui/notification_sink.h"

namespace platform {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    FocusTracker::Ensure();
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

} // namespace platform
