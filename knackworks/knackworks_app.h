#pragma once
// Knackworks, the skill file editor.
#include "editorui/record_editor_app.h"

namespace knackworks {

class CKnackworksApp : public editorui::RecordEditorApp {
    Q_OBJECT
public:
    CKnackworksApp();

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace knackworks
