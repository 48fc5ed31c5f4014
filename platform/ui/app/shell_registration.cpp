/*
 * Turns a FileTypeInfo into the texts of a desktop entry and a MIME package and keeps them, with
 * their icons, in the user's data folder. Register drives it: InstalledEntryPath and EntryProgram
 * decide whether the user's files are written, removed or left, WriteIfChanged stores them, and
 * UpdateDatabase follows a change. The path and name functions build on Slug, so the names inside
 * the texts match the files on disk. No state is held between calls; the environment and the disk
 * are read anew. ExecArgument writes what UnescapeEntryValue and FirstExecArgument read back, so
 * the three must change together.
 */
#include "platform/ui/app/shell_registration.h"
#include "platform/ui/services/file_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"
#include "platform/ui/app/command_line_info.h"

namespace platform {

namespace {

// Lower-case letters, digits and dashes only: the names become file names and MIME types.
QString Slug(const QString& text)
{
    QString slug;
    for (QChar c : text) {
        // Letters outside ASCII also pass isLetterOrNumber, hence the test against 128. Any other
        // UTF-16 unit becomes a dash of its own: "Gearsmith.Document" gives "gearsmith-document",
        // while "A.B" and "A B" share the slug "a-b".
        bool plain = c.unicode() < 128 && c.isLetterOrNumber();
        slug += plain ? c.toLower() : QLatin1Char('-');
    }
    return slug;
}

// One argument of a desktop entry's Exec key: quoted, with the characters that quoting
// reserves escaped, then escaped again as a desktop entry string; '%' doubled.
QString ExecArgument(const QString& path)
{
    QString quoted;
    for (QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    // Doubling comes after the quoting so that the backslashes the loop added are doubled too:
    // /opt/a$b becomes "/opt/a\$b" and then "/opt/a\\$b".
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

// A desktop entry value holds no line break.
QString EntryValue(const QString& text)
{
    QString value = text;
    // Backslashes go first; done later, the ones that spell a line break would be doubled as well.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

// The double quote is escaped along with <, > and &, so the result fits both element text and a
// double-quoted attribute.
QString Xml(const QString& text)
{
    return text.toHtmlEscaped();
}

// Register rebuilds a database only on kChanged and answers false only on kFailed, so the two
// successes must stay apart.
enum class Written { kUnchanged, kChanged, kFailed };

// Opens the desktop file at `path` for reading when it is the program's own (ProbeOwnFile).
bool OpenOwn(QFile& file)
{
    const int fd = OpenOwnFile(ToFilePath(file.fileName()));
    // AutoCloseHandle hands the descriptor to `file`, whose close() or destructor then closes it.
    return fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

Written WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    // A link, a pipe or a device in the file's place is neither read, nor waited on, nor written
    // through: the file is not written.
    if (ProbeOwnFile(ToFilePath(path)) == OwnFile::kOther) {
        return Written::kFailed;
    }
    QFile existing(path);
    // Only a file of the same size is read to compare.
    if (OpenOwn(existing) && existing.size() == bytes.size() && existing.readAll() == bytes) {
        return Written::kUnchanged;
    }
    existing.close();
    // mkpath also succeeds when the folders are already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return Written::kFailed;
    }
    bool saved = SafeSave(ToFilePath(path), std::string_view(bytes.constData(), size_t(bytes.size())), nullptr,
                          LinkTarget::kReplace);
    return saved ? Written::kChanged : Written::kFailed;
}

// The Exec key's value with the escapes of a desktop entry string undone.
QString UnescapeEntryValue(const QString& value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept. An escape without a
        // case of its own yields its second character, which is how a doubled backslash becomes
        // one.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's': text += QLatin1Char(' '); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 't': text += QLatin1Char('\t'); break;
        case 'r': text += QLatin1Char('\r'); break;
        default: text += next; break;
        }
    }
    return text;
}

// The first argument of an Exec command line: a quoted one with its escapes undone, else up to
// the first blank.
QString FirstExecArgument(const QString& command)
{
    // With the entry string's escapes already undone, "/opt/a\$b" %f gives /opt/a$b: the backslash
    // is dropped, the next character is taken as it is, and the closing quote ends the argument.
    // Unquoted, gearsmith %f gives gearsmith.
    QString argument;
    if (!command.startsWith(QLatin1Char('"'))) {
        return command.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    }
    for (qsizetype i = 1; i < command.size(); ++i) {
        if (command[i] == QLatin1Char('"')) {
            return argument;
        }
        if (command[i] == QLatin1Char('\\') && i + 1 < command.size()) {
            ++i;
        }
        argument += command[i];
    }
    return {}; // an unterminated quote names nothing
}

// The desktop reads its caches, not the files: the tool that rebuilds one runs, when the system
// has it, after its folder changed.
void UpdateDatabase(const QString& tool, const QString& folder)
{
    constexpr int kToolTimeoutMs = 10000;
    QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The caller is held for at most ten seconds; a tool still running then is killed when
    // `process` is destroyed. Its exit code is not looked at, so it has no effect on what Register
    // answers.
    process.waitForFinished(kToolTimeoutMs);
}

} // namespace

QString ShellRegistration::DataHome()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is not a data folder; the default stands.
    if (data.isEmpty() || QDir::isRelativePath(data)) {
        data = QDir::homePath() + QStringLiteral("/.local/share");
    }
    // The cleaned form has no trailing slash, which the comparison in SystemDataFolders and the
    // paths appended to it rely on.
    return QDir::cleanPath(data);
}

