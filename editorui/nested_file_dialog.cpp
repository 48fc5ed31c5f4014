/*
 * Hands the stored texts to the file dialog service and keeps the path the user picks, so a title
 * must be set before DoModal and the name asked for after it.
 */
#include "editorui/nested_file_dialog.h"

#include <QFileInfo>

#include "platform/ui/services/file_dialog_service.h"
#include "platform/ui/services/services.h"

namespace editorui {

NestedFileDialog::NestedFileDialog(QString defaultExtension, QString fileName, QString filter, QWidget* parent)
    : defaultExtension_(std::move(defaultExtension))
    , fileName_(std::move(fileName))
    , filter_(std::move(filter))
    , parent_(parent)
{
}

bool NestedFileDialog::DoModal()
{
    platform::FileDialogRequest request;
    request.owner = parent_;
    request.title = title_;
    request.filter = filter_;
    request.defaultExtension = defaultExtension_;
    request.fileName = fileName_;
    request.okText = QStringLiteral("Select");
    std::optional<QString> chosen = platform::Services::FileDialogs().OpenFile(request);
    // On cancel path_ stays as it was, so an earlier choice is still what GetFileName gives.
    if (!chosen) {
        return false;
    }
    path_ = *chosen;
    return true;
}

QString NestedFileDialog::GetFileName() const
{
    return QFileInfo(path_).fileName();
}

} // namespace editorui
