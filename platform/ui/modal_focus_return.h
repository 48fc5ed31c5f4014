#pragma once
// Gives the activation and the focus back, once a modal window has closed, to the window and
// the widget that held them when it opened. The system does that for a program only where a
// window manager runs; without one the keys would reach no window until the user clicks.
//
//     { ModalFocusReturn back(owner); box.exec(); }   // keys go to the owner's focus again
#include <QPointer>

class QDialog;
class QWidget;

namespace platform {

class ModalFocusReturn {
public:
    // `owner` stands for the active window when no window of the program is active.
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
