/*
 * Runs a dialog through QDialog::exec and hands back its result code.
 */
#include "platform/ui/services/qt_modal_runner.h"

#include <QDialog>

namespace platform {

int QtModalRunner::Run(QDialog& dialog)
{
    return dialog.exec();
}

} // namespace platform
