/*
 * Starts the program: QApplication comes first because the screen query needs it, the resources go
 * in before the application object is built, and Run supplies the exit code.
 */
#include <QApplication>
#include <QGuiApplication>

#include "editorui/display/screen_display_mode.h"
#include "knackworks/knackworks_app.h"
#include "knackworks/knackworks_resources.h"
#include "library/display_device.h"

using namespace library;
using namespace editorui::display;

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Knackworks"));
    knackworks::InstallResources();
    DisplayDevice::SetDesktopMode(ScreenDisplayMode(QGuiApplication::primaryScreen()));
    knackworks::CKnackworksApp app;
    return app.Run();
}
