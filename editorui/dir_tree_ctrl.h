#pragma once
// A folder browser that reads the file system lazily: the roots are "/" and the user's home
// folder; a node's subfolders are read when it expands and dropped when it collapses, so every
// expansion shows the folders as they are then. A node whose children were not read holds one
// empty placeholder child, which gives it its expand button.
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/tree_control.h"

#include <QString>
#include <functional>

namespace editorui {

class DirTreeCtrl : public platform::TreeControl, public platform::NotificationSink {
public:
    // `initialPath` empty: the tree opens on the roots alone.
    explicit DirTreeCtrl(const QString& initialPath = QString(), QWidget* parent = nullptr);

    // Called with the full path of every folder node that becomes selected.
    std::function<void(const QString&)> onFolderSelected;

    // Lists the roots, then walks to the initial path.
    void Fill();
    // Expands the root the path lies under and then each folder of the path that exists, letter
    // case ignored, selecting each; stops at the first one missing.
    void ExpandToPath(const QString& path);
    // The node's text joined below its ancestors' texts.
    QString FullPath(const platform::TreeItem* item) const;

    bool OnNotify(platform::NotifyEvent& event) override;

private:
    void AddRoot(const QString& path);
    // One placeholder child when `path` holds a subfolder; answers whether one was added.
    bool AddPlaceholderIfSubfolders(platform::TreeItem* item, const QString& path);
    // The subfolders as children, sorted; answers how many.
    int AddSubfolders(platform::TreeItem* item, const QString& path);
    void OnItemExpanding(platform::NotifyEvent& event);

    QString initialPath_;
};

} // namespace editorui
