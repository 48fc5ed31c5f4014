#pragma once
// Runs a dialog modally. Every modal run of the programs' own dialogs goes through here, so
// tests can answer a dialog without a real modal loop.

class QDialog;

namespace platform {

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog, waits until it is closed and answers the code it was closed with
    // (the value given to QDialog::done).
    virtual int Run(QDialog& dialog) = 0;
};

} // namespace platform
