#pragma once
// A program's profile: integers and strings by section and key, kept in the program's settings
// file for the current user. A value that is not there reads as the caller's default.
#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QSettings;

namespace platform {

class Profile {
public:
    // `application` is the program's title ("Gearsmith"): it names the settings file.
    explicit Profile(const QString& application);
    ~Profile();

    int GetInt(const QString& section, const QString& key, int defaultValue) const;
    // Answers false when the value could not be stored.
    bool WriteInt(const QString& section, const QString& key, int value);
    std::string GetString(const QString& section, const QString& key, std::string_view defaultValue) const;
    bool WriteString(const QString& section, const QString& key, std::string_view value);

private:
    bool Write(const QString& section, const QString& key, const QString& text);

    std::unique_ptr<QSettings> settings_;
};

} // namespace platform
