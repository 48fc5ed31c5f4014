/*
 * Implements a tree whose selection is kept in selected_, apart from the current item of the Qt
 * view. A move by mouse, key or call goes through Select, which sends a changing message that can
 * refuse, applies the move quietly, then sends a changed message. Keys that Qt handles move the
 * view first, and the selection then follows or the view is put back. Branches may hold their
 * children as bare texts until they are unfolded. Handlers may delete nodes while a message is
 * out, so persistent indexes are taken before sending and checked afterwards.
 */
#include "platform/ui/controls/tree_control.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/reached_by_keys.h"
#include "platform/ui/controls/string_list_search.h"

namespace platform {

namespace {

// All three are stored in column 0 of an item: the caller's number, then the image indexes for the
// unselected and the selected state.
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

} // namespace

// Nodes sort by text without regard to letter case. A node may hold the texts of children not
// made yet.
class TreeControl::Node : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }

    // Texts of the children still to be made, and the order to make them in. Once Unfold has run
    // the list is empty, and the children exist as items.
    QStringList pending;
    Insert pendingOrder = Insert::kLast;
};

TreeControl::TreeControl(bool linesAtRoot, QWidget* parent) : QTreeWidget(parent)
{
    FocusTracker::Ensure();
    setHeaderHidden(true);
    setColumnCount(1);
    // The one column is as wide as the tree, however narrow (updateGeometries): a name cut short
    // is elided, with no sideways bar that would uncover nothing.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    setRootIsDecorated(linesAtRoot);
    // The view's own ways to open and close a node are off, so that a click or key goes through
    // Expand, which asks the handlers first.
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReportsOnReturn(*this, Notification::kDoubleClicked);
}

void TreeControl::ShowLines(bool show)
{
    lines_ = show;
    viewport()->update();
}

void TreeControl::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const int indent = indentation();
    if (lines_ && indent > 0) {
        painter->save();
        painter->setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DotLine));
        const auto hasNext = [](const QModelIndex& i) { return i.sibling(i.row() + 1, 0).isValid(); };
        // The node's own column, next to its text: up to its parent or previous sibling, across
        // to the node, and on down when a sibling follows.
        QRect column(rect.right() + 1 - indent, rect.top(), indent, rect.height());
        // Fails when the node has no column, as for a top-level node without lines at the root.
        // With an indent of 20 and a rect from 0 to 39, the node's column starts at 20 and its
        // parent's at 0.
        if (column.left() >= rect.left()) {
            const int x = column.center().x();
            const int y = column.center().y();
            // Only the first top-level node has nothing above it to join, so its line starts at
            // its own middle instead of the top of the row.
            const bool first = !index.parent().isValid() && index.row() == 0;
            painter->drawLine(x, first ? y : column.top(), x, hasNext(index) ? column.bottom() : y);
            painter->drawLine(x, y, column.right(), y);
        }
        // Each ancestor's column carries its line on past the node while a sibling of it follows.
        QModelIndex ancestor = index.parent();
        // Moves one indent left for each ancestor and stops at the edge of the rect, so ancestors
        // without a column draw nothing.
        for (column.translate(-indent, 0); ancestor.isValid() && column.left() >= rect.left();
             column.translate(-indent, 0), ancestor = ancestor.parent()) {
            if (hasNext(ancestor)) {
                painter->drawLine(column.center().x(), column.top(), column.center().x(), column.bottom());
            }
        }
        painter->restore();
    }
    // Called last, so that the expand buttons are painted over the dotted lines.
    QTreeWidget::drawBranches(painter, rect, index);
}

namespace {

// QString::compare without regard to letter case, with the plain ASCII front of the texts (most
// names are nothing else) compared in place.
bool LessIgnoringCase(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Everything before i is already equal, so comparing the remainders from here decides the
        // whole order.
        if (x >= 0x80 || y >= 0x80)
            return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive) < 0;
        if (x >= u'A' && x <= u'Z')
            x += u'a' - u'A';
        if (y >= u'A' && y <= u'Z')
            y += u'a' - u'A';
        if (x != y)
            return x < y;
    }
    // One text is the front of the other, and the shorter goes first: "Tree" before "Trees". Equal
    // texts give false, as a strict ordering for the sort must.
    return a.size() < b.size();
}

