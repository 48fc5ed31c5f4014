/*
 * Answers a chooser's questions about icons and type names from the file's kind and suffix. The
 * root is tested before folders because it is a folder too, and a link to a folder counts as a
 * folder since isDir follows links.
 */
#include "platform/ui/services/file_type_icon_provider.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QIcon FileTypeIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot()) {
        return icon(Drive);
    }
    if (info.isDir()) {
        return icon(Folder);
    }
    return icon(File);
}

QString FileTypeIconProvider::type(const QFileInfo& info) const
{
    if (info.isRoot()) {
        return QStringLiteral("Drive");
    }
    if (info.isDir()) {
        return QStringLiteral("Folder");
    }
    if (info.isSymLink()) {
        return QStringLiteral("Shortcut");
    }
    // The suffix starts after the last dot: "a.tar.gz" gives "gz File".
    if (!info.suffix().isEmpty()) {
        return info.suffix() + QStringLiteral(" File");
    }
    return QStringLiteral("File");
}

void FileTypeIconProvider::InstallOn(QFileDialog& dialog)
{
    // The dialog does not own its provider, so this one must outlive every chooser.
    static FileTypeIconProvider provider;
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons, true);
    dialog.setIconProvider(&provider);
}

} // namespace platform
