/*
 * Wires the member list and its buttons to two callbacks, onRename and onCommand, and leaves the
 * archive itself to whoever sets them. The constructor registers the handlers, and the columns are
 * added once the dialog is initialised, when the list's width can be read. Rows are tied to
 * members by the id kept as item data, so a row number is turned into an id before it leaves the
 * pane.
 */
#include "packwright/blob_list_pane.h"

#include "packwright/archive/archive_model.h"
#include "packwright/packwright_ids.h"
#include "packwright/packwright_templates.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/list_view.h"
#include "platform/ui/services/resources.h"

using namespace packwright::archive;

namespace packwright {

BlobListPane::BlobListPane() : Dialog(TemplateFor<pw::kBlobListPaneDialog>())
{
    using platform::Notification;
    using platform::NotifyEvent;
    // The pane never closes on Enter or Escape (a child window does not); the keys are left to
    // the label editor, which commits or abandons a rename with them.
    On(pw::kMemberList, Notification::kSelChange, [this] { UpdateButtons(); });
    On(pw::kMemberList, Notification::kDoubleClicked, [this] {
        std::vector<int> selected = List()->GetSelectedItems();
        if (!selected.empty())
            List()->EditLabel(selected.front());
    });
    // The limit is set on the edit control of the rename just starting, so a name cannot be typed
    // longer than the archive's maximum.
    On(pw::kMemberList, Notification::kBeginLabelEdit, [this](NotifyEvent&) {
        if (platform::EditBox* edit = List()->GetEditControl())
            edit->SetLimitText(static_cast<int>(ArchiveModel::kMaxNameLength));
    });
    On(pw::kMemberList, Notification::kEndLabelEdit, [this](NotifyEvent& e) {
        // A cancelled edit is not passed on; otherwise the label is refused unless onRename
        // accepts it.
        if (!e.cancelled)
            e.refuse = !OnEndLabelEdit(e.item, e.text);
    });
    const std::pair<int, int> buttons[] = {{pw::kAddButton, pw::kAddFiles},
                                           {pw::kRemoveButton, pw::kRemoveFiles},
                                           {pw::kExtractButton, pw::kExtractFiles}};
    for (const auto& button : buttons) {
        // Copied so that the handler holds the value itself: the buttons array is gone once the
        // constructor returns.
        const int command = button.second;
        On(button.first, Notification::kClicked, [this, command] {
            if (onCommand)
                onCommand(command);
        });
    }
}

platform::ListView* BlobListPane::List() const
{
    return ItemAs<platform::ListView>(pw::kMemberList);
}

MemberId BlobListPane::RowMember(int item) const
{
    return static_cast<MemberId>(List()->GetItemData(item));
}

void BlobListPane::OnInitDialog()
{
    Dialog::OnInitDialog();
    AddColumns();
}

void BlobListPane::AddColumns()
{
    platform::ListView* list = List();
    int width = list->width() - 2 * list->frameWidth();
    // Whole-number division: a width of 200 gives 133 and 66, leaving one pixel over rather than
    // overflowing the list.
    list->InsertColumn(0, QStringLiteral("File Name"), width * 2 / 3);
    list->InsertColumn(1, QStringLiteral("File Size"), width / 3);
}

void BlobListPane::UpdateButtons()
{
    bool any = List() && List()->GetSelectedCount() > 0;
    EnableItem(pw::kExtractButton, any);
    EnableItem(pw::kRemoveButton, any);
}

bool BlobListPane::OnEndLabelEdit(int item, const QString& newName)
{
    // With no onRename set the answer is false, and the old label stays.
    return onRename && onRename(RowMember(item), newName);
}

} // namespace packwright
