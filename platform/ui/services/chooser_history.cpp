#include "platform/ui/services/chooser_history.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/core/regular_file.h"
#include "platform/ui/services/file_path.h"

namespace platform {

namespace {

// The name Qt gives the history: its organisation's name and ".conf".
constexpr const char kHistoryFile[] = "/QtProject.conf";

QString& CurrentFolder()
{
    static QString folder;
    return folder;
}

// A folder whose name is longer than any file system allows (255 bytes): looking for a file in it
// finds none and making it fails, for any user, so Qt neither reads a history nor takes a lock nor
// writes one.
QString NoFolder()
{
    return QLatin1Char('/') + QString(300, QLatin1Char('n'));
}

bool OwnOrMissing(const QString& path)
{
    return ProbeOwnFile(ToFilePath(path)) != OwnFile::kOther;
}

} // namespace

void ChooserHistory::BeforeChooser()
{
    // Where Qt looks by itself: the user's configuration folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString file = config + QLatin1String(kHistoryFile);
    const bool own = OwnOrMissing(file) && OwnOrMissing(file + QStringLiteral(".lock"));
    CurrentFolder() = own ? config : NoFolder();
    // Qt's file and colour choosers open their history by this scope and name alone; the programs'
    // own settings name their files and are not moved by it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, CurrentFolder());
}

QString ChooserHistory::Folder()
{
    return CurrentFolder();
}

} // namespace platform
