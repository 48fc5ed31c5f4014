#include "editorui/tree_beside_panes.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "editorui/embedded_sheets.h"
#include "platform/ui/controls/tree_control.h"

namespace editorui {

TreeBesidePanes ShareViewWidth(int width, int least, int most, int want, int leastMargin)
{
    const int room = std::max(width - kTreeViewMargins, 0);
    TreeBesidePanes share;
    share.tree = std::clamp(room - want, std::min(least, most), most);
    if (const int shortBy = want - (room - share.tree); shortBy > 0) {
        share.margin -= std::clamp((shortBy + 1) / 2, 0, std::max(kTreeViewMargin - leastMargin, 0));
    }
    share.panes = std::max(room + 2 * (kTreeViewMargin - share.margin) - share.tree, 1);
    return share;
}

namespace {

// A tree `names` wide inside, with its frame and a scroll bar down.
int TreeWidthFor(const platform::TreeControl& tree, int names)
{
    return names + 2 * tree.frameWidth() + tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
}

} // namespace

PanesBesideTree PanesWidthBeside(int client, TreeWidths tree, const std::function<int(int room)>& own, int tabs)
{
    const int top = std::min(tree.top, tree.most);
    const int names = std::clamp(tree.names, top, tree.most);
    auto roomBeside = [client](int width) { return std::max(client - kTreeViewMargins - width, 1); };
    // Every label on one line comes first: beside the tree at its most where that leaves the room,
    // else beside the tree as wide as it may be down to its names, then its top-level names.
    const int whole = std::max(own(kUnboundedRoom), tabs);
    for (const int least : {tree.most, names, top}) {
        if (whole <= roomBeside(least)) {
            return {std::max(roomBeside(tree.most), whole), whole, true};
        }
    }
    // Where some label wraps however narrow the tree, the panes are laid out in the room the tree at
    // its names leaves, where they fit there; else the tree gives way down to its top-level names
    // for the panes at their least, their tabs scrolling.
    const int namesRoom = roomBeside(names);
    if (const int panes = std::max(own(namesRoom), tabs); panes <= namesRoom) {
        return {namesRoom, panes, false};
    }
    const int least = own(1);
    return {std::min(roomBeside(top), least), least, false};
}

int TopLevelNamesWidth(const platform::TreeControl& tree)
{
    return TreeWidthFor(tree, tree.NamesWidth(0));
}

int NamesWidth(const platform::TreeControl& tree)
{
    return TreeWidthFor(tree, tree.NamesWidth());
}

QRect TreeBesideFixedPanes::LayoutSize() const
{
    const QSize panes = panes_.Size();
    const int tree = tree_ ? tree_->width() : most_;
    return QRect(0, 0, kTreeViewMargin + tree + panes.width() + 2 * margin_, panes.height() + 20);
}

void TreeBesideFixedPanes::Share(int width)
{
    if (!tree_) {
        return;
    }
    const TreeBesidePanes share =
        ShareViewWidth(width, TopLevelNamesWidth(*tree_), most_, panes_.Size().width(), leastMargin_);
    if (share.tree == tree_->width() && share.margin == margin_) {
        return;
    }
    margin_ = share.margin;
    tree_->resize(share.tree, tree_->height());
    panes_.Move(QPoint(kTreeViewMargin + share.tree + margin_, kTreeViewMargin));
    if (view_.isVisible()) {
        view_.setMinimumSize(LayoutSize().size());
    }
}

void TreeBesideFixedPanes::ShareWithin(int client)
{
    const int wanted = kTreeViewMargins + most_ + panes_.Size().width();
    Share(client > 0 ? std::min(client, wanted) : wanted);
}

} // namespace editorui