// Where a node of `text` goes among the children of `under`.
int InsertPosition(const QTreeWidgetItem* under, const QString& text, TreeControl::Insert where)
{
    const int count = under->childCount();
    if (where == TreeControl::Insert::kFirst)
        return 0;
    if (where == TreeControl::Insert::kSort)
        return StringListSearch::SortedPosition(
            count, [under](int i) { return under->child(i)->text(0); }, text);
    return count;
}

} // namespace

// The node returned belongs to no tree yet; the caller has to insert it, which hands it over to
// the parent item.
TreeItem* TreeControl::MakeNode(const QString& text, int image, int selectedImage)
{
    auto* node = new Node;
    node->setText(0, text);
    // A node without images stores none: reading them gives -1.
    if (image >= 0 || selectedImage >= 0) {
        node->setData(0, kImageRole, image);
        node->setData(0, kSelectedImageRole, selectedImage);
    }
    return node;
}

TreeItem* TreeControl::InsertItem(const QString& text, TreeItem* parent, Insert where, int image, int selectedImage)
{
    // A null parent means the top level, whose items Qt keeps under an invisible root.
    QTreeWidgetItem* under = parent ? parent : invisibleRootItem();
    TreeItem* node = MakeNode(text, image, selectedImage);
    under->insertChild(InsertPosition(under, text, where), node);
    ShowImage(node);
    return node;
}

