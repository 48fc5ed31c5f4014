#pragma once
// Trees and lists the keys reach with nothing selected select their current row (the first,
// when none is current), so that the arrows, and the commands that act on a selection, start
// from a selected row at once. A click selects only the row it hits.
#include <QModelIndex>

class QAbstractItemView;
class QFocusEvent;

namespace platform {

// The row to select as the view takes the focus; invalid when a row is selected already, the
// mouse brought the focus or the view has no row.
QModelIndex RowReachedByKeys(const QAbstractItemView& view, const QFocusEvent& event);

// Selects that row in a list that keeps its selection in its selection model, as an arrow key
// would: the view reports the change as it reports the user's. Only a key brings a list its row:
// a list that holds the focus as its window opens or comes back selects nothing by itself, since
// a selection can start work (a sound played, a preview loaded).
void SelectRowReachedByKeys(QAbstractItemView& view, const QFocusEvent& event);

} // namespace platform
