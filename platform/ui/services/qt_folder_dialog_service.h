#pragma once
#include "platform/ui/services/folder_dialog_service.h"

namespace platform {

// Folder choice through QFileDialog.
class QtFolderDialogService : public FolderDialogService {
public:
    std::optional<QString> ChooseFolder(const FolderDialogRequest& request) override;
};

} // namespace platform