void TreeControl::AddChildren(TreeItem* branch, const QStringList& children, Insert where)
{
    // Sorts indexes rather than the texts, so the caller's list stays as it is.
    std::vector<int> order(size_t(children.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    if (where == Insert::kSort) {
        // Stable, so that equal texts keep their order, each after those before it, as kSort
        // puts them.
        std::stable_sort(order.begin(), order.end(),
                         [&children](int a, int b) { return LessIgnoringCase(children[a], children[b]); });
    } else if (where == Insert::kFirst) {
        // Putting a, b, c each in front of the last would leave c, b, a, so the batch is reversed
        // to match.
        std::reverse(order.begin(), order.end());
    }
    // Built while outside the tree, the nodes cost the model nothing; it learns of them once.
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(children.size());
    for (int i : order)
        nodes.append(MakeNode(children[i], -1, -1));
    // The batch goes in after children the branch already has; the order applies within the batch.
    branch->addChildren(nodes);
}

// Inserts a branch whose children stay as texts until something needs them, so a large branch
// costs one item at first. With no children given it is an ordinary leaf.
TreeItem* TreeControl::InsertFoldedBranch(const QString& text, QStringList children, TreeItem* parent, Insert where)
{
    auto* branch = static_cast<Node*>(MakeNode(text, -1, -1));
    if (!children.isEmpty()) {
        branch->pending = std::move(children);
        branch->pendingOrder = where;
        // The branch has no child items yet, so Qt would otherwise draw no button to open it with.
        branch->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    QTreeWidgetItem* under = parent ? parent : invisibleRootItem();
    under->insertChild(InsertPosition(under, text, where), branch);
    return branch;
}

// Makes the waiting children into items; a null item, or a node with none waiting, is left alone.
// It takes a const item because const lookups such as GetChildItem have to call it.
void TreeControl::Unfold(const TreeItem* item)
{
    auto* node = dynamic_cast<Node*>(const_cast<TreeItem*>(item));
    if (!node || node->pending.isEmpty())
        return;
    const QStringList children = std::move(node->pending);
    // Emptied before the items are made, so the same children are not counted both as texts and as
    // items.
    node->pending.clear();
    // From here the button depends on real children again and goes away if they are all removed.
    node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    AddChildren(node, children, node->pendingOrder);
}

bool TreeControl::ItemHasChildren(const TreeItem* item) const
{
    if (!item)
        return false;
    const auto* node = dynamic_cast<const Node*>(item);
    return item->childCount() > 0 || (node && !node->pending.isEmpty());
}

// Moves the selection off a node about to be deleted, with the same two messages as Select. A
// refusal cannot keep the old node, so it leaves nothing selected instead of taking the next one.
void TreeControl::MoveSelectionAway(TreeItem* next)
{
    if (changing_ > 0) {
        // A handler of the change under way deletes the node being left: that change goes on.
        SetSelectionQuietly(nullptr);
        return;
    }
    TreeItem* old = selected_;
    // A handler may delete either node, after which its pointer must not be used; an index of a
    // deleted node turns invalid and tells so.
    QPersistentModelIndex oldIndex(indexFromItem(old));
    QPersistentModelIndex nextIndex(indexFromItem(next));
    NotifyEvent changing;
    changing.code = Notification::kSelChanging;
    changing.oldItem = old;
    changing.newItem = next;
    ++changing_;
    SendNotification(this, changing);
    --changing_;
    next = (changing.refuse || !nextIndex.isValid()) ? nullptr : itemFromIndex(nextIndex);
    SetSelectionQuietly(next);
    NotifyEvent changed;
    changed.code = Notification::kSelChanged;
    changed.oldItem = oldIndex.isValid() ? itemFromIndex(oldIndex) : nullptr;
    changed.newItem = next;
    SendNotification(this, changed);
}

void TreeControl::DeleteItem(TreeItem* item)
{
    if (!item) {
        return;
    }
    bool holdsSelection = false;
    // Walks up from the selected node, since deleting an ancestor takes the selected node with it.
    for (TreeItem* s = selected_; s; s = s->parent()) {
        holdsSelection = holdsSelection || s == item;
    }
    QPersistentModelIndex index(indexFromItem(item));
    if (holdsSelection) {
        // Of siblings A, B, C, deleting B selects C and deleting C selects B; an only child gives
        // way to its parent, and an only top-level node to nothing.
        TreeItem* next = GetNextSiblingItem(item);
        if (!next) {
            next = GetPrevSiblingItem(item);
        }
        if (!next) {
            next = item->parent();
        }
        MoveSelectionAway(next);
    }
    // A handler of the messages above may already have deleted the item, and deleting it again
    // would be undefined.
    if (index.isValid()) {
        delete itemFromIndex(index);
    }
}

void TreeControl::DeleteAllItems()
{
    if (selected_) {
        MoveSelectionAway(nullptr);
    }
    clear();
    // A handler may have selected another node during the messages, and clear() has just deleted
    // that one too.
    selected_ = nullptr;
}

QString TreeControl::GetItemText(const TreeItem* item) const
{
    return item ? item->text(0) : QString();
}

void TreeControl::SetItemText(TreeItem* item, const QString& text)
{
    if (item) {
        item->setText(0, text);
    }
}

TreeItem* TreeControl::GetParentItem(const TreeItem* item) const
{
    return item ? item->parent() : nullptr;
}

TreeItem* TreeControl::GetChildItem(const TreeItem* item) const
{
    // The first child may still be only a text, so it is made before the lookup. A null item asks
    // for the first top-level node.
    Unfold(item);
    const QTreeWidgetItem* under = item ? item : invisibleRootItem();
    return under->childCount() > 0 ? under->child(0) : nullptr;
}

TreeItem* TreeControl::GetNextSiblingItem(const TreeItem* item) const
{
    if (!item) {
        return nullptr;
    }
    const QTreeWidgetItem* under = item->parent() ? item->parent() : invisibleRootItem();
    int i = under->indexOfChild(const_cast<TreeItem*>(item));
    return i + 1 < under->childCount() ? under->child(i + 1) : nullptr;
}

TreeItem* TreeControl::GetPrevSiblingItem(const TreeItem* item) const
{
    if (!item) {
        return nullptr;
    }
    const QTreeWidgetItem* under = item->parent() ? item->parent() : invisibleRootItem();
    int i = under->indexOfChild(const_cast<TreeItem*>(item));
    return i > 0 ? under->child(i - 1) : nullptr;
}

// Counts waiting children without making them: a folded branch with three texts counts as four.
int TreeControl::GetCount() const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeControl*>(this)); *it; ++it) {
        const auto* node = dynamic_cast<const Node*>(*it);
        count += 1 + (node ? int(node->pending.size()) : 0);
    }
    return count;
}

