/*
 * Runs the editor: Qt first, then the resources, then the application, whose result is the exit
 * code.
 */
#include <QApplication>

#include "editor/editor_app.h"
#include "editor/editor_resources.h"
#include "platform/ui/services/resources.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    platform::Resources::Install(&editor::EditorResources());
    editor::CEditorApp app;
    return app.Run();
}
