#pragma once
// The in-memory form of one INI-style text file: the configuration file being edited, or the
// help file that gives every configuration key its help sentence and value type. Sections and
// keys keep their file order and are looked up without regard to letter case; names are not
// unique, and every occurrence is kept.
//
// The text form is lossy: only section headers and "key=value" lines survive a load. Sections
// without keys are not written.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tuneloft::model {

struct ConfigSection {
    char name[40]; // as read between the brackets
    int32_t keyCount;
    int32_t firstKey; // the section's keys are records firstKey .. firstKey + keyCount - 1
};

struct ConfigKey {
    char name[40];
    char* value;  // owned by the model; never null
    uint8_t used; // set when a get finds the key or a set writes it
};

class ConfigModel {
public:
    // Names hold at most this many characters; longer ones are cut, when stored and when asked.
    static constexpr size_t kNameLength = sizeof(ConfigSection::name) - 1;
    // A file larger than this is refused unread: many times the keys any program reads.
    static constexpr uint64_t kMaxFileBytes = uint64_t{64} << 20;

    ConfigModel() = default;
    // Loads `path` (see Load).
    explicit ConfigModel(const std::filesystem::path& path);
    ~ConfigModel();
    ConfigModel(const ConfigModel&) = delete;
    ConfigModel& operator=(const ConfigModel&) = delete;

    // Remembers the path, empties the model and reads the file. A file that cannot be opened
    // leaves the model empty, without an error; one larger than kMaxFileBytes, or no regular
    // file, leaves it empty too, reported as damaged, and answers false.
    bool Load(const std::filesystem::path& path);
    // Empties the model and reads `text` as the contents of a file.
    void LoadText(std::string_view text);
    // Releases every value and both arrays; the model is empty afterwards.
    void Free();

    // The key's value (its used flag is set), or else the blank-collapsed default; cut to
    // capacity - 1 characters. A missing key is not added.
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                          size_t capacity);
    // As GetString, but a missing key is first stored with the blank-collapsed default.
    std::string GetOrAddString(std::string_view section, std::string_view key, std::string_view defaultText,
                               size_t capacity);
    // GetOrAddString, then the number before the first comma (hexadecimal after "0x", else
    // decimal) as 0x00RRGGBB.
    uint32_t GetColor(std::string_view section, std::string_view key, std::string_view defaultText);

    // Stores the blank-collapsed text and marks the model changed. A key new to an existing
    // section goes after that section's last key; a new section goes at the end.
    void SetString(std::string_view section, std::string_view key, std::string_view text);
    void SetInt(std::string_view section, std::string_view key, int32_t value);  // "%d"
    void SetFloat(std::string_view section, std::string_view key, double value); // "%f"

    int32_t SectionCount() const { return sectionCount_; }
    const ConfigSection& SectionAt(int32_t i) const { return sections_[i]; }
    int32_t SectionKeyCount(int32_t i) const { return sections_[i].keyCount; }
    const ConfigKey& KeyAt(int32_t i, int32_t j) const { return keys_[sections_[i].firstKey + j]; }

    // Writes to the model's own path, and only when the model has been changed.
    bool Save();
    // Remembers `path` and writes to it whatever the changed mark says.
    // Both answer false when the file could not be written; it then stays as it was.
    bool Save(const std::filesystem::path& path, std::string* error = nullptr);
    // The text Save writes: every section that has keys, "[name]", its "key=value" lines and an
    // empty line, each line ended by CR-LF.
    std::string SaveText() const;

    bool Changed() const { return changed_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    // The first key of that name in any section of that name, or null.
    ConfigKey* Find(std::string_view section, std::string_view key);
    void ReadLine(std::string_view line);
    void AddSection(std::string_view name);
    void InsertKey(int32_t at, std::string_view name, std::string_view value, uint8_t used);

    ConfigKey* keys_ = nullptr;
    int32_t keyCount_ = 0;
    ConfigSection* sections_ = nullptr;
    int32_t sectionCount_ = 0;
    std::filesystem::path path_;
    bool changed_ = false;
};

} // namespace tuneloft::model
