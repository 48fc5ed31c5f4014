/*
 * Runs a modal directory chooser set up from the request and answers the accepted folder, or
 * nothing when the user backs out.
 */
#include "platform/ui/services/qt_folder_dialog_service.h"

#include <QFileDialog>

#include "platform/ui/services/chooser_history.h"
#include "platform/ui/services/file_type_icon_provider.h"
#include "platform/ui/services/modal_focus_return.h"
#include "platform/ui/services/screen_centring.h"

namespace platform {

std::optional<QString> QtFolderDialogService::ChooseFolder(const FolderDialogRequest& request)
{
    // Qt reads the choosers' history as the chooser is made.
    ChooserHistory::BeforeChooser();
    QFileDialog dialog(request.owner, request.title);
    FileTypeIconProvider::InstallOn(dialog);
    ScreenCentring::WhenOwnerHidden(&dialog, request.owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    // The selection is looked at only after an accepted run, and front() below relies on the list
    // not being empty.
    if (ModalFocusReturn::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    QString chosen = dialog.selectedFiles().front();
    // An empty path counts as no choice, so a caller holding a value has a non-empty one.
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace platform
