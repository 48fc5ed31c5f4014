#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "platform/testing/notification_log.h"
#include "platform/testing/ui_test.h"
#include "platform/ui/layout/control_lookup.h"
#include "platform/ui/controls/tree_control.h"

namespace platform {
namespace {

using testing_support::NotificationLog;
using Lines = std::vector<std::string>;

// Weapons (Axe, Mace, Rocket) and Armor (Shield) as sorted root nodes; a handler refuses any
// selection change while `locked` is set, as a page with a failing field does.
class TreeControlTest : public testing_support::UiTest {
public:
    TreeControlTest()
    {
        host.resize(300, 400);
        NotificationSink::Attach(&host, &log);
        tree = new TreeControl(true, &host);
        SetControlId(tree, 4000);
        tree->setGeometry(0, 0, 300, 400);
        Fill();
        tree->Expand(weapons, TreeControl::Expansion::kExpand);
        tree->Expand(armor, TreeControl::Expansion::kExpand);
        auto name = [](TreeItem* i) { return i ? i->text(0).toStdString() : std::string("-"); };
        log.On(4000, Notification::kSelChanging, [this, name](NotifyEvent& e) {
            moves.push_back("changing " + name(e.oldItem) + "->" + name(e.newItem));
            e.refuse = locked;
        });
        log.On(4000, Notification::kSelChanged, [this, name](NotifyEvent& e) {
            moves.push_back("changed " + name(e.oldItem) + "->" + name(e.newItem));
        });
        ShowActive(host);
        tree->setFocus();
        log.Clear();
        moves.clear();
    }

    void Fill()
    {
        weapons = tree->InsertItem("Weapons", nullptr, TreeControl::Insert::kSort);
        armor = tree->InsertItem("Armor", nullptr, TreeControl::Insert::kSort);
        rocket = tree->InsertItem("Rocket", weapons, TreeControl::Insert::kSort);
        axe = tree->InsertItem("axe", weapons, TreeControl::Insert::kSort);
        mace = tree->InsertItem("Mace", weapons, TreeControl::Insert::kSort);
        shield = tree->InsertItem("Shield", armor, TreeControl::Insert::kSort);
    }

    void Click(TreeItem* item, bool twice = false)
    {
        QPoint at = tree->visualItemRect(item).center();
        // A double click comes after a click, as the user makes it.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        if (twice) {
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        }
    }

    // The selection events as "code old->new" with the node texts ("-" for none), taken when
    // they came (a node may be gone by now).
    std::vector<std::string> Moves() const { return moves; }

    QWidget host;
    NotificationLog log;
    TreeControl* tree;
    TreeItem *weapons, *armor, *rocket, *axe, *mace, *shield;
    bool locked = false;
    std::vector<std::string> moves;
};

// Lines are drawn beside the nodes only when the tree shows them: the column left of a node with
// a sibling below (a leaf: no button there) is drawn through from its top to its bottom, and
// the column of its parent's level carries the parent's line on to the parent's next sibling.
TEST_F(TreeControlTest, LinesAreDrawnOnlyWhenShown)
{
    const auto inkIn = [this](TreeItem* item, int level) {
        const QImage image = tree->viewport()->grab().toImage();
        const QRect row = tree->visualItemRect(item);
        const QColor base = tree->palette().color(QPalette::Base);
        const int right = row.left() - 1 - level * tree->indentation();
        int ink = 0;
        for (int x = right - tree->indentation() + 1; x <= right; ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                ink += image.pixelColor(x, y) != base;
            }
        }
        return ink;
    };
    EXPECT_FALSE(tree->ShowsLines());
    EXPECT_EQ(inkIn(axe, 0), 0);
    EXPECT_EQ(inkIn(shield, 1), 0);
    tree->ShowLines(true);
    EXPECT_GT(inkIn(axe, 0), 0);
    // Armor has Weapons below it; Weapons, the last root, none.
    EXPECT_GT(inkIn(shield, 1), 0);
    EXPECT_EQ(inkIn(axe, 1), 0);
}

