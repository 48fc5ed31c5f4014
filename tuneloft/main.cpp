/*
 * Starts the program: the Qt application object and the resources are set up before CTuneloftApp
 * is built and run.
 */
#include <QApplication>

#include "platform/ui/services/resources.h"
#include "tuneloft/tuneloft_app.h"
#include "tuneloft/tuneloft_resources.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    platform::Resources::Install(&tuneloft::TuneloftResources());
    tuneloft::CTuneloftApp app;
    return app.Run();
}
