#include "platform/ui/controls/reached_by_keys.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>

namespace platform {

QModelIndex RowReachedByKeys(const QAbstractItemView& view, const QFocusEvent& event)
{
    const QItemSelectionModel* selection = view.selectionModel();
    if (event.reason() == Qt::MouseFocusReason || !selection || selection->hasSelection() || !view.model()) {
        return {};
    }
    const QModelIndex current = view.currentIndex();
    return current.isValid() ? current : view.model()->index(0, 0, view.rootIndex());
}

void SelectRowReachedByKeys(QAbstractItemView& view, const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        return;
    }
    const QModelIndex row = RowReachedByKeys(view, event);
    if (row.isValid()) {
        view.selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

} // namespace platform
