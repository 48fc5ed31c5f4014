/*
 * Declares the open and save choosers, each answering paths or nothing.
 */
#pragma once
#include "platform/ui/services/file_dialog_service.h"

namespace platform {

// File dialogs through QFileDialog.
class QtFileDialogService : public FileDialogService {
public:
    std::optional<QString> OpenFile(const FileDialogRequest& request) override;
    // Nullopt when the dialog is not accepted; otherwise the list has at least one path.
    std::optional<QStringList> OpenFiles(const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(const FileDialogRequest& request) override;
};

} // namespace platform
