#pragma once
// Icons and type names for the file choosers decided by a file's name and kind alone. Qt's own
// provider reads a file's first bytes to guess its type, and reading blocks for good on files
// such as /proc/kmsg or a pipe nobody writes to.
#include <QFileIconProvider>

class QFileDialog;

namespace platform {

class FileTypeIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // Gives the chooser the one provider of the program, with folders' own icons left unread.
    static void InstallOn(QFileDialog& dialog);
};

} // namespace platform
