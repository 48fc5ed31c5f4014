/*
 * Reads and changes single keys of an INI file held as a list of text lines. Each public call
 * builds its own ProfileFile, which loads the whole file, so nothing is cached between calls and
 * edits made elsewhere are seen by the next one. Lookups go from section header to key line; Set
 * changes or inserts one line and saves the whole list. Reading a missing key therefore also
 * writes to the file.
 */
#include "library/profile_ini.h"

#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"
#include "platform/core/text_file.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace library {

namespace {

// A profile larger than this is left alone unread (and never replaced): far beyond any profile.
constexpr uint64_t kMaxFileBytes = uint64_t{16} << 20;

// The result is a view into the argument and lives no longer than its text. Text of blanks and
// tabs alone gives an empty view.
std::string_view Trim(std::string_view s)
{
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The lines of one INI file and the places of its sections and keys.
class ProfileFile {
public:
    // A missing file leaves no lines and unreadable_ false, so a later Set creates it. A file that
    // exists but would not open, one over the size limit included, makes Get find nothing and Set
    // refuse.
    explicit ProfileFile(const std::filesystem::path& path) : path_(path)
    {
        platform::TextFileReader reader;
        if (!reader.Open(path, kMaxFileBytes)) {
            // A file that is there but cannot be read must not be replaced by a new one.
            std::error_code ec;
            unreadable_ = std::filesystem::exists(path, ec);
            return;
        }
        std::string line;
        while (reader.ReadLine(line))
            lines_.push_back(line);
    }

    std::optional<std::string> Get(std::string_view section, std::string_view key) const
    {
        std::optional<size_t> at = FindKey(section, key);
        if (!at)
            return std::nullopt;
        std::string_view line = lines_[*at];
        // FindKey accepts only lines with an equals sign, so the search cannot fail. The split is
        // at the first one: "a=b=c" gives "b=c".
        return std::string(Trim(line.substr(line.find('=') + 1)));
    }

    // Replaces the key's line, or adds it to its section, or adds both section and key at the end,
    // and then rewrites the file.
    bool Set(std::string_view section, std::string_view key, std::string_view value)
    {
        if (unreadable_)
            return false;
        // The value goes in untrimmed; blanks around it are dropped when Get reads it back.
        std::string line = std::string(Trim(key)) + "=" + std::string(value);
        if (std::optional<size_t> at = FindKey(section, key)) {
            lines_[*at] = line;
        } else if (std::optional<size_t> header = FindSection(section)) {
            // Just after the section's last line that is not blank.
            size_t insert = *header + 1;
            for (size_t i = *header + 1; i < lines_.size() && !IsHeader(lines_[i]); ++i)
                if (!Trim(lines_[i]).empty())
                    insert = i + 1;
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), line);
        } else {
            std::string sectionLine(1, '[');
            sectionLine += Trim(section);
            sectionLine += ']';
            lines_.push_back(std::move(sectionLine));
            lines_.push_back(line);
        }
        platform::TextFileWriter writer;
        for (const std::string& l : lines_)
            writer.WriteLine(l);
        return writer.Save(path_);
    }

private:
    static bool IsHeader(std::string_view line) { return Trim(line).starts_with('['); }

    // Expects a line that IsHeader accepted, since it drops the bracket unseen. Text after the
    // closing bracket is ignored, and without one the rest of the line is the name.
    static std::string_view SectionOf(std::string_view line)
    {
        std::string_view t = Trim(line).substr(1);
        return Trim(t.substr(0, t.find(']')));
    }

    // Blank lines, comments starting with a semicolon and lines without an equals sign have no key
    // and are passed over.
    static std::optional<std::string_view> KeyOf(std::string_view line)
    {
        std::string_view t = Trim(line);
        size_t eq = t.find('=');
        if (t.empty() || t[0] == ';' || eq == std::string_view::npos)
            return std::nullopt;
        return Trim(t.substr(0, eq));
    }

    // The first header with the name wins; a second section of the same name is not searched.
    std::optional<size_t> FindSection(std::string_view section) const
    {
        for (size_t i = 0; i < lines_.size(); ++i)
            if (IsHeader(lines_[i]) && platform::EqualsNoCase(SectionOf(lines_[i]), Trim(section)))
                return i;
        return std::nullopt;
    }

    std::optional<size_t> FindKey(std::string_view section, std::string_view key) const
    {
        std::optional<size_t> header = FindSection(section);
        if (!header)
            return std::nullopt;
        // Stops at the next header, so a key of the same name in another section is not taken. Of
        // duplicate keys the first counts, for reading and for replacing.
        for (size_t i = *header + 1; i < lines_.size() && !IsHeader(lines_[i]); ++i) {
            std::optional<std::string_view> name = KeyOf(lines_[i]);
            if (name && platform::EqualsNoCase(*name, Trim(key)))
                return i;
        }
        return std::nullopt;
    }

    std::filesystem::path path_;
    std::vector<std::string> lines_;
    bool unreadable_ = false;
};

} // namespace

bool WriteProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int32_t value)
{
    return ProfileFile(file).Set(section, key, platform::CFormat("%d", value));
}

int32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       int32_t defaultValue)
{
    ProfileFile profile(file);
    if (std::optional<std::string> value = profile.Get(section, key))
        return platform::ParseLeadingInt(*value);
    // The result of Set is not looked at: the caller gets the default even when the file could not
    // be written.
    profile.Set(section, key, platform::CFormat("%d", defaultValue));
    return defaultValue;
}

std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue)
{
    ProfileFile profile(file);
    // A key with an empty value is present, so it answers an empty string and not the default.
    if (std::optional<std::string> value = profile.Get(section, key))
        return *value;
    profile.Set(section, key, defaultValue);
    return std::string(defaultValue);
}

} // namespace library
