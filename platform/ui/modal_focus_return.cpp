/*
 * Notes the active window and its focus in the constructor and hands them back in the destructor,
 * so the object must outlive the modal call.
 */
#include "platform/ui/modal_focus_return.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace platform {

ModalFocusReturn::ModalFocusReturn(QWidget* owner)
{
    window_ = QApplication::activeWindow();
    if (!window_ && owner) {
        window_ = owner->window();
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus && window_ && focus->window() == window_) {
        focus_ = focus;
    } else if (window_) {
        // The focus is in another window or nowhere: take the widget that window_ itself remembers
        // as focused.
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
    // The widget may have been deleted, hidden, disabled or moved to another window meanwhile.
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
