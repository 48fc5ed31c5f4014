/*
 * Starts the program: QApplication first, since widgets need it, then the resources, then
 * CellweaverMain, whose Run gives the exit code.
 */
#include <QApplication>

#include "platform/ui/services/resources.h"
#include "spritetools/cellweaver/cellweaver_main.h"
#include "spritetools/cellweaver/cellweaver_resources.h"

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    platform::Resources::Install(&cellweaver::CellweaverResources());
    cellweaver::CellweaverMain app;
    return app.Run();
}
