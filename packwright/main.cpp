/*
 * Starts Qt, installs the program's resources before the application object is built, and returns
 * the result of its run.
 */
#include <QApplication>

#include "packwright/packwright_app.h"
#include "packwright/packwright_resources.h"
#include "platform/ui/services/resources.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    platform::Resources::Install(&packwright::PackwrightResources());
    packwright::CPackwrightApp app;
    return app.Run();
}
