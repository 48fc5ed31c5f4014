/*
 * Finds the main window as a MapViewHost; null without an application or when the window is not
 * one.
 */
#include "editor/map_view_host.h"

#include "platform/ui/application.h"
#include "platform/ui/frame_window.h"

namespace editor {

MapViewHost* ViewHost()
{
    platform::Application* app = platform::Application::Instance();
    return app ? dynamic_cast<MapViewHost*>(app->MainWindow()) : nullptr;
}

} // namespace editor
