// A view's width shared between its tree and its panes: the tree gives way first, then (where the
// view lets it) the space beside the panes, then the panes; the panes take the width that sets
// every label on one line before the tree takes its most.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "editorui/tree_beside_panes.h"
#include "platform/ui/controls/tree_control.h"
#include "platform/testing/desktop.h"
#include "platform/testing/qt_printers.h"

namespace editorui {
namespace {

TEST(TreeBesidePanesTest, TheTreeGivesWayFirstThenTheSpaceBesideThePanesThenThePanes)
{
    constexpr int kMost = 300;
    constexpr int kWant = 855;
    constexpr int kKept = kTreeViewMargin;
    struct Case {
        const char* what;
        int width;
        int least;
        int leastMargin;
        TreeBesidePanes share;
    };
    const Case cases[] = {
        {"room for both at their most", 1300, 98, kKept, {kMost, 970, kKept}},
        {"the tree gives way", 1000, 98, kKept, {115, 855, kKept}},
        {"the tree at its least, the panes short", 980, 98, kKept, {98, 852, kKept}},
        {"the space beside the panes gives way where it may", 980, 98, 2, {98, 856, 8}},
        {"down to its least, then the panes", 950, 98, 2, {98, 838, 2}},
        {"a tree whose least is more than its most", 500, 400, kKept, {kMost, 170, kKept}},
        {"no room", 0, 98, 2, {98, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TreeBesidePanes share = ShareViewWidth(c.width, c.least, kMost, kWant, c.leastMargin);
        EXPECT_EQ(share.tree, c.share.tree);
        EXPECT_EQ(share.panes, c.share.panes);
        EXPECT_EQ(share.margin, c.share.margin);
        // The tree, the panes and the space round them take the view's width, where it has any.
        if (c.width > 0) {
            EXPECT_EQ(kTreeViewMargin + share.tree + share.panes + 2 * share.margin, c.width);
        }
    }
}

// Panes whose own width grows in steps with their room, as sheets do whose pages set a label on
// one line once the room allows: 638 at their least, 708, 767, then 1146 with every label whole.
int SteppedPanes(int room)
{
    for (const int step : {1146, 767, 708}) {
        if (room >= step) {
            return step;
        }
    }
    return 638;
}

TEST(TreeBesidePanesTest, ThePanesTakeEveryLabelOnOneLineBeforeTheTreeTakesItsMost)
{
    constexpr TreeWidths kTree{350, 147, 96};
    struct Case {
        const char* what;
        int client;
        int tabs;
        std::function<int(int)> own;
        PanesBesideTree beside;
    };
    const auto fixed = [](int) { return 700; };
    const Case cases[] = {
        {"every label whole beside the tree at its most, not grown past that",
         1600,
         0,
         SteppedPanes,
         {1220, 1146, true}},
        {"every label whole beside the tree between its most and its names", 1400, 0, SteppedPanes, {1146, 1146, true}},
        {"every label whole beside its top-level names, not wrapped beside its names",
         1272,
         0,
         SteppedPanes,
         {1146, 1146, true}},
        {"a label wraps however narrow the tree: beside its names", 1016, 0, SteppedPanes, {839, 767, false}},
        {"at their least beside its most while its names leave them room to grow",
         1022,
         0,
         SteppedPanes,
         {845, 767, false}},
        {"nothing to grow for: beside the tree at its most", 1100, 0, fixed, {720, 700, true}},
        {"nothing to grow for, short beside its most: the tree gives way no further than they need",
         1000,
         0,
         fixed,
         {700, 700, true}},
        {"their tabs whole: beside its names", 1200, 900, SteppedPanes, {1023, 900, false}},
        {"short beside its names: at their least, not grown at the tree's cost",
         790,
         0,
         SteppedPanes,
         {638, 638, false}},
        {"short even beside its top-level names: at their least, the tabs scrolling",
         700,
         900,
         SteppedPanes,
         {574, 638, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PanesBesideTree beside = PanesWidthBeside(c.client, kTree, c.own, c.tabs);
        EXPECT_EQ(beside.room, c.beside.room);
        EXPECT_EQ(beside.panes, c.beside.panes);
        EXPECT_EQ(beside.whole, c.beside.whole);
    }
}

// A tree as wide as its names need shows every name whole, opened or not yet made, with no
// sideways scroll bar; at its top-level names' width those show whole.
TEST(TreeBesidePanesTest, TheTreeAtItsNamesWidthShowsEveryNameWhole)
{
    platform::TreeControl tree(true);
    tree.resize(400, 300);
    platform::TreeItem* doors = tree.InsertItem(QStringLiteral("Doors"));
    platform::TreeItem* unknown = tree.InsertItem(QStringLiteral("Unknown"), doors);
    tree.InsertItem(QStringLiteral("The North Gate of the Old Keep"), unknown);
    tree.InsertFoldedBranch(QStringLiteral("Warps"),
                            {QStringLiteral("Entry"), QStringLiteral("A warp named at length")}, nullptr,
                            platform::TreeControl::Insert::kSort);
    const int top = TopLevelNamesWidth(tree);
    const int names = NamesWidth(tree);
    EXPECT_GT(names, top);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    for (const auto& [width, depth] : {std::pair{names, -1}, std::pair{top, 0}}) {
        SCOPED_TRACE(width);
        tree.resize(width, 300);
        tree.expandAll();
        // The scroll bars come with the layout the resize and the expansion posted.
        ASSERT_TRUE(platform::testing_support::Settle());
        EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            if (depth >= 0 && (*it)->parent()) {
                continue;
            }
            const QRect shown = tree.visualItemRect(*it);
            const int text = tree.fontMetrics().horizontalAdvance((*it)->text(0));
            EXPECT_GE(tree.viewport()->width() - shown.left(), text) << (*it)->text(0);
        }
    }
}

} // namespace
} // namespace editorui
