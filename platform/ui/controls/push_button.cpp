/*
 * The constructor turns Qt's clicked signal into a notification and turns auto-default off, so
 * that focus alone does not make this the dialog's default button.
 */
#include "platform/ui/controls/push_button.h"

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"

namespace platform {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    FocusTracker::Ensure();
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

} // namespace platform
