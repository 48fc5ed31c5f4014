#pragma once
// Gearsmith's main window: the File, Edit, View, Item and Help commands around the item view.
#include <vector>

#include "editorui/record_editor_frame.h"
#include "platform/ui/layout/dialog_template.h"

namespace library {
class ItemRecord;
}
namespace editorui {
template <typename Record>
struct AddRecordCommand;
}

namespace gearsmith {

using AddItemCommand = editorui::AddRecordCommand<library::ItemRecord>;

class CGearsmithView;

class CMainFrame : public editorui::RecordEditorFrame {
    Q_OBJECT
public:
    CMainFrame();
    // The templates of the frame's own dialogs: find and import.
    static std::vector<const platform::DialogTemplate*> Dialogs();

    CGearsmithView* View() const;

    // The kind's sheet as a wizard; a record changed from its defaults is added to the file.
    void OnAddItem(const AddItemCommand& command);
    void OnImportItems();

private:
    bool HasOpenFile() const;
};

} // namespace gearsmith
