#pragma once
// Gives the activation and the focus back, once a modal window has closed, to its owner's window
// and the widget of it that held the focus when it opened. The system does that for a program only where a
// window manager runs; without one the keys would reach no window until the user clicks.
//
//     { ModalFocusReturn back(owner); box.exec(); }   // keys go to the owner's focus again
#include <QPointer>

class QDialog;
class QWidget;

namespace platform {

class ModalFocusReturn {
public:
    // Without an owner, the window active when the modal window opens gets the activation back.
    explicit ModalFocusReturn(QWidget* owner);
    ~ModalFocusReturn();
    ModalFocusReturn(const ModalFocusReturn&) = delete;
    ModalFocusReturn& operator=(const ModalFocusReturn&) = delete;

    // QDialog::exec with the focus given back.
    static int Exec(QDialog& dialog);

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace platform
