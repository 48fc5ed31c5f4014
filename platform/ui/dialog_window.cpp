/*
 * Connects a Qt window to the Dialog behind it: rejection, mouse moves and activation changes go
 * to the dialog when there is one, and QDialog's behaviour remains otherwise.
 */
#include "platform/ui/dialog_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/dialog.h"

namespace platform {

DialogWindow::DialogWindow(Dialog* dialog, QWidget* parent, bool child)
    : QDialog(parent, child ? Qt::Widget : Qt::Dialog)
    , dialog_(dialog)
    , child_(child)
{
    // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would miss
    // the rest.
    setMouseTracking(true);
    setSizeGripEnabled(false);
}

DialogWindow::~DialogWindow() = default;

void DialogWindow::reject()
{
    // QDialog::reject() would hide the window and leave a gap in its parent.
    if (child_) {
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
    // A child window leaves Enter and Escape to the window it sits in.
    if (child_) {
        // QWidget's handler ignores the key, so Qt offers it to the parent.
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

void DialogWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && dialog_) {
        dialog_->OnActivate(isActiveWindow() ? 1 : 0);
    }
    QDialog::changeEvent(event);
}

} // namespace platform
