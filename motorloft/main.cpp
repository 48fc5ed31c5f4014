/*
 * Starts the editor: QApplication must exist before the primary screen is asked for, and the
 * resources and desktop mode are set before the app object is built and run.
 */
#include <QApplication>
#include <QGuiApplication>

#include "editorui/display/screen_display_mode.h"
#include "library/display_device.h"
#include "motorloft/motorloft_app.h"
#include "motorloft/motorloft_resources.h"

using namespace library;
using namespace editorui::display;

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Motorloft"));
    motorloft::InstallResources();
    DisplayDevice::SetDesktopMode(ScreenDisplayMode(QGuiApplication::primaryScreen()));
    motorloft::CMotorloftApp app;
    return app.Run();
}
