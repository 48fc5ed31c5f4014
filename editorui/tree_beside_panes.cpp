#include "editorui/tree_beside_panes.h"

#include <QStyle>
#include <QTreeView>
#include <algorithm>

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

int TopLevelNamesWidth(const QTreeView& tree)
{
    const QAbstractItemModel* model = tree.model();
    int widest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        widest = std::max(widest, tree.sizeHintForIndex(model->index(row, 0)).width());
    }
    const int decoration = tree.rootIsDecorated() ? tree.indentation() : 0;
    return widest + decoration + 2 * tree.frameWidth() +
        tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tree);
}

} // namespace editorui
