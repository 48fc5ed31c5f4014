#pragma once
// Editor, the level editor: a multiple-document program whose documents are map files.
#include "platform/ui/app/application.h"

namespace editor {

class CEditorApp : public platform::Application {
    Q_OBJECT
public:
    CEditorApp();

    bool InitInstance() override;
    void OnAppAbout();
};

} // namespace editor
