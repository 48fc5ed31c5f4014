#pragma once
// The modal chooser of the blob directory: the current folder in a read-only box above a folder
// tree opened on it; every folder selected in the tree becomes the path.
#include "editorui/dir_tree_ctrl.h"
#include "platform/ui/dialogs/dialog.h"

#include <QPointer>
#include <QString>

namespace editorui {

class BlobDirDialog : public platform::Dialog {
public:
    static constexpr int kPathEdit = 1007;
    static constexpr int kTree = 100;

    BlobDirDialog();
    // A program's own copy of the dialog: its caption, label and buttons, the same controls.
    explicit BlobDirDialog(const platform::DialogTemplate& dialogTemplate);

    void SetPath(const QString& path) { path_ = path; }
    // OK stays disabled until the path names an existing folder.
    void RequireFolder() { folderRequired_ = true; }
    // The last folder selected, or the path given when none was.
    const QString& GetPath() const { return path_; }

    void OnFolderSelected(const QString& path);

protected:
    void OnInitDialog() override;

private:
    void UpdateOk();

    QString path_;
    bool folderRequired_ = false;
    QPointer<DirTreeCtrl> tree_; // owned by the window
};

} // namespace editorui
