#pragma once
// The member list beside the preview: one row per member (name, size in bytes), several rows
// selectable, labels editable to rename a member, and the Add, Extract and Remove buttons.
#include "packwright/archive/archive_member.h"
#include "platform/ui/dialogs/dialog.h"

#include <functional>

namespace platform {
class ListView;
}

namespace packwright {

class BlobListPane : public platform::Dialog {
public:
    BlobListPane();

    platform::ListView* List() const;
    // The member a row shows; rows keep their member's id as item data.
    archive::MemberId RowMember(int item) const;

    // Renames a member after its label was edited: answers whether the new label stays.
    std::function<bool(archive::MemberId member, const QString& newName)> onRename;
    // A button was pressed: the command it stands for.
    std::function<void(int command)> onCommand;

    // Extract and Remove are enabled exactly while rows are selected.
    void UpdateButtons();
    // Both columns, named and sized to the list's width.
    void AddColumns();

    bool OnEndLabelEdit(int item, const QString& newName);

protected:
    void OnInitDialog() override;
};

} // namespace packwright
