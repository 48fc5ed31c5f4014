#pragma once
// Gearsmith's main window: the File, Edit, View and Help commands around the item view.
#include "editorui/record_editor_frame.h"

namespace gearsmith {

class CGearsmithView;

class CMainFrame : public RecordEditorFrame {
    Q_OBJECT
public:
    CMainFrame();

    CGearsmithView* View() const;
};

} // namespace gearsmith
