// A view's width shared between its tree and its panes: the tree gives way first, then (where the
// view lets it) the space beside the panes, then the panes.
#include <gtest/gtest.h>

#include "editorui/tree_beside_panes.h"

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

} // namespace
} // namespace editorui