void TreeControl::updateGeometries()
{
    QTreeWidget::updateGeometries();
    // Resized only when the width differs, so a layout pass that changes nothing does not start
    // another one.
    if (header()->sectionSize(0) != viewport()->width()) {
        header()->resizeSection(0, viewport()->width());
    }
}

int TreeControl::WidthAtNames() const
{
    // Adds the frame on both sides and room for a vertical scroll bar, whether or not one is
    // showing.
    return NamesWidth() + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// Gives the width of the widest name with its indentation. A negative depth measures all levels, 0
// the top level alone.
int TreeControl::NamesWidth(int depth) const
{
    const int decoration = rootIsDecorated() ? 1 : 0;
    // A child not made yet has a text alone: the item's size as the delegate gives it for one.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    auto pendingWidth = [&](const QString& text) {
        option.text = text;
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    };
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeControl*>(this)); *it; ++it) {
        int level = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) {
            ++level;
        }
        if (depth >= 0 && level > depth) {
            continue;
        }
        const QModelIndex index = indexFromItem(*it);
        // With root decoration and an indent of 20, a node two levels down starts at (2 + 1) * 20
        // = 60, and its own width is added to that.
        widest = std::max(widest, (level + decoration) * indentation() + sizeHintForIndex(index).width());
        const auto* node = dynamic_cast<const Node*>(*it);
        // Waiting children sit one level below their node, so they are measured only if that level
        // is still within the depth.
        if (node && (depth < 0 || level < depth)) {
            for (const QString& text : node->pending) {
                widest = std::max(widest, (level + 1 + decoration) * indentation() + pendingWidth(text));
            }
        }
    }
    return widest;
}

void TreeControl::SetItemData(TreeItem* item, intptr_t data)
{
    if (item) {
        item->setData(0, kDataRole, QVariant::fromValue<qlonglong>(data));
    }
}

intptr_t TreeControl::GetItemData(const TreeItem* item) const
{
    // An item that never had data stored reads as 0, the same as a null item.
    return item ? intptr_t(item->data(0, kDataRole).toLongLong()) : 0;
}

void TreeControl::SetImageList(std::vector<QPixmap> images)
{
    images_ = std::move(images);
    // An empty list keeps the former icon size, and the loop below then removes the icons.
    if (!images_.empty()) {
        setIconSize(images_.front().size());
    }
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        ShowImage(*it);
    }
}

void TreeControl::SetItemImage(TreeItem* item, int image, int selectedImage)
{
    if (item) {
        item->setData(0, kImageRole, image);
        item->setData(0, kSelectedImageRole, selectedImage);
        ShowImage(item);
    }
}

// Picks the icon by comparing the item with selected_, so it has to run again whenever the
// selection moves. A missing or out-of-range index shows no icon: with two images, 2 is already
// too high.
void TreeControl::ShowImage(TreeItem* item)
{
    const QVariant stored = item->data(0, item == selected_ ? kSelectedImageRole : kImageRole);
    int image = stored.isValid() ? stored.toInt() : -1;
    bool have = image >= 0 && size_t(image) < images_.size();
    item->setIcon(0, have ? QIcon(images_[size_t(image)]) : QIcon());
}

bool TreeControl::SelectItem(TreeItem* item)
{
    return Select(item, SelectCause::kUnknown);
}

