/*
 * Checks a folder tree that reads the disk one level at a time, as its nodes are expanded. The
 * fixture points HOME at a temporary folder, so the tree's home root has known contents. Tests
 * build a tree through Tree(), find that root with HomeNode(), and compare node texts and
 * selection with the folders on disk. Folder reports from the tree collect in one list shared by
 * all trees of a test.
 */
#include "editorui/dir_tree_ctrl.h"

#include "platform/testing/tree_nodes.h"
#include "platform/testing/ui_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace editorui;

namespace {

using platform::testing_support::ChildNamed;
using platform::testing_support::ChildTexts;

using platform::TreeItem;

// A home folder of its own: Art/{Blobs/Old, Sounds}, Empty, and a plain file.
class DirTreeCtrlTest : public platform::testing_support::UiTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        savedHome_ = qgetenv("HOME");
        // HOME has to change before homePath() is asked and before a tree is filled, or the home
        // root would be the real user's folder.
        qputenv("HOME", home_.path().toUtf8());
        homePath_ = QDir::homePath();
        QDir dir(homePath_);
        ASSERT_TRUE(dir.mkpath("Art/Blobs/Old") && dir.mkpath("Art/Sounds") && dir.mkpath("Empty"));
        QFile file(dir.filePath("Art/readme.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so later tests would otherwise inherit a
        // HOME that is gone.
        qputenv("HOME", savedHome_);
        UiTest::TearDown();
    }

    std::unique_ptr<DirTreeCtrl> Tree(const QString& initialPath = QString())
    {
        auto tree = std::make_unique<DirTreeCtrl>(initialPath);
        // Set before Fill(), so that the selection made there for the initial path is reported
        // too.
        tree->onFolderSelected = [this](const QString& path) { reported_.push_back(path); };
        tree->Fill();
        return tree;
    }
    // The roots are siblings, with "/" first, so the home root is found by walking them and
    // comparing texts. Null comes with a recorded failure.
    TreeItem* HomeNode(DirTreeCtrl& tree)
    {
        for (TreeItem* r = tree.GetRootItem(); r; r = tree.GetNextSiblingItem(r))
            if (tree.GetItemText(r) == homePath_)
                return r;
        ADD_FAILURE() << "no home root";
        return nullptr;
    }

    QTemporaryDir home_;
    QByteArray savedHome_;
    QString homePath_;
    QStringList reported_;
};

TEST_F(DirTreeCtrlTest, RootsHoldOnlyAPlaceholderUntilExpanded)
{
    auto tree = Tree();
    EXPECT_TRUE(tree->ShowsLines());
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), "/");
    TreeItem* home = HomeNode(*tree);
    ASSERT_TRUE(home);
    // The one child with an empty text is the placeholder: it lets the root be expanded before its
    // folders are read.
    EXPECT_EQ(ChildTexts(*tree, home), QStringList{QString()});
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    EXPECT_TRUE(reported_.isEmpty());
}

TEST_F(DirTreeCtrlTest, ExpandingReadsOneLevelOfFoldersAndCollapsingDropsIt)
{
    auto tree = Tree();
    TreeItem* home = HomeNode(*tree);
    ASSERT_TRUE(tree->Expand(home, DirTreeCtrl::Expansion::kExpand));
    EXPECT_EQ(ChildTexts(*tree, home), (QStringList{"Art", "Empty"}));
    TreeItem* art = ChildNamed(*tree, home, "Art");
    EXPECT_EQ(ChildTexts(*tree, art), QStringList{QString()}); // has subfolders, not yet read
    TreeItem* empty = ChildNamed(*tree, home, "Empty");
    EXPECT_FALSE(tree->ItemHasChildren(empty));
    // Expanding a folder without children fails, which is why the result is checked here as well
    // as the missing children.
    EXPECT_FALSE(tree->Expand(empty, DirTreeCtrl::Expansion::kExpand));

    ASSERT_TRUE(tree->Expand(art, DirTreeCtrl::Expansion::kExpand));
    EXPECT_EQ(ChildTexts(*tree, art), (QStringList{"Blobs", "Sounds"})); // the file is not listed
    // The home root's text is itself a full path, so the node's path is that text followed by the
    // folder names below it.
    EXPECT_EQ(tree->FullPath(ChildNamed(*tree, art, "Blobs")), homePath_ + "/Art/Blobs");

    // Collapsed, the folder holds a placeholder again; a folder made meanwhile shows next time.
    ASSERT_TRUE(tree->Expand(art, DirTreeCtrl::Expansion::kCollapse));
    EXPECT_EQ(ChildTexts(*tree, art), QStringList{QString()});
    ASSERT_TRUE(QDir(homePath_).mkpath("Art/Music"));
    ASSERT_TRUE(tree->Expand(art, DirTreeCtrl::Expansion::kExpand));
    // Music was made last but stands between the others: the folders are listed by name.
    EXPECT_EQ(ChildTexts(*tree, art), (QStringList{"Blobs", "Music", "Sounds"}));

    // A folder that gained its first subfolder gets its button on the parent's next expansion.
    ASSERT_TRUE(QDir(homePath_).mkpath("Empty/New"));
    ASSERT_TRUE(tree->Expand(home, DirTreeCtrl::Expansion::kCollapse));
    ASSERT_TRUE(tree->Expand(home, DirTreeCtrl::Expansion::kExpand));
    EXPECT_TRUE(tree->ItemHasChildren(ChildNamed(*tree, home, "Empty")));
}

TEST_F(DirTreeCtrlTest, OpeningOnAPathSelectsItsDeepestFolderFound)
{
    // Names match in any letter case and the result has the spelling on disk. The search stops at
    // the first name not found: Art/Missing/Old gives Art. When nothing below the home root
    // matches, or the path is the root itself, nothing is selected.
    const struct {
        QString initial;
        QString selected; // empty: nothing selected
    } cases[] = {
        {homePath_ + "/Art/Blobs", homePath_ + "/Art/Blobs"},
        {homePath_ + "/Art/Blobs/", homePath_ + "/Art/Blobs"},
        {homePath_ + "/art/BLOBS/old", homePath_ + "/Art/Blobs/Old"},
        {homePath_ + "/Art/Missing/Old", homePath_ + "/Art"},
        {homePath_ + "/Nothing", ""},
        {homePath_, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.initial.toStdString());
        // The list outlives each tree, so a row expecting no selection would otherwise see the
        // path of the row before.
        reported_.clear();
        auto tree = Tree(c.initial);
        TreeItem* selected = tree->GetSelectedItem();
        EXPECT_EQ(selected ? tree->FullPath(selected) : QString(), c.selected);
        // Only the last report has to be the selected folder; earlier ones on the way down are
        // allowed.
        EXPECT_EQ(reported_.isEmpty() ? QString() : reported_.back(), c.selected);
        EXPECT_TRUE(tree->IsExpanded(HomeNode(*tree)));
    }
}

} // namespace
