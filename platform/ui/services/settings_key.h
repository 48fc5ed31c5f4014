#pragma once
// The registry key class of the sprite tools: a key path ("SOFTWARE\Quillmarsh\Spriteforge")
// under a machine-wide and a per-user root, and a current subkey that every value operation
// works on. Reading a DWORD or a string that is missing writes the default back.
//
// The per-user root is the program's settings file under the user's configuration folder, the
// machine-wide root the same file under the system-wide folder, read when present and written
// only when it can be; a subkey is an INI section.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class QSettings;

namespace platform {

class SettingsKey {
public:
    explicit SettingsKey(const QString& keyPath);
    ~SettingsKey();

    // Makes the named subkey of the per-user (true) or machine-wide (false) root current.
    void SelectSubkey(const QString& name, bool perUser);

    // The stored number; when it cannot be read, the default, which is then written.
    uint32_t GetDword(const QString& name, uint32_t defaultValue);
    void SetDword(const QString& name, uint32_t value);
    // The stored text when it fits a buffer of `bufferSize` characters with its terminating
    // zero; otherwise the default (cut to fit the buffer), and the default is written.
    std::string GetString(const QString& name, std::string_view defaultValue, size_t bufferSize);
    void SetString(const QString& name, std::string_view text);
    // Whether a value that reads as a DWORD is there.
    bool HasValue(const QString& name) const;
    // Zeroes the buffer, then fills it with the stored bytes when they fit; nothing is written.
    void GetBinary(const QString& name, std::span<uint8_t> buffer) const;
    void SetBinary(const QString& name, std::span<const uint8_t> data);
    // The stored value as it is (text, or bytes for binary values), nothing written; none when
    // it is missing.
    std::optional<QVariant> Value(const QString& name) const;

private:
    std::optional<uint32_t> ReadDword(const QString& name) const;
    void Write(const QString& name, const QVariant& value);
    QString ValuePath(const QString& name) const;

    QString application_;
    QString keyGroup_; // key path components below the application, as INI groups
    std::unique_ptr<QSettings> user_;
    std::unique_ptr<QSettings> machine_;
    QSettings* current_ = nullptr;
    QString subkey_;
};

} // namespace platform