// Returns whether the item is selected at the end of the change. Choosing the node already
// selected succeeds without any message.
bool TreeControl::Select(TreeItem* item, SelectCause cause)
{
    if (item == selected_) {
        return true;
    }
    TreeItem* old = selected_;
    QPersistentModelIndex oldIndex(indexFromItem(old));
    QPersistentModelIndex newIndex(indexFromItem(item));
    NotifyEvent changing;
    changing.code = Notification::kSelChanging;
    changing.oldItem = old;
    changing.newItem = item;
    changing.cause = cause;
    // Tells MoveSelectionAway that a change is under way, so a handler that deletes the selected
    // node does not set off a second pair of messages.
    ++changing_;
    SendNotification(this, changing);
    --changing_;
    if (changing.refuse || (item && !newIndex.isValid())) {
        // Uses selected_ rather than old: it is null if the handler deleted the old node. Applying
        // it again also puts back a view that had already moved.
        SetSelectionQuietly(selected_);
        return false;
    }
    SetSelectionQuietly(item);
    NotifyEvent changed;
    changed.code = Notification::kSelChanged;
    changed.oldItem = oldIndex.isValid() ? itemFromIndex(oldIndex) : nullptr;
    changed.newItem = item;
    changed.cause = cause;
    SendNotification(this, changed);
    return true;
}

// Applies a selection to the view without the selection messages. Select and MoveSelectionAway
// send those around it.
void TreeControl::SetSelectionQuietly(TreeItem* item)
{
    TreeItem* before = selected_;
    selected_ = item;
    // Lets selectionCommand give the view's normal answer while the change is made here.
    internal_ = true;
    if (item) {
        for (TreeItem* p = item->parent(); p; p = p->parent()) {
            // Opens the ancestors directly, not through Expand, so no handler is asked and none
            // can keep the selected node hidden.
            p->setExpanded(true);
        }
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
    internal_ = false;
    if (before && before != item) {
        // selected_ has already moved on, so this gives the former node its unselected image.
        ShowImage(before);
    }
    if (item) {
        ShowImage(item);
    }
}

// Called after Qt has moved its current node by itself. It makes the selection follow, or returns
// the view to selected_ if the move is refused or no node is current.
void TreeControl::TakeViewMove(SelectCause cause)
{
    TreeItem* current = currentItem();
    if (current == selected_) {
        return;
    }
    if (!current || !Select(current, cause)) {
        SetSelectionQuietly(selected_);
    }
}

bool TreeControl::Expand(TreeItem* item, Expansion how)
{
    if (!item) {
        return false;
    }
    bool expand = how == Expansion::kExpand || (how == Expansion::kToggle && !item->isExpanded());
    // Already in the wanted state: this counts as success and no message is sent.
    if (expand == item->isExpanded()) {
        return true;
    }
    QPersistentModelIndex index(indexFromItem(item));
    NotifyEvent e;
    e.code = Notification::kItemExpanding;
    e.newItem = item;
    e.expand = expand;
    SendNotification(this, e);
    if (e.refuse || !index.isValid()) {
        return false;
    }
    // Made only after the handlers have agreed, so a refused opening leaves the children as texts.
    // A closing needs none.
    if (expand)
        Unfold(item);
    item->setExpanded(expand);
    return true;
}

void TreeControl::SortChildren(TreeItem* parent)
{
    // Children still waiting as texts must become items first, or the sort would miss them.
    Unfold(parent);
    (parent ? parent : invisibleRootItem())->sortChildren(0, Qt::AscendingOrder);
}

bool TreeControl::OnButton(TreeItem* item, const QPoint& pos) const
{
    if (!ItemHasChildren(item)) {
        return false;
    }
    QRect r = visualItemRect(item);
    // The button fills the one indent left of the node's text area: if that starts at 40 and the
    // indent is 20, x from 20 to 39 hits it.
    return pos.x() < r.left() && pos.x() >= r.left() - indentation();
}

// Returns the node to act on, or null when the click is used up or means nothing here. A click on
// a button toggles the branch and does not select it.
TreeItem* TreeControl::NodeForClick(QMouseEvent* event)
{
    TreeItem* item = itemAt(event->position().toPoint());
    if (!item || event->button() != Qt::LeftButton) {
        return nullptr;
    }
    if (OnButton(item, event->position().toPoint())) {
        Expand(item, Expansion::kToggle);
        return nullptr;
    }
    return item;
}

void TreeControl::mousePressEvent(QMouseEvent* event)
{
    // The press gave the focus to the tree first; a box that refused to let it go (its check
    // put the focus back, after its message) keeps it, and the press selects nothing, so the
    // selection change does not check the same value again.
    if ((focusPolicy() & Qt::ClickFocus) && window()->focusWidget() != this) {
        return;
    }
    if (TreeItem* item = NodeForClick(event)) {
        Select(item, SelectCause::kMouse);
    }
}

void TreeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (TreeItem* item = NodeForClick(event)) {
        DoubleClick(item);
    }
}

