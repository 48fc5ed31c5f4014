#pragma once
// Trees and lists the keys reach with nothing selected select their current row (the first,
// when none is current), so that the arrows, and the commands that act on a selection, start
// from a selected row at once. A click selects only the row it hits.
#include <QModelIndex>

#include "platform/ui/controls/notification.h"

class QAbstractItemView;
class QFocusEvent;
class QPainter;
class QRect;
class QWidget;

namespace platform {

// The row to select as the view takes the focus; invalid when a row is selected already, the
// mouse brought the focus or the view has no row.
QModelIndex RowReachedByKeys(const QAbstractItemView& view, const QFocusEvent& event);

// Selects that row in a list that keeps its selection in its selection model, as an arrow key
// would: the view reports the change as it reports the user's. Only a key brings a list its row:
// a list that holds the focus as its window opens or comes back selects nothing by itself, since
// a selection can start work (a sound played, a preview loaded).
void SelectRowReachedByKeys(QAbstractItemView& view, const QFocusEvent& event);

// The focus frame of a control that draws itself: white under black dashes, seen on any colour.
void DrawFocusFrame(QPainter& painter, const QRect& frame);

// A control that acts on Return as on the mouse (a swatch opens its chooser as a click does, a
// tree's node does what a double click does) reports that notification for it. Where a handler
// takes it, Return is the control's: a dialog that keeps Return from its controls lets it
// through to such a one (see ReturnActs), and it never reaches the dialog's default button.
void ReportsOnReturn(QWidget& control, Notification code);
// Whether Return acts on the control: it reports on Return and its sink handles that report.
bool ReturnActs(const QWidget& control);

} // namespace platform
