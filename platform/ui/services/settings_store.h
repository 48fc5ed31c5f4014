#pragma once
// The one store under both settings shapes (the per-program profile and the registry key
// class): INI files kept by QSettings, one per program, in the organisation's folder under the
// user's configuration folder, or under the system-wide one for the machine-wide root.
#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

class SettingsStore {
public:
    static constexpr const char* kOrganization = "Quillmarsh";

    struct Roots {
        QString user;   // the user's configuration folder
        QString system; // the system-wide configuration folder
    };

    // The folders the store lives in: the standard ones until SetRoots changes them.
    static Roots CurrentRoots();
    // Points the store elsewhere (tests use a temporary folder); answers the roots replaced.
    static Roots SetRoots(const Roots& roots);

    // "<root>/Quillmarsh/<application>.ini".
    static QString FilePath(const QString& application, bool machineWide);
    // The settings of that file; where something that is no regular file stands in its place (a
    // named pipe, a device), settings that read as empty and are never written.
    static std::unique_ptr<QSettings> Open(const QString& application, bool machineWide);

    // Whether a value may be written into the file: a machine-wide file usually is not, nor what
    // is no regular file.
    static bool IsWritable(const QSettings& settings);
    // Takes the value when the file is writable; answers whether it was taken. The file is
    // written once for all the values taken since it was last written: when the event loop next
    // turns, or when settings of that file go (a program's, as it ends), whichever comes first.
    static bool WriteValue(QSettings& settings, const QString& key, const QVariant& value);
    // The value under `key`, the one taken and not yet written included.
    static QVariant ReadValue(const QSettings& settings, const QString& key);
    // How many times the file at `path` was written in this process (tests count them).
    static int WritesOf(const QString& path);

    // A stored whole number as the programs read one: the text of a number from -2^31 to
    // 2^32 - 1, taken modulo 2^32; nothing for anything else.
    static std::optional<uint32_t> ReadNumber(const QVariant& value);
};

} // namespace platform
