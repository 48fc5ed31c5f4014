/*
 * Keeps the recent paths in memory, newest first, and writes them to the profile after a change.
 * The constructor reads the stored slots, and Add and Remove edit the list and call Write. Menu
 * texts are built from shortened copies, so the stored paths stay whole.
 */
#include "platform/ui/app/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/ui/services/profile.h"

namespace platform {

namespace {

const QString kSection = QStringLiteral("Recent File List");
constexpr qsizetype kLongestShown = 48;

QString Key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

QString Normalised(const QString& path)
{
    // Makes the path absolute and removes dot segments, so two spellings of one file match in Add.
    // Symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The name alone for a file of the current folder; a long path keeps its first folder and
// the name.
QString Shortened(const QString& path)
{
    QFileInfo info(path);
    if (info.absolutePath() == QDir::currentPath()) {
        return info.fileName();
    }
    if (path.size() <= kLongestShown) {
        return path;
    }
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString shorter = QStringLiteral("/%1/.../%2").arg(parts.value(0), info.fileName());
    // If the first folder and name still exceed 48 characters, the folder is dropped; the name
    // itself is never cut.
    return shorter.size() <= kLongestShown ? shorter : QStringLiteral(".../") + info.fileName();
}

} // namespace

RecentFileList::RecentFileList(Profile& profile, int size) : profile_(profile), size_(std::clamp(size, 1, kMaxSize))
{
    for (int i = 0; i < size_; ++i) {
        QString path = QString::fromStdString(profile_.GetString(kSection, Key(i), ""));
        // Skips unused slots and repeated paths.
        if (!path.isEmpty() && !paths_.contains(path)) {
            paths_ << path;
        }
    }
}

QString RecentFileList::Path(int index) const
{
    return paths_.value(index);
}

void RecentFileList::Add(const QString& path)
{
    QString full = Normalised(path);
    paths_.removeAll(full);
    paths_.prepend(full);
    while (paths_.size() > size_) {
        paths_.removeLast();
    }
    Write();
}

void RecentFileList::Remove(int index)
{
    if (index >= 0 && index < paths_.size()) {
        paths_.removeAt(index);
        Write();
    }
}

QString RecentFileList::MenuText(int index) const
{
    QString shown = QDir::toNativeSeparators(Shortened(Path(index)));
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::Write()
{
    // Writes every slot, with empty text past the end, so a removed entry does not return at the
    // next start.
    for (int i = 0; i < size_; ++i) {
        profile_.WriteString(kSection, Key(i), Path(i).toStdString());
    }
}

} // namespace platform
