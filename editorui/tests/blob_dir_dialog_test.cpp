/*
 * Runs the blob directory dialog against a temporary folder tree and checks which path it shows
 * and hands back. Each test gives the dialog a path and registers a callback with the modal
 * service. DoModal then opens the dialog, and the callback inspects the controls and presses the
 * button. The callback has to be registered before DoModal, and GetPath is read after it.
 */
#include "editorui/blob_dir_dialog.h"

#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/layout/dialog_result.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace editorui;

namespace blob_dir_dialog_test {
namespace {

using namespace platform;

class BlobDirDialogTest : public testing_support::UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        // Canonical, so free of symbolic links, because the expected paths built from it are
        // compared as plain text.
        base_ = QDir(root_.path()).canonicalPath();
        ASSERT_TRUE(QDir(base_).mkpath("Game/Blobs"));
    }
    QTemporaryDir root_;
    QString base_;
};

TEST_F(BlobDirDialogTest, OkGivesTheDeepestFolderFoundOrTheGivenPath)
{
    // A path differing in case and ending in a slash comes back as spelled on disk, a missing last
    // folder falls back to its parent, and a relative path stays as given.
    const struct {
        QString given;
        QString result;
    } cases[] = {
        {base_ + "/game/BLOBS/", base_ + "/Game/Blobs"},
        {base_ + "/Game/Missing", base_ + "/Game"},
        {"relative/path", "relative/path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        BlobDirDialog dialog;
        dialog.SetPath(c.given);
        services.modal.Expect("Select Blob Directory...", [&](QDialog& d) {
            EXPECT_EQ(FindControlAs<QLineEdit>(&d, BlobDirDialog::kPathEdit)->text(), c.result);
            auto* tree = dynamic_cast<DirTreeCtrl*>(FindControl(&d, BlobDirDialog::kTree));
            ASSERT_TRUE(tree);
            EXPECT_GT(tree->geometry().top(), FindControl(&d, BlobDirDialog::kPathEdit)->geometry().bottom());
            FindControlAs<QPushButton>(&d, 1)->click();
        });
        EXPECT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(dialog.GetPath(), c.result);
    }
}

TEST_F(BlobDirDialogTest, SelectingAFolderShowsAndKeepsIt)
{
    BlobDirDialog dialog;
    dialog.SetPath(base_ + "/Game/Blobs");
    services.modal.Expect("Select Blob Directory...", [&](QDialog& d) {
        auto* tree = dynamic_cast<DirTreeCtrl*>(FindControl(&d, BlobDirDialog::kTree));
        TreeItem* blobs = tree->GetSelectedItem();
        ASSERT_TRUE(blobs);
        // Moving the selection from Blobs to its parent must change the edit box at once, before
        // the button is pressed.
        ASSERT_TRUE(tree->SelectItem(tree->GetParentItem(blobs)));
        EXPECT_EQ(FindControlAs<QLineEdit>(&d, BlobDirDialog::kPathEdit)->text(), base_ + "/Game");
        FindControlAs<QPushButton>(&d, 1)->click();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.GetPath(), base_ + "/Game");
}

} // namespace
} // namespace blob_dir_dialog_test
