#pragma once
// A tree of text nodes with item data and images. The selection and the expansion follow the
// notifications: kSelChanging comes before the selection moves, whether by mouse, keyboard,
// program or the deletion of the selected node, and a handler that refuses it keeps the old
// selection (a deleted node goes all the same, leaving no selection); kSelChanged follows a
// move. kItemExpanding comes before a node expands or collapses, by the user or the program,
// and may refuse it. kDoubleClicked comes before the double click's own expand or collapse
// (of a node with children), which a handler can refuse; Return on the selected node does the
// same where the dialog acts on a double click. A tree the keys reach with no selection
// selects its current node (the first, when none is current), as lists do (reached_by_keys.h).
#include <QPixmap>
#include <QTreeWidget>
#include <cstdint>
#include <vector>

#include "platform/ui/controls/notification.h"

namespace platform {

class TreeControl : public QTreeWidget {
    Q_OBJECT
public:
    enum class Insert { kFirst, kLast, kSort };
    enum class Expansion { kExpand, kCollapse, kToggle };

    // `linesAtRoot`: root nodes show their expand button.
    explicit TreeControl(bool linesAtRoot = true, QWidget* parent = nullptr);

    // Dotted lines join each node to its parent and its siblings (the style draws none itself).
    void ShowLines(bool show);
    bool ShowsLines() const { return lines_; }

    // Under `parent` (null: a root node); -1 images: none.
    TreeItem* InsertItem(const QString& text, TreeItem* parent = nullptr, Insert where = Insert::kLast, int image = -1,
                         int selectedImage = -1);
    // A node (no images) with `children` below it: the nodes of the children are made only when
    // the node first expands or its first child is asked for (GetChildItem), so that a tree of
    // thousands opens at the cost of its top nodes. `where` places the node among its siblings
    // and its children among themselves (kSort: as inserting them one by one with kSort would).
    TreeItem* InsertFoldedBranch(const QString& text, QStringList children, TreeItem* parent, Insert where);
    // Deletes the node and everything below it.
    void DeleteItem(TreeItem* item);
    void DeleteAllItems();

    QString GetItemText(const TreeItem* item) const;
    void SetItemText(TreeItem* item, const QString& text);
    TreeItem* GetParentItem(const TreeItem* item) const;
    // The first child; with null, the first root node.
    TreeItem* GetChildItem(const TreeItem* item) const;
    TreeItem* GetNextSiblingItem(const TreeItem* item) const;
    TreeItem* GetPrevSiblingItem(const TreeItem* item) const;
    TreeItem* GetRootItem() const { return GetChildItem(nullptr); }
    bool ItemHasChildren(const TreeItem* item) const;
    int GetCount() const;

    void SetItemData(TreeItem* item, intptr_t data);
    intptr_t GetItemData(const TreeItem* item) const;

    void SetImageList(std::vector<QPixmap> images);
    void SetItemImage(TreeItem* item, int image, int selectedImage);

    TreeItem* GetSelectedItem() const { return selected_; }
    // Moves the selection with the notifications (null: no selection); false when refused.
    bool SelectItem(TreeItem* item);
    // With the kItemExpanding notification; false when refused.
    bool Expand(TreeItem* item, Expansion how);
    bool IsExpanded(const TreeItem* item) const { return item && item->isExpanded(); }

    // Sorts the children of `parent` (null: the root nodes) by text, ignoring letter case.
    void SortChildren(TreeItem* parent);

    // The width the widest node takes in the tree's columns, open or not, its indentation with
    // it: `depth` levels down at most (0: the root nodes alone; -1: every level). Children not
    // made yet count without being made.
    int NamesWidth(int depth = -1) const;
    // The tree's own width with every name whole: its names, its frame and a scroll bar down.
    int WidthAtNames() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
    void updateGeometries() override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;

private:
    class Node;
    static TreeItem* MakeNode(const QString& text, int image, int selectedImage);
    static void AddChildren(TreeItem* branch, const QStringList& children, Insert where);
    // Makes the children a folded branch holds back.
    static void Unfold(const TreeItem* item);
    bool Select(TreeItem* item, SelectCause cause);
    // Reports a double click on the node, then opens or closes it unless a handler refused.
    void DoubleClick(TreeItem* item);
    // The selected node is going away: the selection moves to `next` with the notifications,
    // or to none when that is refused.
    void MoveSelectionAway(TreeItem* next);
    void SetSelectionQuietly(TreeItem* item);
    // Makes the view's current node follow a move that the view made itself, or puts it back.
    void TakeViewMove(SelectCause cause);
    bool OnButton(TreeItem* item, const QPoint& pos) const;
    // The node under a left-button click; a click on a node's button opens or closes the node
    // instead and answers null, as does a click on no node.
    TreeItem* NodeForClick(QMouseEvent* event);
    void ShowImage(TreeItem* item);

    std::vector<QPixmap> images_;
    TreeItem* selected_ = nullptr;
    bool internal_ = false;
    bool lines_ = false;
    int changing_ = 0; // depth of selection changes under way
};

} // namespace platform
