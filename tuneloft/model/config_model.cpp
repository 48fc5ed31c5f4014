/*
 * Reads INI-style text into two flat arrays, looks up and changes keys there, and writes the text
 * back. The keys of all sections share one array; a section knows only the index of its first key
 * and its key count, so an insertion must move records and correct the other sections' indexes.
 * Loading runs from ForEachPiece through ReadLine to AddSection and InsertKey, and SetString
 * builds on the same two. Each value is a block of its own, released when it is replaced or by
 * Free.
 */
#include "tuneloft/model/config_model.h"

#include "library/record_line.h"

#include "library/resize_buffer.h"
#include "library/text_routines.h"
#include "library/message_sink.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

using namespace library;

namespace tuneloft::model {

static_assert(std::is_trivially_copyable_v<ConfigKey> && std::is_trivially_copyable_v<ConfigSection>,
              "the arrays are moved by ResizeBuffer");

namespace {

// Arrays grow one record at a time but are reallocated only in steps of this many bytes.
constexpr int32_t kArrayUnit = 4096;
// A line is read with a buffer of 2,048 bytes: a longer one arrives in pieces.
constexpr size_t kPieceLimit = 2047;
// GetColor reads its text into a buffer of this size.
constexpr size_t kColorCapacity = 200;

// A byte count as ResizeBuffer takes it; one the size word cannot hold becomes a negative
// request, which ResizeBuffer treats as memory that cannot be had.
int32_t SizeRequest(size_t bytes)
{
    return bytes > static_cast<size_t>(INT32_MAX) ? INT32_MIN : static_cast<int32_t>(bytes);
}

// The block may move, so callers store the result back and take references to records only
// afterwards.
template <class Record>
Record* GrowArray(Record* array, int32_t count)
{
    size_t bytes = (static_cast<size_t>(count) + 1) * sizeof(Record);
    return static_cast<Record*>(ResizeBuffer(array, SizeRequest(bytes), kArrayUnit));
}

std::string_view CutName(std::string_view name)
{
    return name.substr(0, ConfigModel::kNameLength);
}

// After the cut at most 39 characters remain, so the closing NUL lands at index 39 at the latest,
// the last byte of `out`.
void CopyName(char (&out)[40], std::string_view name)
{
    name = CutName(name);
    std::memcpy(out, name.data(), name.size());
    out[name.size()] = '\0';
}

bool SameName(const char* stored, std::string_view asked)
{
    return platform::EqualsNoCase(stored, CutName(asked));
}

// The extra byte for the NUL means that even an empty text gets a block, which keeps a key's value
// from being null.
char* CopyText(std::string_view text)
{
    char* copy = static_cast<char*>(ResizeBuffer(nullptr, SizeRequest(text.size() + 1), 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

void FreeText(char* text)
{
    ResizeBuffer(text, 0, 1);
}

// `capacity` counts a closing NUL: 4 turns "9.81" into "9.8". Zero is handled apart because 0 - 1
// would wrap to the largest size_t and cut nothing.
std::string Fit(std::string text, size_t capacity)
{
    text.resize(std::min(text.size(), capacity == 0 ? 0 : capacity - 1));
    return text;
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Hands every line of `data` to `handle` as a text-mode read with the piece limit gives it:
// CR-LF arrives as one '\n' that ends the piece (and counts against the limit), and a piece ends
// for its reader at its first NUL.
template <class Handle>
void ForEachPiece(std::string_view data, Handle handle)
{
    size_t i = 0;
    std::string piece;
    while (i < data.size()) {
        piece.clear();
        while (piece.size() < kPieceLimit && i < data.size()) {
            char c = data[i++];
            // Only a CR directly before an LF is dropped; a lone CR, or one that ends the data,
            // stays in the piece.
            if (c == '\r' && i < data.size() && data[i] == '\n')
                c = data[i++];
            piece.push_back(c);
            if (c == '\n')
                break;
        }
        handle(std::string_view(piece.c_str()));
    }
}

// A line in text mode: each '\n' is written as CR-LF.
void AppendLine(std::string& out, std::string_view line)
{
    for (char c : line) {
        if (c == '\n')
            out.push_back('\r');
        out.push_back(c);
    }
    out.append("\r\n");
}

} // namespace

ConfigModel::ConfigModel(const std::filesystem::path& path)
{
    Load(path);
}

ConfigModel::~ConfigModel()
{
    Free();
}

void ConfigModel::Free()
{
    // The values go first, while the key records that point to them still exist.
    for (int32_t i = 0; i < keyCount_; ++i)
        FreeText(keys_[i].value);
    keys_ = static_cast<ConfigKey*>(ResizeBuffer(keys_, 0, 1));
    sections_ = static_cast<ConfigSection*>(ResizeBuffer(sections_, 0, 1));
    // With the counts at zero, a second Free, such as the destructor's, visits no released
    // records.
    keyCount_ = 0;
    sectionCount_ = 0;
}

bool ConfigModel::Load(const std::filesystem::path& path)
{
    // Kept even when the read fails, so that a later Save() can create a file that was missing.
    path_ = path;
    std::string data, refusal;
    // A failed read without a refusal text is a file that could not be opened, and still counts as
    // success.
    const bool refused = !platform::ReadWholeFile(path, data, kMaxFileBytes, &refusal) && !refusal.empty();
    if (refused)
        ReportMessage("%s", DamagedFileText("configuration", path.string(), refusal).c_str());
    // Runs after a failed read too, so the previous contents never stay behind under the new path.
    LoadText(data);
    return !refused;
}

void ConfigModel::LoadText(std::string_view text)
{
    // `text` must not point into this model's own values, which are released before it is read.
    Free();
    // Stays false during the read, because ReadLine adds keys through InsertKey and not through
    // SetString.
    changed_ = false;
    ForEachPiece(text, [this](std::string_view line) { ReadLine(line); });
}

void ConfigModel::ReadLine(std::string_view line)
{
    if (line.empty())
        return;
    if (line[0] == '[') {
        std::string_view rest = line.substr(1);
        // Without a ']' find gives npos and the name takes the whole rest, line end included.
        AddSection(rest.substr(0, rest.find(']')));
        return;
    }
    // Drops comments, indented lines and keys before the first header; the count test also keeps
    // the index sectionCount_ - 1 below valid.
    if (!IsLetter(line[0]) || sectionCount_ == 0)
        return;
    // The name ends at the first '=' or blank. In "Max Speed=5" the blank is at 3 and the '=' at
    // 9, so the name is "Max" and the value "5". With neither, both finds give npos and the line
    // is skipped.
    size_t nameEnd = std::min(line.find('='), line.find(' '));
    size_t equals = line.find('=', nameEnd);
    if (equals == std::string_view::npos)
        return;
    std::string_view raw = line.substr(equals + 1);
    // The value ends at the first character outside 32 to 127, which also takes off the line end:
    // "abc\tdef" becomes "abc".
    auto outside = std::find_if(raw.begin(), raw.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u < 32 || u > 127;
    });
    std::string value(raw.begin(), outside);
    CollapseBlanks(value);
    InsertKey(keyCount_, line.substr(0, nameEnd), value, 0);
    ++sections_[sectionCount_ - 1].keyCount;
}

void ConfigModel::AddSection(std::string_view name)
{
    sections_ = GrowArray(sections_, sectionCount_);
    ConfigSection& s = sections_[sectionCount_++];
    CopyName(s.name, name);
    s.keyCount = 0;
    // While the section is empty, this is the place its first key will take.
    s.firstKey = keyCount_;
}

// Places the record only: the caller must raise the section's key count and shift the sections
// behind it. `at` runs from 0 to keyCount_, where the latter appends.
void ConfigModel::InsertKey(int32_t at, std::string_view name, std::string_view value, uint8_t used)
{
    keys_ = GrowArray(keys_, keyCount_);
    std::memmove(keys_ + at + 1, keys_ + at, static_cast<size_t>(keyCount_ - at) * sizeof(ConfigKey));
    ConfigKey& k = keys_[at];
    CopyName(k.name, name);
    // The pointer overwritten here lives on in the record moved to at + 1, so it must not be
    // freed.
    k.value = CopyText(value);
    k.used = used;
    ++keyCount_;
}

// A section without the key does not end the search, since a later one of the same name may hold
// it. The pointer is good only until the next insertion or Free.
ConfigKey* ConfigModel::Find(std::string_view section, std::string_view key)
{
    for (int32_t i = 0; i < sectionCount_; ++i) {
        if (!SameName(sections_[i].name, section))
            continue;
        for (int32_t j = 0; j < sections_[i].keyCount; ++j) {
            ConfigKey& k = keys_[sections_[i].firstKey + j];
            if (SameName(k.name, key))
                return &k;
        }
    }
    return nullptr;
}

std::string ConfigModel::GetString(std::string_view section, std::string_view key, std::string_view defaultText,
                                   size_t capacity)
{
    std::string text;
    if (ConfigKey* k = Find(section, key)) {
        k->used = 1;
        text = k->value;
    } else {
        text = defaultText;
        // Stored values were collapsed on their way in; the default has to be collapsed here to
        // look the same.
        CollapseBlanks(text);
    }
    return Fit(std::move(text), capacity);
}

std::string ConfigModel::GetOrAddString(std::string_view section, std::string_view key, std::string_view defaultText,
                                        size_t capacity)
{
    if (!Find(section, key))
        SetString(section, key, defaultText);
    return GetString(section, key, defaultText, capacity);
}

uint32_t ConfigModel::GetColor(std::string_view section, std::string_view key, std::string_view defaultText)
{
    std::string text = GetOrAddString(section, key, defaultText, kColorCapacity);
    RecordLine line(text);
    // The mask drops the top byte: 0x1ABCDEF gives 0xABCDEF, and -1 gives 0xFFFFFF.
    return static_cast<uint32_t>(ReadCsvInt(line)) & 0xFFFFFF;
}

void ConfigModel::SetString(std::string_view section, std::string_view key, std::string_view text)
{
    // This copy lets `text` point at the very value that is released below.
    std::string value(text);
    CollapseBlanks(value);
    changed_ = true;

    int32_t s = 0;
    while (s < sectionCount_ && !SameName(sections_[s].name, section))
        ++s;
    if (s == sectionCount_) {
        AddSection(section);
        // A new section lies behind all others, so no firstKey needs correcting.
        InsertKey(keyCount_, key, value, 1);
        sections_[s].keyCount = 1;
        return;
    }
    // Only this section's own keys: a later section of the same name is not searched.
    ConfigSection& found = sections_[s];
    for (int32_t j = 0; j < found.keyCount; ++j) {
        ConfigKey& k = keys_[found.firstKey + j];
        if (SameName(k.name, key)) {
            FreeText(k.value);
            k.value = CopyText(value);
            k.used = 1;
            return;
        }
    }
    int32_t at = found.firstKey + found.keyCount;
    InsertKey(at, key, value, 1);
    ++sections_[s].keyCount;
    // Sections starting at or behind the new record move up by one: with two keys in [A], a third
    // goes to index 2 and a [B] that began there now begins at 3. The section itself is left out
    // because, if it was empty, its firstKey equals `at` and must stay on the new key.
    for (int32_t i = 0; i < sectionCount_; ++i)
        if (i != s && sections_[i].firstKey >= at)
            ++sections_[i].firstKey;
}

void ConfigModel::SetInt(std::string_view section, std::string_view key, int32_t value)
{
    SetString(section, key, platform::CFormat("%d", value));
}

// "%f" keeps six decimals, so 1e-7 is stored as 0.000000.
void ConfigModel::SetFloat(std::string_view section, std::string_view key, double value)
{
    SetString(section, key, platform::CFormat("%f", value));
}

std::string ConfigModel::SaveText() const
{
    std::string out;
    for (int32_t i = 0; i < sectionCount_; ++i) {
        const ConfigSection& s = sections_[i];
        if (s.keyCount == 0)
            continue;
        AppendLine(out, std::string("[") + s.name + "]");
        for (int32_t j = 0; j < s.keyCount; ++j) {
            const ConfigKey& k = keys_[s.firstKey + j];
            AppendLine(out, std::string(k.name) + "=" + k.value);
        }
        AppendLine(out, "");
    }
    return out;
}

// The changed mark is not cleared by saving, so each later call writes again.
bool ConfigModel::Save()
{
    if (!changed_)
        return true;
    return platform::SafeSave(path_, SaveText());
}

bool ConfigModel::Save(const std::filesystem::path& path, std::string* error)
{
    // The new path stays even if the write fails, and a later Save() goes there.
    path_ = path;
    return platform::SafeSave(path_, SaveText(), error);
}

} // namespace tuneloft::model
