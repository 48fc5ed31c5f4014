/*
 * Maps a registry-style key path onto a per-user and a machine-wide settings file and reads and
 * writes typed values under a selected subkey. The constructor opens both roots but selects
 * neither, so until SelectSubkey is called reads find nothing and writes are dropped. Values pass
 * through SettingsStore under a path joined from key group, subkey and name.
 */
#include "platform/ui/services/settings_key.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>

#include "platform/ui/services/settings_store.h"

namespace platform {

SettingsKey::SettingsKey(const QString& keyPath)
{
    // Either slash separates, and empty parts vanish. SOFTWARE\Org\App\A\B, where Org is
    // kOrganization, gives application App and group A/B.
    QStringList parts = keyPath.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0) {
        parts.removeFirst();
    }
    if (!parts.isEmpty() &&
        parts.front().compare(QLatin1String(SettingsStore::kOrganization), Qt::CaseInsensitive) == 0) {
        parts.removeFirst();
    }
    // A path made up of the optional prefixes alone leaves no part, so the organization's name
    // serves as the application and the group stays empty.
    application_ = parts.isEmpty() ? QString::fromLatin1(SettingsStore::kOrganization) : parts.takeFirst();
    keyGroup_ = parts.join(QLatin1Char('/'));
    user_ = SettingsStore::Open(application_, false);
    machine_ = SettingsStore::Open(application_, true);
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the full
// type to delete it.
SettingsKey::~SettingsKey() = default;

void SettingsKey::SelectSubkey(const QString& name, bool perUser)
{
    current_ = perUser ? user_.get() : machine_.get();
    subkey_ = name;
}

QString SettingsKey::ValuePath(const QString& name) const
{
    QStringList path;
    // Empty parts are skipped so that no stray slash enters the key: group A/B, no subkey and name
    // Width give A/B/Width.
    for (const QString& part : {keyGroup_, subkey_, name}) {
        if (!part.isEmpty()) {
            path << part;
        }
    }
    return path.join(QLatin1Char('/'));
}

std::optional<uint32_t> SettingsKey::ReadDword(const QString& name) const
{
    if (!current_) {
        return std::nullopt;
    }
    QVariant value = SettingsStore::ReadValue(*current_, ValuePath(name));
    if (value.typeId() == QMetaType::QByteArray) {
        // Binary data of up to four bytes reads as a little-endian number.
        QByteArray bytes = value.toByteArray();
        if (bytes.size() > 4) {
            return std::nullopt;
        }
        uint32_t number = 0;
        // Bytes 34 12 (hex) give 0x1234; an empty array gives 0, not a missing value.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            number |= uint32_t(uint8_t(bytes[i])) << (8 * i);
        }
        return number;
    }
    // Negative text is accepted and wraps: -1 reads as 4294967295.
    return SettingsStore::ReadNumber(value);
}

uint32_t SettingsKey::GetDword(const QString& name, uint32_t defaultValue)
{
    if (std::optional<uint32_t> value = ReadDword(name)) {
        return *value;
    }
    SetDword(name, defaultValue);
    return defaultValue;
}

void SettingsKey::SetDword(const QString& name, uint32_t value)
{
    Write(name, QString::number(value));
}

std::string SettingsKey::GetString(const QString& name, std::string_view defaultValue, size_t bufferSize)
{
    if (current_) {
        QVariant value = SettingsStore::ReadValue(*current_, ValuePath(name));
        if (value.isValid()) {
            std::string text = value.toString().toStdString();
            // The strict comparison leaves room for the terminating zero, counted in UTF-8 bytes:
            // a buffer of 8 takes 7 bytes of text, not 8.
            if (text.size() < bufferSize) {
                return text;
            }
        }
    }
    // The default is stored whole, replacing a stored text that was too long; only the returned
    // copy is cut.
    SetString(name, defaultValue);
    return std::string(defaultValue.substr(0, bufferSize > 0 ? bufferSize - 1 : 0));
}

void SettingsKey::SetString(const QString& name, std::string_view text)
{
    Write(name, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

bool SettingsKey::HasValue(const QString& name) const
{
    // Text that is no number answers false here, though Value would still return it.
    return ReadDword(name).has_value();
}

void SettingsKey::GetBinary(const QString& name, std::span<uint8_t> buffer) const
{
    std::fill(buffer.begin(), buffer.end(), uint8_t(0));
    if (!current_) {
        return;
    }
    QVariant value = SettingsStore::ReadValue(*current_, ValuePath(name));
    if (!value.isValid()) {
        return;
    }
    QByteArray bytes = value.toByteArray();
    // Shorter data leaves the rest of the buffer zero; data that is too long is not cut but
    // ignored, leaving it all zero.
    if (size_t(bytes.size()) <= buffer.size()) {
        std::memcpy(buffer.data(), bytes.constData(), size_t(bytes.size()));
    }
}

void SettingsKey::SetBinary(const QString& name, std::span<const uint8_t> data)
{
    // QByteArray copies the bytes, which matters because the store may hold the value after this
    // call returns.
    Write(name, QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())));
}

std::optional<QVariant> SettingsKey::Value(const QString& name) const
{
    if (!current_) {
        return std::nullopt;
    }
    QVariant value = SettingsStore::ReadValue(*current_, ValuePath(name));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value;
}

void SettingsKey::Write(const QString& name, const QVariant& value)
{
    // Without a subkey, or on a root that cannot be written, a write has no effect.
    if (current_) {
        // The store keeps the value pending and ReadValue looks there first, so a read straight
        // after an accepted write sees it.
        SettingsStore::WriteValue(*current_, ValuePath(name), value);
    }
}

} // namespace platform