QStringList ShellRegistration::SystemDataFolders()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    const QString home = DataHome();
    QStringList folders;
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString folder = QDir::cleanPath(dir);
        // Folders keep their order and count once: "/usr/share/:/usr/share" gives one. The user's
        // folder is left out because an entry found there would pass for an installed one and stop
        // Register from writing.
        if (!QDir::isRelativePath(folder) && folder != home && !folders.contains(folder)) {
            folders << folder;
        }
    }
    return folders;
}

QString ShellRegistration::InstalledEntryPath(const QString& application)
{
    const QString name = QStringLiteral("/applications/") + DesktopFileName(application) + QStringLiteral(".desktop");
    // The first folder in the list that holds the entry wins.
    for (const QString& folder : SystemDataFolders()) {
        if (QFileInfo(folder + name).isFile()) {
            return folder + name;
        }
    }
    return {};
}

QString ShellRegistration::EntryProgram(const QByteArray& entry)
{
    // Other groups, such as those of desktop actions, may carry Exec keys of their own; only the
    // key in the main group counts, and the first one found there settles the answer.
    bool inEntryGroup = false;
    for (const QByteArray& rawLine : entry.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntryGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntryGroup || !line.startsWith(QLatin1String("Exec"))) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The prefix test above also lets longer keys through, so the whole key is compared here,
        // without the blanks that may stand before the '='.
        if (line.left(equals).trimmed() != QLatin1String("Exec")) {
            continue;
        }
        // "%%" is the command line's own escape of a '%'.
        const QString command =
            UnescapeEntryValue(line.mid(equals + 1).trimmed()).replace(QStringLiteral("%%"), QStringLiteral("%"));
        const QString program = FirstExecArgument(command);
        if (program.isEmpty()) {
            return {};
        }
        const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
        const QFileInfo file(path);
        // The canonical path has its links resolved, so that Register can compare it with the
        // canonical path of the running program. A relative path, a folder or a file that may not
        // be executed counts as no program.
        return file.isAbsolute() && file.isFile() && file.isExecutable() ? file.canonicalFilePath() : QString();
    }
    return {};
}