void TreeControl::DoubleClick(TreeItem* item)
{
    // The handler may delete the node, so it is looked up again through the index before it is
    // toggled.
    QPersistentModelIndex index(indexFromItem(item));
    NotifyEvent e;
    e.code = Notification::kDoubleClicked;
    e.newItem = item;
    SendNotification(this, e);
    // A leaf has nothing to open: marked open, Left would close it rather than go to its parent.
    if (!e.refuse && index.isValid() && ItemHasChildren(itemFromIndex(index))) {
        Expand(itemFromIndex(index), Expansion::kToggle);
    }
}

void TreeControl::mouseMoveEvent(QMouseEvent* event)
{
    // No drag selection: only the press selects.
    if (event->buttons() == Qt::NoButton) {
        QTreeWidget::mouseMoveEvent(event);
    }
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    TreeItem* sel = selected_;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left closes an open node first; pressed again on the closed node, it goes to the parent.
        if (sel && sel->isExpanded()) {
            Expand(sel, Expansion::kCollapse);
        } else if (sel && sel->parent()) {
            Select(sel->parent(), SelectCause::kKeyboard);
        }
        return;
    case Qt::Key_Right:
        if (sel && ItemHasChildren(sel)) {
            if (!sel->isExpanded()) {
                Expand(sel, Expansion::kExpand);
            } else {
                Select(sel->child(0), SelectCause::kKeyboard);
            }
        }
        return;
    case Qt::Key_Plus: Expand(sel, Expansion::kExpand); return;
    case Qt::Key_Minus: Expand(sel, Expansion::kCollapse); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The selected node, as a double click on it, where the dialog acts on that; else
        // Return is the dialog's.
        if (sel && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && ReturnActs(*this)) {
            DoubleClick(sel);
            return;
        }
        QTreeWidget::keyPressEvent(event);
        return;
    // Arrows, Home, End and the like move Qt's current node, and the selection is brought after
    // it.
    default: QTreeWidget::keyPressEvent(event); TakeViewMove(SelectCause::kKeyboard);
    }
}

void TreeControl::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // An invalid index gives a null item, and the selection then stays as it is.
    if (TreeItem* node = itemFromIndex(RowReachedByKeys(*this, *event))) {
        Select(node, SelectCause::kKeyboard);
    }
}

void TreeControl::keyboardSearch(const QString& search)
{
    QTreeWidget::keyboardSearch(search);
    // Typing letters moves only the current node, so the selection has to be brought along here as
    // well.
    TakeViewMove(SelectCause::kKeyboard);
}

QItemSelectionModel::SelectionFlags TreeControl::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // The view moves only its current node; the selection follows through Select.
    return internal_ ? QTreeWidget::selectionCommand(index, event) : QItemSelectionModel::NoUpdate;
}

} // namespace platform
