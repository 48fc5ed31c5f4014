#pragma once
// The desktop's side of opening documents by double click: a desktop entry for the program and
// a MIME type for its document extension, with their icons, written under the user's data folder
// ($XDG_DATA_HOME, else ~/.local/share): applications/<program>.desktop,
// mime/packages/<type>.xml and icons/hicolor/scalable/{apps,mimetypes}/<icon>.svg. Files that
// already hold the same bytes are left alone; after a change the desktop's MIME and application
// databases are rebuilt (update-mime-database, update-desktop-database) where the system has the
// tools. An installed suite carries the same files under its prefix (cmake/Install.cmake); a
// program the system's data folders hold an entry of writes nothing, so no user file shadows it,
// and a user entry that starts another program that is there is never replaced.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Members left out of an initialiser are empty.
struct FileTypeInfo {
    QString application{};     // the program's title ("Gearsmith")
    QString executable{};      // the program's full path
    QString extension{};       // ".itm"
    QString fileTypeId{};      // "Gearsmith.Document"
    QString fileTypeName{};    // "Gearsmith Document"
    QByteArray programIcon{};  // SVG; empty: none
    QByteArray documentIcon{}; // SVG; empty: none
    QString genericName{};     // "Item Editor"; empty: none
    QString comment{};         // "Edit the item files of Kestrion"; empty: none
    QString parentType{};      // "text/plain": what the files also are; empty: nothing else
    int globWeight = 0;        // the extension's claim, 0-100; 0: the desktop's default
};

class ShellRegistration {
public:
    // The user's data folder.
    static QString DataHome();
    // The system's data folders ($XDG_DATA_DIRS, else /usr/local/share and /usr/share), without
    // the user's.
    static QStringList SystemDataFolders();
    // The installed entry of the program in the system's data folders; empty when there is none.
    static QString InstalledEntryPath(const QString& application);
    // The program a desktop entry starts: its Exec key's first argument, found on the PATH when it
    // names no folder; empty when the entry names none or the program is not there.
    static QString EntryProgram(const QByteArray& entry);
    // The class the windows of the program at `executable` carry: its file name, capitalised as
    // the X11 integration capitalises the application's name.
    static QString WindowClass(const QString& executable);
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
    // file could not be written. An installed program writes none, and takes away the user files
    // of an entry that starts this program or one that is gone, which would hide the installed
    // one; a user entry that starts another program that is there is left as it is.
    static bool Register(const FileTypeInfo& info);

private:
    static void RemoveUserFiles(const FileTypeInfo& info);
};

} // namespace platform