TEST_F(TreeControlTest, SortedInsertionIgnoresLetterCase)
{
    EXPECT_EQ(tree->GetRootItem(), armor);
    EXPECT_EQ(tree->GetNextSiblingItem(armor), weapons);
    EXPECT_EQ(tree->GetChildItem(weapons), axe);
    EXPECT_EQ(tree->GetNextSiblingItem(axe), mace);
    EXPECT_EQ(tree->GetNextSiblingItem(mace), rocket);
    TreeItem* first = tree->InsertItem("Zulu", weapons, TreeControl::Insert::kFirst);
    EXPECT_EQ(tree->GetChildItem(weapons), first);
    tree->SetItemText(first, "Bow");
    tree->SortChildren(weapons);
    EXPECT_EQ(tree->GetNextSiblingItem(axe), first);
    EXPECT_EQ(tree->GetCount(), 7);
}

// The children of a folded branch stand exactly as inserting them one at a time would put them:
// letter case ignored, equal texts in their order, letters past ASCII compared as the
// one-at-a-time search does.
TEST_F(TreeControlTest, AFoldedBranchSortsItsChildrenAsNodeByNodeInsertion)
{
    const QStringList children = {"beta", "Alpha", "alpha", "_under", "Zed", "\u00e9t\u00e9", "\u00c9t\u00e9",
                                  "etc",  "ALPHA", "a",     "",       "b1",  "B10",           "z"};
    for (TreeControl::Insert where :
         {TreeControl::Insert::kSort, TreeControl::Insert::kLast, TreeControl::Insert::kFirst}) {
        TreeItem* single = tree->InsertItem("Node", nullptr, where);
        for (const QString& child : children)
            tree->InsertItem(child, single, where);
        TreeItem* branch = tree->InsertFoldedBranch("Middle", children, nullptr, where);
        ASSERT_NE(tree->GetChildItem(branch), nullptr);
        ASSERT_EQ(branch->childCount(), single->childCount());
        for (int i = 0; i < single->childCount(); ++i)
            EXPECT_EQ(branch->child(i)->text(0), single->child(i)->text(0)) << i;
        if (where == TreeControl::Insert::kSort) {
            EXPECT_EQ(tree->GetNextSiblingItem(branch), single);
        }
        tree->DeleteItem(single);
        tree->DeleteItem(branch);
    }
    // Nodes made without images show none, even once there is an image list.
    QPixmap red(16, 15);
    red.fill(Qt::red);
    tree->SetImageList({red});
    TreeItem* branch = tree->InsertFoldedBranch("Plain", {"one"}, nullptr, TreeControl::Insert::kLast);
    tree->SelectItem(tree->GetChildItem(branch));
    EXPECT_TRUE(branch->child(0)->icon(0).isNull());
    EXPECT_TRUE(branch->icon(0).isNull());
}

// A folded branch shows its button and counts its children before they exist; they are made,
// in the order kSort gives, when it first expands (by the program or the user) or is asked for its
// first child.
TEST_F(TreeControlTest, AFoldedBranchMakesItsChildrenWhenFirstOpened)
{
    const QStringList children = {"beta", "Alpha", "alpha", "Zed"};
    const int before = tree->GetCount();
    TreeItem* folded = tree->InsertFoldedBranch("Middle", children, nullptr, TreeControl::Insert::kSort);
    EXPECT_EQ(folded->childCount(), 0);
    EXPECT_TRUE(tree->ItemHasChildren(folded));
    EXPECT_EQ(tree->GetCount(), before + 5);
    EXPECT_EQ(tree->GetNextSiblingItem(folded), weapons);
    ASSERT_TRUE(tree->Expand(folded, TreeControl::Expansion::kExpand));
    ASSERT_EQ(folded->childCount(), 4);
    const QStringList sorted = {"Alpha", "alpha", "beta", "Zed"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(folded->child(i)->text(0), sorted[i]);
    EXPECT_EQ(tree->GetCount(), before + 5);
    EXPECT_TRUE(tree->SelectItem(folded->child(2)));

    // Asking for the first child makes them too; a branch without children has no button.
    TreeItem* other = tree->InsertFoldedBranch("Other", {"one"}, nullptr, TreeControl::Insert::kLast);
    ASSERT_NE(tree->GetChildItem(other), nullptr);
    EXPECT_EQ(tree->GetChildItem(other)->text(0), "one");
    TreeItem* empty = tree->InsertFoldedBranch("Empty", {}, nullptr, TreeControl::Insert::kLast);
    EXPECT_FALSE(tree->ItemHasChildren(empty));

    // The user's click on the button of a folded branch opens it with its children.
    TreeItem* clicked = tree->InsertFoldedBranch("Clicked", {"x", "y"}, nullptr, TreeControl::Insert::kLast);
    const QRect row = tree->visualItemRect(clicked);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    EXPECT_TRUE(clicked->isExpanded());
    EXPECT_EQ(clicked->childCount(), 2);
}

// Mouse, keyboard and program each ask first; a refusal keeps the old selection and reports
// no change.
TEST_F(TreeControlTest, ASelectionChangeCanBeRefusedBeforeItHappens)
{
    struct Case {
        const char* name;
        std::function<void(TreeControlTest&)> act;
        SelectCause cause;
    };
    const Case cases[] = {
        {"click", [](TreeControlTest& t) { t.Click(t.rocket); }, SelectCause::kMouse},
        {"key down", [](TreeControlTest& t) { QTest::keyClick(t.tree, Qt::Key_Down); }, SelectCause::kKeyboard},
        {"program", [](TreeControlTest& t) { EXPECT_EQ(t.tree->SelectItem(t.rocket), !t.locked); },
         SelectCause::kUnknown},
    };
    for (const Case& c : cases) {
        for (bool refuse : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (refuse ? " refused" : " allowed"));
            locked = false;
            tree->SelectItem(mace);
            log.Clear();
            moves.clear();
            locked = refuse;
            c.act(*this);
            TreeItem* expected = refuse ? mace : rocket;
            EXPECT_EQ(tree->GetSelectedItem(), expected);
            EXPECT_EQ(tree->currentItem(), expected);
            EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{expected});
            Lines moves =
                refuse ? Lines{"changing Mace->Rocket"} : Lines{"changing Mace->Rocket", "changed Mace->Rocket"};
            EXPECT_EQ(Moves(), moves);
            ASSERT_FALSE(log.Entries().empty());
            EXPECT_EQ(log.Entries().front().event.cause, c.cause);
        }
    }
}

