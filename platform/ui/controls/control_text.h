#pragma once
// The text of any control, as the window text of the programs: an edit's contents, a combo's
// edit field or selected entry, a static's or button's caption.
#include <QString>
#include <Qt>

class QWidget;

namespace platform {

QString ControlText(const QWidget* control);
// Edits report the change as they do for every text the program sets.
void SetControlText(QWidget* control, const QString& text);
// Gives the control the focus and, for an edit or an editable combo, selects all its text.
void FocusAndSelectAll(QWidget* control);
// Gives the focus to the first enabled, shown control of `window` that Tab reaches, as Tab
// would (an edit's text selected). A key other than Tab that moves the focus gives it as a
// shortcut: the control then draws its focus frame as after Tab.
void FocusFirstControl(QWidget* window, Qt::FocusReason reason = Qt::TabFocusReason);
// The typing limit of an edit or editable combo; other controls ignore it.
void SetControlLimit(QWidget* control, int limit);

} // namespace platform
