#pragma once
// How a view with a tree down its left side and its panes beside it shares its width: the tree
// at its most wherever the room holds it beside the panes at their own width, every label on one
// line (the panes do not grow past that at the tree's cost); where it does not, the tree gives way
// first, down to the least that shows every name whole, then down to the least that shows its
// top-level names whole; then the panes, down to their own least (past which the view scrolls).
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace platform {
class TreeControl;
}

namespace editorui {

// Round the tree and the panes: left of the tree, between, right of the panes.
inline constexpr int kTreeViewMargin = 10;
inline constexpr int kTreeViewMargins = 3 * kTreeViewMargin;

struct TreeBesidePanes {
    int tree = 0;                 // the tree's width
    int panes = 0;                // the width the panes are laid out at
    int margin = kTreeViewMargin; // between the tree and the panes, and right of the panes
};

// The widths a tree may take: its most, the least that shows every name whole and the least
// that shows its top-level names whole.
struct TreeWidths {
    int most = 0;
    int names = 0;
    int top = 0;
};

// What the panes take beside the tree in a view with `client` of room at most: `own(room)`
// answers the panes' own width where they may grow to `room` (own(1): their least;
// own(kUnboundedRoom): their width with every label on one line), and `tabs` the width their rows
// of tabs take whole. Every label on one line comes first: the panes take that width beside the
// tree at its most where they fit there (grown no further), else beside the tree as wide as it
// may be down to its names, else down to its top-level names. Where a label wraps even then, the
// panes are laid out in the room the tree at its names leaves, where they fit there, and the tree
// takes no more than its names beside them; else they are at their least, the tree giving way
// down to its top-level names and their tabs scrolling.
inline constexpr int kUnboundedRoom = 1 << 20;
struct PanesBesideTree {
    int room = 0;       // what the panes may grow to
    int panes = 0;      // their width
    bool whole = false; // every label on one line
};
PanesBesideTree PanesWidthBeside(int client, TreeWidths tree, const std::function<int(int room)>& own, int tabs = 0);

// The share of a view `width` wide whose tree takes `least` to `most` and whose panes want `want`.
// Where `leastMargin` is less than kTreeViewMargin, the space between the tree and the panes and
// right of them gives way after the tree, down to it, before the panes do.
TreeBesidePanes ShareViewWidth(int width, int least, int most, int want, int leastMargin = kTreeViewMargin);

// The least width of `tree` that shows its top-level names whole, beside its frame and a scroll
// bar down.
int TopLevelNamesWidth(const platform::TreeControl& tree);
// The least width of `tree` that shows every name whole, open or not, beside its frame and a
// scroll bar down.
int NamesWidth(const platform::TreeControl& tree);

class EmbeddedSheets;

// A tree down a view's left side and panes of a fixed size beside it (a form, panes of templates)
// sharing the view's width: the tree at `most` where the room allows, else giving way down to its
// top-level names whole, then the space beside the panes down to `leastMargin`.
class TreeBesideFixedPanes {
public:
    TreeBesideFixedPanes(QWidget& view, EmbeddedSheets& panes, int most, int leastMargin = kTreeViewMargin)
        : view_(view)
        , panes_(panes)
        , most_(most)
        , leastMargin_(leastMargin)
    {
    }
    // The tree, a child of the view, once made.
    void SetTree(platform::TreeControl* tree) { tree_ = tree; }
    // The tree's place at its most, and the panes' beside it, as the view first lays them out.
    QRect TreePlace(int height) const { return QRect(kTreeViewMargin, kTreeViewMargin, most_, height); }
    QPoint PanesOrigin() const { return QPoint(2 * kTreeViewMargin + most_, kTreeViewMargin); }
    // What the view takes: the tree, the panes and the space round them, 20 below the panes.
    QRect LayoutSize() const;
    // Shares `width` between the tree and the panes; once shown, the view is no narrower than what
    // it takes.
    void Share(int width);
    // The first share, as the window is sized to the view: the most it takes, within `client`
    // (0: no bound).
    void ShareWithin(int client);

private:
    QWidget& view_;
    EmbeddedSheets& panes_;
    platform::TreeControl* tree_ = nullptr;
    int most_;
    int leastMargin_;
    int margin_ = kTreeViewMargin;
};

} // namespace editorui