// A tree the keys reach with no selection selects its current node, the first when none is
// current, as every view does (reached_by_keys_test.cpp): the arrows act on it at once, Right
// opening the folded first node and then going down into it.
TEST_F(TreeControlTest, TheKeysStartFromASelectedNode)
{
    auto* other = new QWidget(&host);
    other->setFocusPolicy(Qt::StrongFocus);
    other->setGeometry(0, 390, 10, 10);
    other->show();
    tree->Expand(armor, TreeControl::Expansion::kCollapse);
    tree->SelectItem(nullptr);
    tree->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    other->setFocus();
    moves.clear();
    QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Moves(), (Lines{"changing -->Armor", "changed -->Armor"}));
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_TRUE(armor->isExpanded());
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_EQ(tree->GetSelectedItem(), shield);
}

// The selected node's deletion moves the selection to its next sibling, else the previous one,
// else its parent, asking first; refused, the node goes all the same and nothing is selected.
TEST_F(TreeControlTest, DeletingTheSelectedNodeAsksAndMovesOn)
{
    struct Case {
        const char* name;
        const char* selected;
        const char* deleted;
        bool refuse;
        Lines moves;
        const char* after;
    };
    const Case cases[] = {
        {"next sibling", "Axe", "Axe", false, {"changing axe->Mace", "changed axe->Mace"}, "Mace"},
        {"previous sibling", "Rocket", "Rocket", false, {"changing Rocket->Mace", "changed Rocket->Mace"}, "Mace"},
        {"parent", "Shield", "Shield", false, {"changing Shield->Armor", "changed Shield->Armor"}, "Armor"},
        {"a folder holding it",
         "Shield",
         "Armor",
         false,
         {"changing Shield->Weapons", "changed Shield->Weapons"},
         "Weapons"},
        {"refused", "Mace", "Mace", true, {"changing Mace->Rocket", "changed Mace->-"}, nullptr},
        {"not the selection", "Mace", "Rocket", false, {}, "Mace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->DeleteAllItems();
        locked = false;
        Fill();
        auto find = [this](const char* text) -> TreeItem* {
            QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchFixedString | Qt::MatchRecursive);
            return found.isEmpty() ? nullptr : found.front();
        };
        tree->SelectItem(find(c.selected));
        log.Clear();
        moves.clear();
        locked = c.refuse;
        tree->DeleteItem(find(c.deleted));
        EXPECT_EQ(find(c.deleted), nullptr);
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(tree->GetSelectedItem(), c.after ? find(c.after) : nullptr);
        EXPECT_EQ(tree->selectedItems().size(), c.after ? 1 : 0);
    }
}

