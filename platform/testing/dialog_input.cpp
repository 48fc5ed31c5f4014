/*
 * Acts on a dialog from a test: it changes the control, then hands the dialog the matching
 * notification directly.
 */
#include "platform/testing/dialog_input.h"

#include <gtest/gtest.h>

#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/dialog.h"

namespace platform::testing_support {

void Notify(Dialog& dialog, int id, Notification code)
{
    NotifyEvent event;
    event.id = id;
    event.code = code;
    dialog.OnNotify(event);
}

void ChooseLine(Dialog& dialog, int id, const QString& line)
{
    auto* combo = dialog.ItemAs<ComboBox>(id);
    ASSERT_NE(combo, nullptr) << "no combo box " << id;
    const int index = combo->FindStringExact(-1, line);
    ASSERT_GE(index, 0) << qPrintable(line);
    // The selection is set before the notification, so a handler that reads the box finds the new
    // line.
    combo->SetCurSel(index);
    Notify(dialog, id, Notification::kSelChange);
}

} // namespace platform::testing_support
