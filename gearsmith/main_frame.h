#pragma once
// Gearsmith's main window: the File, Edit, View, Item and Help commands around the item view.
#include "editorui/record_editor_frame.h"

class ItemRecord;
template <typename Record>
struct AddRecordCommand;

namespace gearsmith {

using AddItemCommand = AddRecordCommand<ItemRecord>;

class CGearsmithView;

class CMainFrame : public RecordEditorFrame {
    Q_OBJECT
public:
    CMainFrame();

    CGearsmithView* View() const;

    // The kind's sheet as a wizard; a record changed from its defaults is added to the file.
    void OnAddItem(const AddItemCommand& command);
    void OnImportItems();

private:
    bool HasOpenFile() const;
};

} // namespace gearsmith
