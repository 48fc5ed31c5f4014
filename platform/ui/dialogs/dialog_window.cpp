#include "platform/ui/dialogs/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/window_scroll_bars.h"

namespace platform {

DialogWindow::DialogWindow(Dialog* dialog, QWidget* parent, Kind kind)
    : QDialog(parent, kind == Kind::kChild ? Qt::Widget : Qt::Dialog)
    , dialog_(dialog)
    , kind_(kind)
    , scrollBars_(new WindowScrollBars(this, [this](Qt::Orientation orientation, ScrollCode code, int position) {
        if (dialog_) {
            dialog_->OnScroll(orientation, code, position);
        }
    }))
{
    // QDialog makes itself a window unless told again.
    if (kind == Kind::kChild) {
        setWindowFlags(Qt::Widget);
    }
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::reject()
{
    if (IsChild()) {
        return;
    }
    if (dialog_) {
        dialog_->OnCancel();
    } else {
        QDialog::reject();
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (dialog_ && dialog_->OnKeyDown(event->key(), event->modifiers())) {
        event->accept();
        return;
    }
    // A child window leaves Enter and Escape to the window it sits in.
    if (IsChild()) {
        QWidget::keyPressEvent(event);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dialog_) {
        dialog_->OnMouseMove(event->position().toPoint());
    }
    QDialog::mouseMoveEvent(event);
}

void DialogWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (dialog_) {
        QPainter painter(this);
        dialog_->OnPaint(painter);
    }
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scrollBars_->Layout();
    if (dialog_) {
        dialog_->OnSize(scrollBars_->ClientRect());
    }
}

bool DialogWindow::event(QEvent* event)
{
    // Sent to the top-level window and passed down to its visible children.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) && dialog_) {
        dialog_->OnActivate(event->type() == QEvent::WindowActivate ? 1 : 0);
    }
    return QDialog::event(event);
}

} // namespace platform
