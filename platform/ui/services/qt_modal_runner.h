/*
 * Declares the modal runner that blocks until the dialog is finished.
 */
#pragma once
#include "platform/ui/services/modal_runner.h"

namespace platform {

// QDialog::exec.
class QtModalRunner : public ModalRunner {
public:
    int Run(QDialog& dialog) override;
};

} // namespace platform
