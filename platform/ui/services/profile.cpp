/*
 * Keeps integers and strings as text under a section/key path in the settings opened for the
 * application; both writers end in Write, and both readers fall back to the caller's default.
 */
#include "platform/ui/services/profile.h"

#include "platform/ui/services/settings_store.h"

namespace platform {

namespace {

QString Path(const QString& section, const QString& key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

Profile::Profile(const QString& application) : settings_(SettingsStore::Open(application, false))
{
}

Profile::~Profile() = default;

int Profile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    std::optional<uint32_t> number =
        SettingsStore::ReadNumber(SettingsStore::ReadValue(*settings_, Path(section, key)));
    // The number arrives as unsigned 32-bit and the cast restores the sign: 4294967295 reads as
    // -1.
    return number ? int32_t(*number) : defaultValue;
}

bool Profile::WriteInt(const QString& section, const QString& key, int value)
{
    return Write(section, key, QString::number(value));
}

std::string Profile::GetString(const QString& section, const QString& key, std::string_view defaultValue) const
{
    QVariant value = SettingsStore::ReadValue(*settings_, Path(section, key));
    // An invalid variant means no value was read; a valid but empty string comes back empty, not
    // as the default.
    if (!value.isValid()) {
        return std::string(defaultValue);
    }
    return value.toString().toStdString();
}

bool Profile::WriteString(const QString& section, const QString& key, std::string_view value)
{
    // The length goes along because a string_view need not end in a null.
    return Write(section, key, QString::fromUtf8(value.data(), qsizetype(value.size())));
}

bool Profile::Write(const QString& section, const QString& key, const QString& text)
{
    return SettingsStore::WriteValue(*settings_, Path(section, key), text);
}

} // namespace platform
