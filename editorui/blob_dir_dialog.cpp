/*
 * Runs a folder chooser around one piece of state, path_. SetPath gives it a starting value,
 * OnInitDialog builds the tree from it, and each selection in the tree overwrites it, refreshes
 * the edit box and checks OK again.
 */
#include "editorui/blob_dir_dialog.h"

#include <QFileInfo>

#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_template.h"

namespace editorui {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    DefButton(1, "Ok"),
    Button(2, "Cancel"),
    Edit(BlobDirDialog::kPathEdit, "", kReadOnly | kAutoHScroll).At(7, 16, 181, 14),
    Label("Current Blob files directory name").At(7, 6, 181, 8),
};
constexpr platform::DialogTemplate kTemplate{131, "Select Blob Directory...",        255,
                                             180, kPopup | kCaption | kButtonsRight, kControls};

} // namespace

BlobDirDialog::BlobDirDialog() : Dialog(kTemplate)
{
}

BlobDirDialog::BlobDirDialog(const platform::DialogTemplate& dialogTemplate) : Dialog(dialogTemplate)
{
}

void BlobDirDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    QWidget* edit = Item(kPathEdit);
    const QRect box = edit->geometry();
    const QRect client = Window()->rect();
    tree_ = new DirTreeCtrl(path_, Window());
    platform::SetControlId(tree_, kTree);
    // QRect::bottom() is one less than the true edge, hence each + 1. With bottoms of 49 for the
    // edit and 299 for the client, the tree starts at 60 and is 230 high.
    tree_->setGeometry(box.left(), box.bottom() + 1 + 10, box.width(),
                       client.bottom() + 1 - 10 - (box.bottom() + 1 + 10));
    tree_->onFolderSelected = [this](const QString& folder) { OnFolderSelected(folder); };
    tree_->Fill();
    tree_->show();
    SetItemText(kPathEdit, path_);
    UpdateOk();
}

void BlobDirDialog::OnFolderSelected(const QString& path)
{
    path_ = path;
    SetItemText(kPathEdit, path_);
    UpdateOk();
}

void BlobDirDialog::UpdateOk()
{
    // RequireFolder only sets this flag, so it has to be called before the dialog opens to count
    // in the first check.
    if (folderRequired_) {
        EnableItem(platform::kIdOk, !path_.isEmpty() && QFileInfo(path_).isDir());
    }
}

} // namespace editorui
