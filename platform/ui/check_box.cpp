/*
 * Turns the toolkit's clicked signal, which setChecked does not raise, into a kClicked
 * notification sent for the box.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/focus_tracker.h"
#include "platform/ui/notification_sink.h"

namespace platform {

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    FocusTracker::Ensure();
    connect(this, &QAbstractButton::clicked, this, [this] { SendNotification(this, Notification::kClicked); });
}

} // namespace platform
