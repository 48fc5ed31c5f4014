#pragma once
// How a view with a tree down its left side and its panes beside it shares its width: the tree
// as wide as it may be where the panes take what they want beside it; where the room is short,
// the tree gives way first, down to the least that shows its top-level names whole, then the
// panes, down to their own least (past which the view scrolls).
class QTreeView;

namespace editorui {

// Round the tree and the panes: left of the tree, between, right of the panes.
inline constexpr int kTreeViewMargin = 10;
inline constexpr int kTreeViewMargins = 3 * kTreeViewMargin;

struct TreeBesidePanes {
    int tree = 0;                 // the tree's width
    int panes = 0;                // the width the panes are laid out at
    int margin = kTreeViewMargin; // between the tree and the panes, and right of the panes
};

// The share of a view `width` wide whose tree takes `least` to `most` and whose panes want `want`.
// Where `leastMargin` is less than kTreeViewMargin, the space between the tree and the panes and
// right of them gives way after the tree, down to it, before the panes do.
TreeBesidePanes ShareViewWidth(int width, int least, int most, int want, int leastMargin = kTreeViewMargin);

// The least width of `tree` that shows its top-level names whole, beside its frame and a scroll
// bar down.
int TopLevelNamesWidth(const QTreeView& tree);

} // namespace editorui
