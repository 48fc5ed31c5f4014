#pragma once
// Choosing a folder.
#include <QString>
#include <optional>

class QWidget;

namespace platform {

struct FolderDialogRequest {
    QWidget* owner = nullptr;
    QString title{};
    QString folder{}; // shown first
};

class FolderDialogService {
public:
    virtual ~FolderDialogService() = default;
    // The chosen folder, or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFolder(const FolderDialogRequest& request) = 0;
};

} // namespace platform
