/*
 * Starts the program. The order matters: QApplication must exist before the primary screen is
 * asked for, and the resources and desktop mode are set before the application object is made.
 */
#include <QApplication>
#include <QGuiApplication>

#include "editorui/display/screen_display_mode.h"
#include "gearsmith/gearsmith_app.h"
#include "gearsmith/gearsmith_resources.h"
#include "library/display_device.h"

using namespace library;
using namespace editorui::display;

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Gearsmith"));
    gearsmith::InstallResources();
    DisplayDevice::SetDesktopMode(ScreenDisplayMode(QGuiApplication::primaryScreen()));
    gearsmith::CGearsmithApp app;
    return app.Run();
}
