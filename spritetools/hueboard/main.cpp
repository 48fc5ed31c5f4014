/*
 * Installs the resources before the application object is made and run.
 */
#include <QApplication>

#include "platform/ui/services/resources.h"
#include "spritetools/hueboard/hueboard_app.h"
#include "spritetools/hueboard/hueboard_resources.h"

int main(int argc, char** argv)
{
    // Qt requires this object before any widget.
    QApplication qt(argc, argv);
    platform::Resources::Install(&hueboard::HueboardResources());
    hueboard::HueboardApp app;
    return app.Run();
}
