#include "platform/ui/services/qt_file_dialog_service.h"

#include <QFileDialog>

#include "platform/ui/services/chooser_history.h"
#include "platform/ui/services/chooser_sizes.h"
#include "platform/ui/services/file_filter.h"
#include "platform/ui/services/file_type_icon_provider.h"
#include "platform/ui/services/modal_focus_return.h"
#include "platform/ui/services/screen_centring.h"

namespace platform {

namespace {

std::optional<QStringList> Run(const FileDialogRequest& request, bool save, bool many = false)
{
    // Qt reads the choosers' history as the chooser is made.
    ChooserHistory::BeforeChooser();
    QFileDialog dialog(request.owner, request.title);
    // Before any folder is listed under the request's name.
    FileTypeIconProvider::InstallOn(dialog);
    ChooserSizes::InstallOn(dialog);
    ScreenCentring::WhenOwnerHidden(&dialog, request.owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : many ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // A pipe, a socket or a device is listed too: names typed with others are taken from the rows
    // they select, and one left out of the list would be dropped without a word, where the program
    // refuses it with its reason.
    if (!save) {
        dialog.setFilter(dialog.filter() | QDir::System);
    }
    // Whether to replace a file is asked once the save knows it can write it (ChooseSaveTarget).
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    // The shown names already carry their patterns.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = ToQtNameFilters(ParseFileFilter(request.filter));
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(request.filterIndex, filters.front()));
    }
    if (!request.defaultExtension.isEmpty()) {
        QString ext = request.defaultExtension;
        if (ext.startsWith(QLatin1Char('.'))) {
            ext.remove(0, 1);
        }
        dialog.setDefaultSuffix(ext);
    }
    if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (!request.okText.isEmpty()) {
        dialog.setLabelText(QFileDialog::Accept, request.okText);
    }
    if (ModalFocusReturn::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles();
}

std::optional<QString> RunOne(const FileDialogRequest& request, bool save)
{
    std::optional<QStringList> files = Run(request, save);
    if (!files) {
        return std::nullopt;
    }
    return files->front();
}

} // namespace

std::optional<QString> QtFileDialogService::OpenFile(const FileDialogRequest& request)
{
    return RunOne(request, false);
}

std::optional<QStringList> QtFileDialogService::OpenFiles(const FileDialogRequest& request)
{
    return Run(request, false, true);
}

std::optional<QString> QtFileDialogService::SaveFile(const FileDialogRequest& request)
{
    return RunOne(request, true);
}

} // namespace platform
