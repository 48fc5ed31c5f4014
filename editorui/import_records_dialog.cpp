/*
 * Lets the user move records from a tree of folders into a list and, on OK, collects the indexes
 * of those in the list. A record is known by its index in sources_ all the way: nodes_ maps its
 * tree node to it, and its list row carries it as item data. OnAdd takes the node out of the tree,
 * and OnDel may put it back, so a record does not stand in both. A timer keeps the buttons in step
 * with the selections.
 */
#include "editorui/import_records_dialog.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/ui/layout/dialog_result.h"
#include "platform/ui/layout/dialog_template.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/tree_control.h"

namespace editorui {

namespace {

using namespace platform::dlg;

constexpr platform::ControlSpec kControls[] = {
    Static(ImportRecordsDialog::kSourceLabel, "Items for Import").At(7, 7, 150, 8),
    Tree(ImportRecordsDialog::kTree, "", kBorder | kHasButtons | kHasLines | kLinesAtRoot | kShowSelAlways)
        .At(7, 18, 140, 212),
    Button(ImportRecordsDialog::kAdd, "Add >>").At(152, 95, 40, 14),
    Button(ImportRecordsDialog::kDel, "<< Del").At(152, 115, 40, 14),
    Label("Current items to import").At(197, 7, 134, 8),
    List(ImportRecordsDialog::kList, "", kBorder | kSort | kMultiSelect | kNotify | kVScroll).At(197, 18, 134, 212),
    Button(platform::kIdOk, "Import").At(217, 238, 50, 14),
    Button(platform::kIdCancel, "Cancel").At(281, 238, 50, 14),
};

} // namespace

std::span<const platform::ControlSpec> ImportRecordsDialog::Controls()
{
    // The array has static storage, so the span stays valid after the call.
    return kControls;
}

ImportRecordsDialog::ImportRecordsDialog(const ImportRecordsSpec& spec, std::vector<ImportSource> sources,
                                         QString fileName, std::function<bool()> canAdd)
    : Dialog(*spec.dialogTemplate)
    , spec_(spec)
    , sources_(std::move(sources))
    , fileName_(std::move(fileName))
    , canAdd_(std::move(canAdd))
{
    On(kAdd, platform::Notification::kClicked, [this] { OnAdd(); });
    On(kDel, platform::Notification::kClicked, [this] { OnDel(); });
    // A double click follows the button's state, so whatever bars Add bars this way too.
    On(kTree, platform::Notification::kDoubleClicked, [this] {
        if (Item(kAdd)->isEnabled()) {
            OnAdd();
        }
    });
    On(kList, platform::Notification::kDoubleClicked, [this] {
        if (Item(kDel)->isEnabled()) {
            OnDel();
        }
    });
}

platform::TreeControl* ImportRecordsDialog::Tree() const
{
    return qobject_cast<platform::TreeControl*>(Item(kTree));
}

platform::ListBox* ImportRecordsDialog::List() const
{
    return qobject_cast<platform::ListBox*>(Item(kList));
}

void ImportRecordsDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    ToolTip(platform::kIdOk, QString::fromUtf8(spec_.importTip));
    ToolTip(platform::kIdCancel, QString::fromUtf8(spec_.cancelTip));
    ToolTip(kAdd, QString::fromUtf8(spec_.addTip));
    ToolTip(kDel, QString::fromUtf8(spec_.delTip));
    // Both maps hold tree items, so entries from an earlier run must not survive into a new tree.
    folders_.clear();
    nodes_.clear();
    // The folders go in before the records, because InsertNode looks up the parent node here.
    for (const ImportFolder& folder : spec_.folders) {
        folders_[folder.code] =
            Tree()->InsertItem(QString::fromUtf8(folder.text), nullptr, platform::TreeControl::Insert::kSort);
    }
    for (int i = 0; i < int(sources_.size()); ++i) {
        InsertNode(i);
    }
    SetItemText(kSourceLabel, QString::fromUtf8(spec_.sourceLabel).arg(fileName_));
    UpdateButtons();
}

void ImportRecordsDialog::InsertNode(int source)
{
    auto folder = folders_.find(sources_[size_t(source)].folder);
    // A record whose folder code is not among the spec's folders gets no node and so cannot be
    // chosen.
    if (folder != folders_.end()) {
        nodes_[Tree()->InsertItem(sources_[size_t(source)].name, folder->second,
                                  platform::TreeControl::Insert::kSort)] = source;
    }
}

void ImportRecordsDialog::OnShowWindow(bool show)
{
    if (show) {
        // Polling replaces handlers for each change of selection, and also picks up a change in
        // what canAdd_ answers.
        StartTimer(kTimer, 10);
    } else {
        StopTimer(kTimer);
    }
}

void ImportRecordsDialog::OnTimer(int id)
{
    // UpdateButtons uses the tree and the list without testing them, so a tick without a window is
    // ignored.
    if (id == kTimer && Window()) {
        UpdateButtons();
    }
}

void ImportRecordsDialog::UpdateButtons()
{
    EnableItem(kDel, List()->GetSelCount() > 0);
    EnableItem(platform::kIdOk, List()->GetCount() > 0);
    // Folder nodes are not in nodes_, so a selected folder, or no selection, leaves Add disabled.
    const bool recordSelected = nodes_.count(Tree()->GetSelectedItem()) > 0;
    EnableItem(kAdd, recordSelected && (!canAdd_ || canAdd_()));
}

void ImportRecordsDialog::OnAdd()
{
    auto node = nodes_.find(Tree()->GetSelectedItem());
    if (node == nodes_.end()) {
        return;
    }
    const int source = node->second;
    // The index and the item are copied out before the entry is erased, and the entry goes before
    // the item is deleted, so the map never keeps a deleted item as a key.
    platform::TreeItem* item = const_cast<platform::TreeItem*>(node->first);
    nodes_.erase(node);
    Tree()->DeleteItem(item);
    // The list is sorted, so the row may land anywhere; the index that comes back is the one to
    // attach the source to.
    const int index = List()->AddString(sources_[size_t(source)].name);
    List()->SetItemData(index, source);
}

void ImportRecordsDialog::OnDel()
{
    std::vector<int> selected = List()->GetSelItems();
    std::sort(selected.begin(), selected.end());
    for (int index : selected) {
        const int source = int(List()->GetItemData(index));
        // A source that does not return leaves the list without reappearing in the tree.
        if (sources_[size_t(source)].returns) {
            InsertNode(source);
        }
    }
    // Rows go from the last to the first, since each deletion moves up the rows below it. With
    // rows 1 and 3 selected, deleting 1 first would turn row 3 into row 2.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        List()->DeleteString(*it);
    }
}

void ImportRecordsDialog::OnOK()
{
    // Built anew on each OK, and before the base class handles it, so the result is complete by
    // then. Rows without text are left out.
    result_.clear();
    for (int i = 0; i < List()->GetCount(); ++i) {
        if (!List()->GetText(i).isEmpty()) {
            result_.push_back(int(List()->GetItemData(i)));
        }
    }
    Dialog::OnOK();
}

bool ImportRecordsDialog::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    (void)modifiers;
    // Return is the main key and Enter the one on the keypad; modifiers make no difference to the
    // answer.
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Cancel;
}

} // namespace editorui
