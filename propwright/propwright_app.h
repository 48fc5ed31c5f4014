#pragma once
// Propwright, the level-object editor.
#include "editorui/record_editor_app.h"

namespace propwright {

class CPropwrightApp : public editorui::RecordEditorApp {
    Q_OBJECT
public:
    CPropwrightApp();

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace propwright
