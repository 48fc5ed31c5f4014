/*
 * Chooses and selects a row for a view that takes the focus, draws the focus frame, and marks
 * controls that act on Return. The mark is a dynamic property that ReportsOnReturn writes and
 * ReturnActs reads back.
 */
#include "platform/ui/controls/reached_by_keys.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QVariant>

#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/layout/control_lookup.h"

namespace platform {

QModelIndex RowReachedByKeys(const QAbstractItemView& view, const QFocusEvent& event)
{
    const QItemSelectionModel* selection = view.selectionModel();
    if (event.reason() == Qt::MouseFocusReason || !selection || selection->hasSelection() || !view.model()) {
        return {};
    }
    const QModelIndex current = view.currentIndex();
    // An empty model gives an invalid index here, which SelectRowReachedByKeys takes as no row.
    return current.isValid() ? current : view.model()->index(0, 0, view.rootIndex());
}

void SelectRowReachedByKeys(QAbstractItemView& view, const QFocusEvent& event)
{
    const Qt::FocusReason reason = event.reason();
    // Stricter than RowReachedByKeys, which refuses only the mouse: focus from a window becoming
    // active passes there but not here.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        return;
    }
    const QModelIndex row = RowReachedByKeys(view, event);
    if (row.isValid()) {
        // A valid row implies a selection model, so it needs no null check.
        view.selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void DrawFocusFrame(QPainter& painter, const QRect& frame)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The same rectangle again: white shows through the gaps between the black dots.
    painter.drawRect(frame);
    painter.restore();
}

namespace {

constexpr const char* kReturnProperty = "kesReturnReports";

} // namespace

void ReportsOnReturn(QWidget& control, Notification code)
{
    control.setProperty(kReturnProperty, int(code));
}

bool ReturnActs(const QWidget& control)
{
    const QVariant code = control.property(kReturnProperty);
    const NotificationSink* sink = NotificationSink::For(&control);
    return code.isValid() && sink && sink->Handles(ControlIdOf(&control), Notification(code.toInt()));
}

} // namespace platform
