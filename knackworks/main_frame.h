#pragma once
// Knackworks' main window: the File, Edit and Help commands around the skill view.
#include "editorui/record_editor_frame.h"

namespace knackworks {

class CKnackworksView;

class CMainFrame : public editorui::RecordEditorFrame {
    Q_OBJECT
public:
    CMainFrame();

    CKnackworksView* View() const;
};

} // namespace knackworks
