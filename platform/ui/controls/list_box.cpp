/*
 * Keeps a list of strings that callers address by index and tells the dialog when the user changes
 * the selection. Qt's selection signal is turned into a notification by a lambda in the
 * constructor. settingSelection_ mutes that lambda while these methods change the selection
 * themselves, so a caller hears nothing of its own changes. Lookups read the rows through GetText.
 */
#include "platform/ui/controls/list_box.h"

#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/reached_by_keys.h"
#include "platform/ui/controls/string_list_search.h"

namespace platform {

ListBox::ListBox(bool sorted, bool multiSelect, QWidget* parent) : QListWidget(parent), sorted_(sorted)
{
    FocusTracker::Ensure();
    setSelectionMode(multiSelect ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    // Qt's own sorting would move rows after insertion, and the index AddString answers would no
    // longer be the entry's.
    setSortingEnabled(false);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!settingSelection_) {
            SendNotification(this, Notification::kSelChange);
        }
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { SendNotification(this, Notification::kDoubleClicked); });
}

int ListBox::AddString(const QString& text)
{
    int index = sorted_ ? StringListSearch::SortedPosition(
                              count(), [this](int i) { return GetText(i); }, text)
                        : count();
    insertItem(index, text);
    return index;
}

// Places the entry where asked even in a sorted list. An index out of range appends: with 3
// entries, -1 and 7 both give 3.
int ListBox::InsertString(int index, const QString& text)
{
    if (index < 0 || index > count()) {
        index = count();
    }
    insertItem(index, text);
    return index;
}

int ListBox::DeleteString(int index)
{
    if (index < 0 || index >= count()) {
        return -1;
    }
    // Taking out a selected row changes the selection, which must not be reported as the user's
    // doing.
    settingSelection_ = true;
    // takeItem gives up ownership of the item, so it is deleted here.
    delete takeItem(index);
    settingSelection_ = false;
    return count();
}

void ListBox::ResetContent()
{
    settingSelection_ = true;
    clear();
    settingSelection_ = false;
}

QString ListBox::GetText(int index) const
{
    QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

int ListBox::GetCurSel() const
{
    // Asks for the selection, not Qt's current row, which can exist with nothing selected.
    QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

int ListBox::SetCurSel(int index)
{
    settingSelection_ = true;
    if (index < 0 || index >= count()) {
        clearSelection();
        index = -1;
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    settingSelection_ = false;
    return index;
}

void ListBox::SetSel(int index, bool selected)
{
    settingSelection_ = true;
    // A negative index means every entry; one past the end finds no item and changes nothing.
    if (index < 0) {
        for (int i = 0; i < count(); ++i) {
            item(i)->setSelected(selected);
        }
    } else if (QListWidgetItem* it = item(index)) {
        it->setSelected(selected);
    }
    settingSelection_ = false;
}

int ListBox::GetSelCount() const
{
    return int(selectedItems().size());
}

std::vector<int> ListBox::GetSelItems() const
{
    std::vector<int> rows;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->isSelected()) {
            rows.push_back(i);
        }
    }
    return rows;
}

int ListBox::FindString(int start, const QString& prefix) const
{
    return StringListSearch::FindPrefix(
        count(), [this](int i) { return GetText(i); }, start, prefix);
}

int ListBox::FindStringExact(int start, const QString& text) const
{
    return StringListSearch::FindExact(
        count(), [this](int i) { return GetText(i); }, start, text);
}

void ListBox::SetItemData(int index, intptr_t data)
{
    if (QListWidgetItem* it = item(index)) {
        it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    }
}

intptr_t ListBox::GetItemData(int index) const
{
    QListWidgetItem* it = item(index);
    // 0 stands both for a missing entry and for one whose data was never set.
    return it ? intptr_t(it->data(Qt::UserRole).toLongLong()) : 0;
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    SelectRowReachedByKeys(*this, *event);
}

} // namespace platform
