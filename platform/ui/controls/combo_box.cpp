/*
 * Wraps the toolkit's combo box in index-based calls whose bad indexes become the end of the list,
 * or -1, instead of failing. The constructor decides the shape: an editable combo gets an EditBox
 * as its line edit, and Text, SetText, SetLimitText and ResetContent work on that field. User
 * actions leave through SendNotification, wired to toolkit signals that fire for the user and not
 * for calls from the program.
 */
#include "platform/ui/controls/combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/focus_tracker.h"
#include "platform/ui/controls/notification_sink.h"
#include "platform/ui/controls/page_keys.h"
#include "platform/ui/controls/string_list_search.h"

namespace platform {

ComboBox::ComboBox(bool editable, bool sorted, QWidget* parent) : QComboBox(parent), sorted_(sorted)
{
    FocusTracker::Ensure();
    setMaxVisibleItems(30);
    if (editable) {
        setEditable(true);
        // An edit field that reports nothing of its own: the combo reports for it.
        auto* edit = new EditBox(this);
        setLineEdit(edit);
        // Without this, Return in the field would add the typed text to the list as a new entry.
        setInsertPolicy(QComboBox::NoInsert);
        // The toolkit gives an editable combo a completer by default, which would finish the
        // user's typing with a matching entry.
        setCompleter(nullptr);
        connect(edit, &QLineEdit::textEdited, this, [this] { SendNotification(this, Notification::kEditChange); });
        // A line selected into the field shows its start, as a text set into it does.
        connect(this, &QComboBox::currentIndexChanged, edit, [edit] { edit->home(false); });
    }
    // Unlike currentIndexChanged, activated is raised for the user's choice alone, and also when
    // the same entry is chosen again.
    connect(this, &QComboBox::activated, this, [this] { SendNotification(this, Notification::kSelChange); });
}

int ComboBox::AddString(const QString& text)
{
    int index = sorted_ ? StringListSearch::SortedPosition(
                              count(), [this](int i) { return itemText(i); }, text)
                        : count();
    insertItem(index, text);
    return index;
}

int ComboBox::InsertString(int index, const QString& text)
{
    // With three entries, 3 is a valid place after the last one; 4 or -1 becomes 3.
    if (index < 0 || index > count()) {
        index = count();
    }
    insertItem(index, text);
    return index;
}

int ComboBox::DeleteString(int index)
{
    if (index < 0 || index >= count()) {
        return -1;
    }
    removeItem(index);
    return count();
}

void ComboBox::ResetContent()
{
    clear();
    if (isEditable()) {
        // Typed text belongs to no entry, so the field is emptied apart from the list.
        lineEdit()->clear();
    }
}

int ComboBox::SetCurSel(int index)
{
    if (index < -1 || index >= count()) {
        index = -1;
    }
    setCurrentIndex(index);
    return index;
}

int ComboBox::FindString(int start, const QString& prefix) const
{
    return StringListSearch::FindPrefix(
        count(), [this](int i) { return itemText(i); }, start, prefix);
}

int ComboBox::FindStringExact(int start, const QString& text) const
{
    return StringListSearch::FindExact(
        count(), [this](int i) { return itemText(i); }, start, text);
}

int ComboBox::SelectString(int start, const QString& prefix)
{
    int index = FindString(start, prefix);
    if (index != kNotFound) {
        setCurrentIndex(index);
    }
    return index;
}

void ComboBox::SetItemData(int index, intptr_t data)
{
    setItemData(index, QVariant::fromValue<qlonglong>(data));
}

intptr_t ComboBox::GetItemData(int index) const
{
    // An entry without data, or an index out of range, gives an invalid variant, which reads as 0.
    return intptr_t(itemData(index).toLongLong());
}

QString ComboBox::Text() const
{
    return isEditable() ? lineEdit()->text() : currentText();
}

void ComboBox::SetText(const QString& text)
{
    if (isEditable()) {
        // The cast relies on the constructor's EditBox still being the line edit; replacing it
        // with another kind would break this.
        static_cast<EditBox*>(lineEdit())->SetText(text);
    } else {
        setCurrentIndex(FindStringExact(-1, text));
    }
}

void ComboBox::SetLimitText(int limit)
{
    // A drop-down list has a null line edit, so the cast fails and the limit is ignored.
    if (auto* edit = qobject_cast<EditBox*>(lineEdit())) {
        edit->SetLimitText(limit);
    }
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsPageTurnKey(*event)) {
        // An ignored key event climbs to the parent widget.
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ComboBox::showPopup()
{
    SendNotification(this, Notification::kDropDown);
    QComboBox::showPopup();
}

} // namespace platform
