#pragma once
// Gearsmith, the item file editor.
#include "editorui/record_editor_app.h"

namespace gearsmith {

class CGearsmithApp : public editorui::RecordEditorApp {
    Q_OBJECT
public:
    CGearsmithApp();

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace gearsmith