QString ShellRegistration::WindowClass(const QString& executable)
{
    QString name = QFileInfo(executable).fileName();
    // An empty name has no first character to change. Otherwise "/opt/bin/gearsmith" gives
    // "Gearsmith".
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

QString ShellRegistration::MimeType(const QString& fileTypeId)
{
    return QStringLiteral("application/x-quillmarsh-") + Slug(fileTypeId);
}

QString ShellRegistration::DesktopFileName(const QString& application)
{
    return QStringLiteral("quillmarsh-") + Slug(application);
}

QString ShellRegistration::MimeIconName(const QString& fileTypeId)
{
    // An icon's name is also its file's name, where the '/' of a MIME type would start a folder.
    return MimeType(fileTypeId).replace(QLatin1Char('/'), QLatin1Char('-'));
}

QString ShellRegistration::DesktopEntryPath(const QString& application)
{
    return DataHome() + QStringLiteral("/applications/") + DesktopFileName(application) + QStringLiteral(".desktop");
}

QString ShellRegistration::ProgramIconPath(const QString& application)
{
    return DataHome() + QStringLiteral("/icons/hicolor/scalable/apps/") + DesktopFileName(application) +
        QStringLiteral(".svg");
}

QString ShellRegistration::DocumentIconPath(const QString& fileTypeId)
{
    return DataHome() + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + MimeIconName(fileTypeId) +
        QStringLiteral(".svg");
}

QString ShellRegistration::MimePackagePath(const QString& fileTypeId)
{
    return DataHome() + QStringLiteral("/mime/packages/x-quillmarsh-") + Slug(fileTypeId) + QStringLiteral(".xml");
}

QString ShellRegistration::DesktopEntry(const FileTypeInfo& info)
{
    QString entry =
        QStringLiteral("[Desktop Entry]\nType=Application\nName=") + EntryValue(info.application) + QLatin1Char('\n');
    // An empty optional value leaves its whole line out rather than writing a key without a value.
    if (!info.genericName.isEmpty()) {
        entry += QStringLiteral("GenericName=") + EntryValue(info.genericName) + QLatin1Char('\n');
    }
    if (!info.comment.isEmpty()) {
        entry += QStringLiteral("Comment=") + EntryValue(info.comment) + QLatin1Char('\n');
    }
    // The five values are filled in by one call to arg, which does not look for place markers in
    // text it has just inserted; a path holding "%1" therefore survives. The Icon key names the
    // file of ProgramIconPath without its folder and suffix.
    return entry +
        QStringLiteral("Icon=%1\n"
                       "Exec=%2 %3 %f\n"
                       "MimeType=%4;\n"
                       "Terminal=false\n"
                       "Categories=Development;\n"
                       "StartupWMClass=%5\n")
            .arg(DesktopFileName(info.application), ExecArgument(info.executable), CommandLineInfo::ShellOpenFlag(),
                 MimeType(info.fileTypeId), EntryValue(WindowClass(info.executable)));
}

QString ShellRegistration::MimePackage(const FileTypeInfo& info)
{
    // The desktop's default glob weight; a generic extension claims its files with less.
    constexpr int kDefaultGlobWeight = 50;
    // Each piece is filled in before it is joined to the others, so a '%' in a name or an
    // extension is not taken for a place marker later. The icon and MIME names come out of Slug
    // and need no escaping.
    QString type = QStringLiteral("    <comment>%1</comment>\n"
                                  "    <icon name=\"%2\"/>\n")
                       .arg(Xml(info.fileTypeName), MimeIconName(info.fileTypeId));
    if (!info.parentType.isEmpty()) {
        type += QStringLiteral("    <sub-class-of type=\"%1\"/>\n").arg(Xml(info.parentType));
    }
    type += QStringLiteral("    <glob pattern=\"*%1\"").arg(Xml(info.extension));
    // Neither 0 nor 50 writes the attribute; 60 writes weight="60".
    if (info.globWeight > 0 && info.globWeight != kDefaultGlobWeight) {
        type += QStringLiteral(" weight=\"%1\"").arg(info.globWeight);
    }
    type += QStringLiteral("/>\n");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n")
               .arg(MimeType(info.fileTypeId)) +
        type + QStringLiteral("  </mime-type>\n</mime-info>\n");
}

bool ShellRegistration::Register(const FileTypeInfo& info)
{
    // An empty extension would give the pattern "*", which claims every file, and an empty id
    // would leave the MIME type without a name of its own.
    if (info.extension.isEmpty() || info.fileTypeId.isEmpty()) {
        return false;
    }
    constexpr qint64 kLongestEntry = 64 * 1024;
    QFile userEntry(DesktopEntryPath(info.application));
    const bool hasUserEntry = OpenOwn(userEntry);
    // At most the first 64 KiB are read, so an oversized file costs little; an Exec key beyond
    // that is not seen.
    const QString userProgram = hasUserEntry ? EntryProgram(userEntry.read(kLongestEntry)) : QString();
    userEntry.close();
    // Both sides are canonical, so a link to this program counts as this program. An entry whose
    // program is gone gives an empty path and is not another's: it may be replaced or removed.
    const bool another = !userProgram.isEmpty() && userProgram != QFileInfo(info.executable).canonicalFilePath();
    if (!InstalledEntryPath(info.application).isEmpty()) {
        // What this program or one that is gone left would hide the installed entry.
        if (hasUserEntry && !another) {
            RemoveUserFiles(info);
        }
        return true;
    }
    if (another) {
        return true;
    }
    bool icons = true;
    if (!info.programIcon.isEmpty()) {
        icons = WriteIfChanged(ProgramIconPath(info.application), info.programIcon) != Written::kFailed;
    }
    if (!info.documentIcon.isEmpty()) {
        // The write stands before `icons` in the condition, so the second icon is still tried
        // after the first has failed.
        icons = WriteIfChanged(DocumentIconPath(info.fileTypeId), info.documentIcon) != Written::kFailed && icons;
    }
    Written entry = WriteIfChanged(DesktopEntryPath(info.application), DesktopEntry(info).toUtf8());
    Written mime = WriteIfChanged(MimePackagePath(info.fileTypeId), MimePackage(info).toUtf8());
    // Both files are written before either tool runs, and a failure of one does not keep the other
    // from being written and taken into its database.
    if (mime == Written::kChanged) {
        UpdateDatabase(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
    }
    if (entry == Written::kChanged) {
        UpdateDatabase(QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications"));
    }
    return icons && entry != Written::kFailed && mime != Written::kFailed;
}

// remove answers false for a file that is not there, so a database is rebuilt only when its file
// went. The desktop entry goes last: Register comes here only while it can open that entry, so a
// removal cut short is taken up again by the next call.
void ShellRegistration::RemoveUserFiles(const FileTypeInfo& info)
{
    QFile::remove(ProgramIconPath(info.application));
    QFile::remove(DocumentIconPath(info.fileTypeId));
    if (QFile::remove(MimePackagePath(info.fileTypeId))) {
        UpdateDatabase(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
    }
    if (QFile::remove(DesktopEntryPath(info.application))) {
        UpdateDatabase(QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications"));
    }
}

} // namespace platform
