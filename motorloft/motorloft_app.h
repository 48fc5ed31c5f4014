/*
 * Declares the application object, which joins the editor's start, in InitInstance, with the
 * handler of the about command.
 */
#pragma once
// Motorloft, the vehicle file editor.
#include "editorui/record_editor_app.h"
#include "platform/ui/layout/dialog_template.h"

namespace motorloft {

class CMotorloftApp : public editorui::RecordEditorApp {
    Q_OBJECT
public:
    CMotorloftApp();

    bool InitInstance() override;
    void OnAppAbout();
    static const platform::DialogTemplate& AboutTemplate();
};

} // namespace motorloft
