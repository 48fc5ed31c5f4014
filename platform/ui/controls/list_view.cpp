/*
 * Shows items in columns and lets the program edit their labels under the control of its handlers.
 * EditLabel makes Qt ask the delegate for an editor, and the delegate sends kBeginLabelEdit
 * through AskBeginEdit. When the edit closes, setModelData or destroyEditor reports it through
 * AskEndEdit. The view's editor_ and editing_ mark the edit under way and tell the delegate
 * whether its end was already reported.
 */
#include "platform/ui/controls/list_view.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/reached_by_keys.h"
#include "platform/ui/controls/string_list_search.h"

namespace platform {

// Makes the label edit field and asks the list view before the edit starts and before its
// text is taken.
class ListView::LabelDelegate : public QStyledItemDelegate {
public:
    explicit LabelDelegate(ListView* view) : QStyledItemDelegate(view), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // Only the label column is editable; a null editor makes Qt drop the edit.
        if (index.column() != 0) {
            return nullptr;
        }
        auto* edit = new EditBox(parent);
        // Both fields are set before the question is sent, so a kBeginLabelEdit handler can
        // already reach the field through GetEditControl.
        view_->editor_ = edit;
        view_->editing_ = index.row();
        if (!view_->AskBeginEdit(index.row())) {
            // Cleared before the field is deleted, so a refused edit leaves no trace and EditLabel
            // answers null.
            view_->editor_ = nullptr;
            view_->editing_ = -1;
            delete edit;
            return nullptr;
        }
        return edit;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QString text = static_cast<EditBox*>(editor)->text();
        // The model is written only if the handler accepts; otherwise the item keeps its old
        // label.
        if (view_->AskEndEdit(index.row(), text, false)) {
            model->setData(index, text, Qt::EditRole);
        }
    }

    // Qt also comes here after a commit. By then AskEndEdit has set editing_ to -1, so the test
    // fails and kEndLabelEdit is not sent a second time.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // An edit closed without its text taken was abandoned (Escape).
        if (view_->editing_ == index.row() && view_->editor_ == editor) {
            view_->AskEndEdit(index.row(), QString(), true);
        }
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    ListView* view_;
};

ListView::ListView(bool sorted, bool multiSelect, QWidget* parent) : QTreeWidget(parent), sorted_(sorted)
{
    FocusTracker::Ensure();
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setColumnCount(0);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // No click or key opens an editor; an edit starts through editItem, which EditLabel calls.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new LabelDelegate(this));
    // Nothing is muted here, unlike in the list box: selection changes made by the program are
    // reported too.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            [this] { SendNotification(this, Notification::kSelChange); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* it) {
        NotifyEvent e;
        e.code = Notification::kDoubleClicked;
        e.item = indexOfTopLevelItem(it);
        SendNotification(this, e);
    });
}

int ListView::InsertColumn(int column, const QString& heading, int width, Qt::Alignment align)
{
    int columns = columnCount();
    column = std::clamp(column, 0, columns);
    setColumnCount(columns + 1);
    QTreeWidgetItem* head = headerItem();
    // Headings, alignments and widths move right starting from the last column, so none is
    // overwritten before it is copied. Inserting at 1 among 3 columns copies 2 to 3, then 1 to 2,
    // and column 1 is then free for the new heading.
    for (int c = columns; c > column; --c) {
        head->setText(c, head->text(c - 1));
        head->setTextAlignment(c, Qt::Alignment(head->textAlignment(c - 1)));
        setColumnWidth(c, columnWidth(c - 1));
    }
    head->setText(column, heading);
    head->setTextAlignment(column, align | Qt::AlignVCenter);
    setColumnWidth(column, width);
    return column;
}

