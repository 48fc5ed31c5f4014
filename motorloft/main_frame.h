#pragma once
// Motorloft's main window: the File, Edit, Vehicle and Help commands around the vehicle view.
#include <vector>

#include "editorui/record_editor_frame.h"
#include "platform/ui/layout/dialog_template.h"

namespace vehicles {
class VehicleRecord;
}
namespace editorui {
template <typename Record>
struct AddRecordCommand;
}

namespace motorloft {

using AddVehicleCommand = editorui::AddRecordCommand<vehicles::VehicleRecord>;

class CMotorloftView;

class CMainFrame : public editorui::RecordEditorFrame {
    Q_OBJECT
public:
    CMainFrame();
    // The templates of the frame's own dialogs: find and import.
    static std::vector<const platform::DialogTemplate*> Dialogs();

    CMotorloftView* View() const;

    // The kind's sheet as a wizard over a vehicle at its defaults; a vehicle changed from them is
    // added to the file.
    void OnAddVehicle(const AddVehicleCommand& command);
    void OnImportVehicles();

private:
    bool HasOpenFile() const;
};

} // namespace motorloft