// A handler of the change may delete the node being left (moving a record to another folder):
// the change goes on and reports no old node.
TEST_F(TreeControlTest, AChangeHandlerMayDeleteTheNodeBeingLeft)
{
    tree->SelectItem(mace);
    TreeItem* moved = nullptr;
    log.On(4000, Notification::kSelChanging, [&](NotifyEvent& e) {
        if (e.oldItem == mace) {
            tree->DeleteItem(mace);
            moved = tree->InsertItem("Mace", armor, TreeControl::Insert::kSort);
        }
    });
    log.Clear();
    moves.clear();
    Click(rocket);
    EXPECT_EQ(tree->GetSelectedItem(), rocket);
    EXPECT_EQ(Moves(), (Lines{"changing Mace->Rocket", "changed -->Rocket"}));
    EXPECT_EQ(tree->GetParentItem(moved), armor);
}

// Expanding asks first, by button click, by key and by program; the handler may fill the
// node lazily or refuse.
TEST_F(TreeControlTest, ExpansionAsksAndCanBeRefused)
{
    TreeItem* drive = tree->InsertItem("C:\\", nullptr, TreeControl::Insert::kLast);
    tree->InsertItem("", drive); // placeholder
    bool refuse = false;
    log.On(4000, Notification::kItemExpanding, [&](NotifyEvent& e) {
        if (!e.expand || e.newItem != drive) {
            return;
        }
        tree->DeleteItem(tree->GetChildItem(drive));
        if (refuse) {
            e.refuse = true;
            return;
        }
        tree->InsertItem("Games", drive, TreeControl::Insert::kSort);
    });
    refuse = true;
    EXPECT_FALSE(tree->Expand(drive, TreeControl::Expansion::kExpand));
    EXPECT_FALSE(tree->IsExpanded(drive));
    EXPECT_FALSE(tree->ItemHasChildren(drive));

    tree->InsertItem("", drive);
    refuse = false;
    TreeItem* selected = tree->GetSelectedItem();
    QRect r = tree->visualItemRect(drive);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(r.left() - tree->indentation() / 2, r.center().y()));
    EXPECT_TRUE(tree->IsExpanded(drive));
    EXPECT_EQ(tree->GetItemText(tree->GetChildItem(drive)), "Games");
    // The button click selects nothing.
    EXPECT_EQ(tree->GetSelectedItem(), selected);

    tree->SelectItem(drive);
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_FALSE(tree->IsExpanded(drive));
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_TRUE(tree->IsExpanded(drive));
    EXPECT_EQ(log.Count(4000, Notification::kItemExpanding), 4);
}

// A double click reports first; unless refused it then opens or closes a folder. The handler
// may take the node away.
TEST_F(TreeControlTest, DoubleClickReportsThenToggles)
{
    Click(weapons, true);
    EXPECT_EQ(log.Count(4000, Notification::kDoubleClicked), 1);
    EXPECT_FALSE(tree->IsExpanded(weapons));
    log.On(4000, Notification::kDoubleClicked, [&](NotifyEvent& e) { e.refuse = e.newItem == armor; });
    Click(armor, true);
    EXPECT_TRUE(tree->IsExpanded(armor));
    log.On(4000, Notification::kDoubleClicked, [&](NotifyEvent& e) {
        if (e.newItem == shield) {
            tree->DeleteItem(shield);
        }
    });
    Click(shield, true);
    EXPECT_EQ(tree->GetChildItem(armor), nullptr);
    EXPECT_EQ(tree->GetSelectedItem(), armor);
}

TEST_F(TreeControlTest, ItemDataAndTheSelectedImage)
{
    QPixmap red(16, 15), blue(16, 15);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    tree->SetImageList({red, blue});
    tree->SetItemImage(rocket, 0, 1);
    tree->SetItemImage(axe, 0, 1);
    tree->SetItemData(rocket, 1000);
    EXPECT_EQ(tree->GetItemData(rocket), 1000);
    EXPECT_EQ(tree->GetItemData(axe), 0);
    auto color = [](TreeItem* i) { return i->icon(0).pixmap(16, 15).toImage().pixelColor(5, 5); };
    tree->SelectItem(rocket);
    EXPECT_EQ(color(rocket), QColor(Qt::blue));
    tree->SelectItem(axe);
    EXPECT_EQ(color(rocket), QColor(Qt::red));
    EXPECT_EQ(color(axe), QColor(Qt::blue));
}

} // namespace
} // namespace platform
