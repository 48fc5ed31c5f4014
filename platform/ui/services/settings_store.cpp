#include "platform/ui/services/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStandardPaths>
#include <charconv>

#include "platform/core/regular_file.h"
#include "platform/ui/services/file_path.h"

namespace platform {

namespace {

SettingsStore::Roots DefaultRoots()
{
    SettingsStore::Roots roots;
    roots.user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    roots.system = dirs.section(QLatin1Char(':'), 0, 0);
    if (roots.system.isEmpty()) {
        roots.system = QStringLiteral("/etc/xdg");
    }
    return roots;
}

std::optional<SettingsStore::Roots>& StoredRoots()
{
    static std::optional<SettingsStore::Roots> roots;
    return roots;
}

// Marks the settings of a file that is no regular file.
constexpr const char kNotARegularFileProperty[] = "notARegularFile";

// Whether the store may write the file `fileName` names.
bool IsWritableFile(const QString& fileName)
{
    // Asked without creating anything: QSettings' own test makes the folders it checks.
    QFileInfo file(fileName);
    // QSettings writes under a lock file beside it, and waits on one that is there: only one of
    // its own, which it can take or find stale, lets it write.
    if (ProbeOwnFile(ToFilePath(file.filePath() + QStringLiteral(".lock"))) == OwnFile::kOther) {
        return false;
    }
    switch (ProbeOwnFile(ToFilePath(file.filePath()))) {
    case OwnFile::kOwn: return file.isWritable();
    case OwnFile::kOther: return false;
    case OwnFile::kMissing: break;
    }
    // The nearest folder that exists decides, the missing ones being made on the first write.
    QString path = file.absolutePath();
    while (!QFileInfo::exists(path)) {
        QString parent = QFileInfo(path).path();
        if (parent == path) {
            return false;
        }
        path = parent;
    }
    QFileInfo folder(path);
    return folder.isDir() && folder.isWritable();
}

// The values taken and not yet written, by file, and how often each file was written. They are
// kept apart from QSettings, which would write each file on its own schedule (and once more for
// every settings object of it that goes), so that a file is written in one place only.
struct Pending {
    QHash<QString, QMap<QString, QVariant>> values;
    QHash<QString, int> writes;
    QHash<QString, int> open; // the settings objects of each file
};

Pending& Unwritten()
{
    static Pending pending;
    return pending;
}

QString FileKey(const QSettings& settings)
{
    return QDir::cleanPath(QFileInfo(settings.fileName()).absoluteFilePath());
}

// Writes the values taken for the file at `path`, if there are any, at one sync. A file that is
// no longer one the store may write (a link put in its place meanwhile) is left as it is.
void WritePending(const QString& path)
{
    auto found = Unwritten().values.find(path);
    if (found == Unwritten().values.end()) {
        return;
    }
    const QMap<QString, QVariant> values = std::move(*found);
    Unwritten().values.erase(found);
    // Checked before QSettings opens the file, which reads it (a pipe would hold it there).
    if (!IsWritableFile(path)) {
        return;
    }
    QSettings file(path, QSettings::IniFormat);
    for (auto value = values.begin(); value != values.end(); ++value) {
        file.setValue(value.key(), value.value());
    }
    file.sync();
    ++Unwritten().writes[path];
}

// The settings the store hands out: what was taken for their file and not written yet is written
// as the last of them goes.
class StoredSettings : public QSettings {
public:
    explicit StoredSettings(const QString& path) : QSettings(path, QSettings::IniFormat), file_(FileKey(*this))
    {
        ++Unwritten().open[file_];
    }
    ~StoredSettings() override
    {
        if (--Unwritten().open[file_] == 0) {
            Unwritten().open.remove(file_);
            WritePending(file_);
        }
    }

private:
    QString file_;
};

} // namespace

SettingsStore::Roots SettingsStore::CurrentRoots()
{
    if (!StoredRoots()) {
        StoredRoots() = DefaultRoots();
    }
    return *StoredRoots();
}

SettingsStore::Roots SettingsStore::SetRoots(const Roots& roots)
{
    Roots previous = CurrentRoots();
    StoredRoots() = roots;
    return previous;
}

QString SettingsStore::FilePath(const QString& application, bool machineWide)
{
    Roots roots = CurrentRoots();
    return QStringLiteral("%1/%2/%3.ini")
        .arg(machineWide ? roots.system : roots.user, QLatin1String(kOrganization), application);
}

std::unique_ptr<QSettings> SettingsStore::Open(const QString& application, bool machineWide)
{
    const QString path = FilePath(application, machineWide);
    if (ProbeOwnFile(ToFilePath(path)) == OwnFile::kOther) {
        // A link, a named pipe, a device or a folder in the file's place is neither read, which
        // would hold the program on a pipe before its first window, nor written through: the
        // settings are of a name below it, which is never written, so the program starts with its
        // defaults and keeps nothing.
        auto settings = std::make_unique<StoredSettings>(path + QStringLiteral("/unread"));
        settings->setProperty(kNotARegularFileProperty, true);
        return settings;
    }
    return std::make_unique<StoredSettings>(path);
}

bool SettingsStore::IsWritable(const QSettings& settings)
{
    return !settings.property(kNotARegularFileProperty).toBool() && IsWritableFile(settings.fileName());
}

bool SettingsStore::WriteValue(QSettings& settings, const QString& key, const QVariant& value)
{
    if (!IsWritable(settings)) {
        return false;
    }
    const QString path = FileKey(settings);
    auto& values = Unwritten().values[path];
    if (values.isEmpty() && QCoreApplication::instance()) {
        // The values taken until the event loop turns again go out at one write.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [path] { WritePending(path); }, Qt::QueuedConnection);
    }
    values.insert(key, value);
    return true;
}

QVariant SettingsStore::ReadValue(const QSettings& settings, const QString& key)
{
    const auto found = Unwritten().values.constFind(FileKey(settings));
    if (found != Unwritten().values.cend()) {
        if (const auto value = found->constFind(key); value != found->cend()) {
            return *value;
        }
    }
    return settings.value(key);
}

int SettingsStore::WritesOf(const QString& path)
{
    return Unwritten().writes.value(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

std::optional<uint32_t> SettingsStore::ReadNumber(const QVariant& value)
{
    if (!value.isValid() || value.typeId() == QMetaType::QStringList) {
        return std::nullopt;
    }
    QByteArray text = value.toString().trimmed().toLatin1();
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
    }
    int64_t number = 0;
    auto [ptr, ec] = std::from_chars(begin, end, number);
    if (ec != std::errc() || ptr != end || begin == end || number < INT32_MIN || number > int64_t(UINT32_MAX)) {
        return std::nullopt;
    }
    return uint32_t(number);
}

} // namespace platform
