#include "platform/ui/services/settings_store.h"

#include <QFileInfo>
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
        auto settings = std::make_unique<QSettings>(path + QStringLiteral("/unread"), QSettings::IniFormat);
        settings->setProperty(kNotARegularFileProperty, true);
        return settings;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool SettingsStore::IsWritable(const QSettings& settings)
{
    if (settings.property(kNotARegularFileProperty).toBool()) {
        return false;
    }
    // Asked without creating anything: QSettings' own test makes the folders it checks.
    QFileInfo file(settings.fileName());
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

bool SettingsStore::WriteValue(QSettings& settings, const QString& key, const QVariant& value)
{
    if (!IsWritable(settings)) {
        return false;
    }
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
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
