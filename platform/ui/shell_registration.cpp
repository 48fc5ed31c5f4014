/*
 * Builds the files that tie a document extension to its program on a freedesktop desktop, and
 * writes them to the user's data folder. Names and paths run the program title or type id through
 * Slug, so the desktop entry, the MIME package and the icons find one another by the same derived
 * names. Register renders both texts and passes them to WriteIfChanged, whose answer decides
 * whether the matching cache tool runs. Nothing is kept between calls: what is on disk is what the
 * next call compares with.
 */
#include "platform/ui/shell_registration.h"
#include "platform/ui/file_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/core/safe_save.h"
#include "platform/ui/command_line_info.h"

namespace platform {

namespace {

// Lower-case letters, digits and dashes only: the names become file names and MIME types.
QString Slug(const QString& text)
{
    QString slug;
    for (QChar c : text) {
        // The ASCII test is needed because isLetterOrNumber also accepts letters of other scripts.
        // Runs of dashes are not merged: "R&D.Doc/../x" becomes "r-d-doc----x".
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
    // The outer quotes go on after the loop, which would otherwise escape them. The second pass
    // then doubles each backslash, so '$' becomes \$ and then \\$, and a single backslash ends up
    // as four.
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A lone '%' would start a field code such as %f, so "50%" is written as "50%%".
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

// A desktop entry value holds no line break.
QString EntryValue(const QString& text)
{
    QString value = text;
    // Backslashes go first; done later, this would double the ones that the line break escapes
    // bring in.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    return value;
}

// Fits element text and attributes in double quotes; a single quote is left unescaped.
QString Xml(const QString& text)
{
    return text.toHtmlEscaped();
}

// kUnchanged counts as success but, unlike kChanged, calls for no database rebuild.
enum class Written { kUnchanged, kChanged, kFailed };

Written WriteIfChanged(const QString& path, const QByteArray& bytes)
{
    // A missing or unreadable file fails to open and so falls through to the write.
    QFile existing(path);
    // Only a file of the same size is read to compare.
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes) {
        return Written::kUnchanged;
    }
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return Written::kFailed;
    }
    bool saved = SafeSave(EncodeFileName(path), std::string_view(bytes.constData(), size_t(bytes.size())));
    return saved ? Written::kChanged : Written::kFailed;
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
    // The folder is passed as one argument with no shell between, so blanks in it need no quoting.
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Blocks the caller for ten seconds at most. The outcome is not looked at, so a tool that
    // fails does not make Register fail; one still running is killed when the QProcess is
    // destroyed.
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
    // Drops a trailing slash, so "/data/" gives "/data" and the paths appended to it hold no
    // double slash.
    return QDir::cleanPath(data);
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
    // Slug leaves no slash, so the one after "application" is the only one replaced.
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
    // This form of arg() fills all places in one pass, so a "%1" inside a title or path is not
    // filled again. "%f" has no number and stays for the desktop to replace with the file.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Icon=%2\n"
                          "Exec=%3 %4 %f\n"
                          "MimeType=%5;\n"
                          "Terminal=false\n"
                          "Categories=Development;\n")
        .arg(EntryValue(info.application), DesktopFileName(info.application), ExecArgument(info.executable),
             CommandLineInfo::ShellOpenFlag(), MimeType(info.fileTypeId));
}

QString ShellRegistration::MimePackage(const FileTypeInfo& info)
{
    // Only the free texts need Xml(); the type and icon name are slugs behind fixed prefixes. The
    // extension brings its own dot: ".itm" gives the pattern "*.itm".
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                          "  <mime-type type=\"%1\">\n"
                          "    <comment>%2</comment>\n"
                          "    <icon name=\"%3\"/>\n"
                          "    <glob pattern=\"*%4\"/>\n"
                          "  </mime-type>\n"
                          "</mime-info>\n")
        .arg(MimeType(info.fileTypeId), Xml(info.fileTypeName), MimeIconName(info.fileTypeId), Xml(info.extension));
}

bool ShellRegistration::Register(const FileTypeInfo& info)
{
    // Refused before anything is written: an empty extension would make the pattern "*", which
    // matches every file name.
    if (info.extension.isEmpty() || info.fileTypeId.isEmpty()) {
        return false;
    }
    bool icons = true;
    if (!info.programIcon.isEmpty()) {
        icons = WriteIfChanged(ProgramIconPath(info.application), info.programIcon) != Written::kFailed;
    }
    if (!info.documentIcon.isEmpty()) {
        // The write stands before "&& icons" so that it still happens when the program icon
        // failed.
        icons = WriteIfChanged(DocumentIconPath(info.fileTypeId), info.documentIcon) != Written::kFailed && icons;
    }
    Written entry = WriteIfChanged(DesktopEntryPath(info.application), DesktopEntry(info).toUtf8());
    Written mime = WriteIfChanged(MimePackagePath(info.fileTypeId), MimePackage(info).toUtf8());
    // A failed write rebuilds nothing, just like an unchanged file.
    if (mime == Written::kChanged) {
        UpdateDatabase(QStringLiteral("update-mime-database"), DataHome() + QStringLiteral("/mime"));
    }
    if (entry == Written::kChanged) {
        UpdateDatabase(QStringLiteral("update-desktop-database"), DataHome() + QStringLiteral("/applications"));
    }
    return icons && entry != Written::kFailed && mime != Written::kFailed;
}

} // namespace platform
