#pragma once
// What a user's act on a dialog's control sends the dialog, for tests of pages and forms.
#include <QString>

#include "platform/ui/controls/notification.h"

namespace platform {
class Dialog;
}

namespace platform::testing_support {

// The notification the control with that id gives.
void Notify(Dialog& dialog, int id, Notification code);

// Chooses the combo box's line as the user does: the selection and its notification. Fails the
// test when the dialog has no such combo box or the box no such line.
void ChooseLine(Dialog& dialog, int id, const QString& line);

} // namespace platform::testing_support