int ListView::InsertItem(int index, const QString& text)
{
    int count = topLevelItemCount();
    if (sorted_) {
        index = StringListSearch::SortedPosition(
            count, [this](int i) { return topLevelItem(i)->text(0); }, text);
    } else if (index < 0 || index > count) {
        index = count;
    }
    auto* it = new QTreeWidgetItem;
    it->setText(0, text);
    // Qt's tree items are not editable by default, and without this flag editItem would open no
    // editor.
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    // Alignment is copied from the header at insertion, so the columns should be in place before
    // the items are added.
    for (int c = 0; c < columnCount(); ++c) {
        it->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    }
    insertTopLevelItem(index, it);
    return index;
}

bool ListView::SetItemText(int index, int column, const QString& text)
{
    QTreeWidgetItem* it = topLevelItem(index);
    if (!it || column < 0 || column >= columnCount()) {
        return false;
    }
    it->setText(column, text);
    return true;
}

QString ListView::GetItemText(int index, int column) const
{
    QTreeWidgetItem* it = topLevelItem(index);
    return it ? it->text(column) : QString();
}

bool ListView::DeleteItem(int index)
{
    if (index < 0 || index >= topLevelItemCount()) {
        return false;
    }
    delete takeTopLevelItem(index);
    return true;
}

// The indexes refer to the list as it was before the call, so callers need not adjust them for
// items already deleted.
void ListView::DeleteItems(const std::vector<int>& indexes)
{
    if (indexes.empty()) {
        return;
    }
    // Taking the items one by one costs a pass over the list each.
    const QList<QTreeWidgetItem*> all = invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem*> kept;
    kept.reserve(all.size());
    size_t next = 0;
    for (int i = 0; i < int(all.size()); ++i) {
        // Skips indexes already passed, such as duplicates or negative ones. With 5 items and
        // indexes 1, 1, 3, row 1 is deleted, row 2 steps over the second 1 and is kept, and row 3
        // is deleted. Indexes past the end match nothing.
        while (next < indexes.size() && indexes[next] < i) {
            ++next;
        }
        if (next < indexes.size() && indexes[next] == i) {
            delete all[i];
        } else {
            kept.push_back(all[i]);
        }
    }
    addTopLevelItems(kept);
}

void ListView::DeleteAllItems()
{
    clear();
}

void ListView::SetItemData(int index, intptr_t data)
{
    if (QTreeWidgetItem* it = topLevelItem(index)) {
        it->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    }
}

intptr_t ListView::GetItemData(int index) const
{
    QTreeWidgetItem* it = topLevelItem(index);
    return it ? intptr_t(it->data(0, Qt::UserRole).toLongLong()) : 0;
}

int ListView::GetSelectedCount() const
{
    return int(selectedItems().size());
}

// Walking the rows from the top gives ascending indexes, the order DeleteItems requires.
std::vector<int> ListView::GetSelectedItems() const
{
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected()) {
            rows.push_back(i);
        }
    }
    return rows;
}

EditBox* ListView::EditLabel(int index)
{
    QTreeWidgetItem* it = topLevelItem(index);
    if (!it) {
        return nullptr;
    }
    setFocus();
    scrollToItem(it);
    // The delegate's createEditor runs within this call, so editor_ already holds the new field,
    // or null after a refusal, when it is returned.
    editItem(it, 0);
    return editor_;
}

bool ListView::AskBeginEdit(int index)
{
    NotifyEvent e;
    e.code = Notification::kBeginLabelEdit;
    e.item = index;
    e.text = GetItemText(index, 0);
    SendNotification(this, e);
    // refuse starts out false, so the edit goes ahead when no handler is there to object.
    return !e.refuse;
}

// Forgets the edit before telling the dialog, so GetEditControl answers null inside the handler
// and destroyEditor finds nothing left to report. A cancelled edit answers false whatever the
// handler does with refuse.
bool ListView::AskEndEdit(int index, const QString& text, bool cancelled)
{
    editing_ = -1;
    editor_ = nullptr;
    NotifyEvent e;
    e.code = Notification::kEndLabelEdit;
    e.item = index;
    e.text = text;
    e.cancelled = cancelled;
    SendNotification(this, e);
    return !cancelled && !e.refuse;
}

void ListView::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    SelectRowReachedByKeys(*this, *event);
}

} // namespace platform
