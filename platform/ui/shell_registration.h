#pragma once
// The desktop's side of opening documents by double click: a desktop entry for the program and
// a MIME type for its document extension, written under the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share): applications/<program>.desktop and
// mime/packages/<type>.xml. Files that already hold the same text are left alone; after a change
// the desktop's MIME and application databases are rebuilt (update-mime-database,
// update-desktop-database) where the system has the tools.
#include <QString>

namespace platform {

struct FileTypeInfo {
    QString application;  // the program's title ("Gearsmith")
    QString executable;   // the program's full path
    QString extension;    // ".itm"
    QString fileTypeId;   // "Gearsmith.Document"
    QString fileTypeName; // "Gearsmith Document"
};

class ShellRegistration {
public:
    // The user's data folder.
    static QString DataHome();
    // "application/x-quillmarsh-gearsmith-document" for "Gearsmith.Document".
    static QString MimeType(const QString& fileTypeId);
    static QString DesktopEntryPath(const QString& application);
    static QString MimePackagePath(const QString& fileTypeId);

    // The texts of the two files.
    static QString DesktopEntry(const FileTypeInfo& info);
    static QString MimePackage(const FileTypeInfo& info);

    // Writes both files and updates the databases of those that changed; answers false when a
    // file could not be written.
    static bool Register(const FileTypeInfo& info);
};

} // namespace platform
