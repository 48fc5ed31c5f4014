/*
 * Asks for a folder with Qt's directory dialog, turning the empty string of a cancelled dialog
 * into nullopt.
 */
#include "platform/ui/qt_folder_dialog_service.h"

#include <QFileDialog>

namespace platform {

std::optional<QString> QtFolderDialogService::ChooseFolder(const FolderDialogRequest& request)
{
    QString chosen = QFileDialog::getExistingDirectory(request.owner, request.title, request.folder);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace platform
