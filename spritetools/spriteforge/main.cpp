/*
 * Starts Qt first, then installs the resources, then runs the application, whose result becomes
 * the exit code.
 */
#include <QApplication>

#include "platform/ui/services/resources.h"
#include "spritetools/spriteforge/spriteforge_app.h"
#include "spritetools/spriteforge/spriteforge_resources.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    platform::Resources::Install(&spriteforge::SpriteforgeResources());
    spriteforge::SpriteforgeApp app;
    return app.Run();
}
