#include "platform/ui/services/modal_focus_return.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace platform {

ModalFocusReturn::ModalFocusReturn(QWidget* owner)
{
    // The owner's window gets the activation back, as the system gives it to a dialog's owner;
    // the active window stands in only for a dialog without an owner. Without a window manager
    // a click on the owner's menu leaves another window (a tool window) active.
    window_ = owner ? owner->window() : QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    if (focus && window_ && focus->window() == window_) {
        focus_ = focus;
    } else if (window_) {
        focus_ = window_->focusWidget();
    }
}

ModalFocusReturn::~ModalFocusReturn()
{
    if (!window_ || !window_->isVisible()) {
        return;
    }
    if (QApplication::activeWindow() != window_) {
        window_->activateWindow();
    }
    if (focus_ && focus_->isVisible() && focus_->window() == window_ && focus_->isEnabled()) {
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

int ModalFocusReturn::Exec(QDialog& dialog)
{
    ModalFocusReturn back(dialog.parentWidget());
    return dialog.exec();
}

} // namespace platform
