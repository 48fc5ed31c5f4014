#pragma once
// The desktop's side of opening documents by double click: a desktop entry for the program and
// a MIME type for its document extension, with their icons, written under the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share): applications/<program>.desktop,
// mime/packages/<type>.xml and icons/hicolor/scalable/{apps,mimetypes}/<icon>.svg. Files that
// already hold the same bytes are left alone; after a change the desktop's MIME and application
// databases are rebuilt (update-mime-database, update-desktop-database) where the system has the
// tools. An installed suite carries the same files under its prefix (cmake/Install.cmake).
#include <QByteArray>
#include <QString>

namespace platform {

struct FileTypeInfo {
    QString application;     // the program's title ("Gearsmith")
    QString executable;      // the program's full path
    QString extension;       // ".itm"
    QString fileTypeId;      // "Gearsmith.Document"
    QString fileTypeName;    // "Gearsmith Document"
    QByteArray programIcon;  // SVG; empty: none
    QByteArray documentIcon; // SVG; empty: none
};

class ShellRegistration {
public:
    // The user's data folder.
    static QString DataHome();
    // "application/x-quillmarsh-gearsmith-document" for "Gearsmith.Document".
    static QString MimeType(const QString& fileTypeId);
    // "quillmarsh-gearsmith": the desktop entry's name, which is also the program icon's.
    static QString DesktopFileName(const QString& application);
    // "application-x-quillmarsh-gearsmith-document": the document icon's name.
    static QString MimeIconName(const QString& fileTypeId);
    static QString DesktopEntryPath(const QString& application);
    static QString MimePackagePath(const QString& fileTypeId);
    static QString ProgramIconPath(const QString& application);
    static QString DocumentIconPath(const QString& fileTypeId);

    // The texts of the two files.
    static QString DesktopEntry(const FileTypeInfo& info);
    static QString MimePackage(const FileTypeInfo& info);

    // Writes the files and updates the databases of those that changed; answers false when a
    // file could not be written.
    static bool Register(const FileTypeInfo& info);
};

} // namespace platform
