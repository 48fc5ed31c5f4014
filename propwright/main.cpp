/*
 * Starts the program: the QApplication must exist before the primary screen can be queried, and
 * the resources and desktop mode are set before the application object is built and run.
 */
#include <QApplication>
#include <QGuiApplication>

#include "editorui/display/screen_display_mode.h"
#include "library/display_device.h"
#include "propwright/propwright_app.h"
#include "propwright/propwright_resources.h"

using namespace library;
using namespace editorui::display;

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Propwright"));
    propwright::InstallResources();
    DisplayDevice::SetDesktopMode(ScreenDisplayMode(QGuiApplication::primaryScreen()));
    propwright::CPropwrightApp app;
    return app.Run();
}
