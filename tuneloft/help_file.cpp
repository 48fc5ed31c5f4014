/*
 * Derives the installed help file's path from the program's folder, without checking that the file
 * exists.
 */
#include "tuneloft/help_file.h"

#include <QCoreApplication>
#include <QDir>

namespace tuneloft {

QString HelpFileHolder::InstalledHelpPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/quillmarsh/tuneloft/TuneloftHelp.cfg"));
}

} // namespace tuneloft
