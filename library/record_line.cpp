/*
 * Reads a line of text field by field by moving a view over the caller's characters, without
 * copying the line. The readers that take a RecordLine get their text from TakeField, which also
 * counts the fields; NextCsvField works on a plain cursor and counts nothing. Integers are parsed
 * in TakeIntField, and the ReadCsvInt template reports a value that did not fit to Note. Note
 * files it with the innermost NarrowedFields of the current thread, or drops it when none lives.
 */
#include "library/record_line.h"

#include "library/text_codes.h"
#include "platform/core/c_locale.h"

#include <algorithm>
#include <climits>

namespace library {

namespace {

bool IsSkipped(char c, bool blanksOnly)
{
    return blanksOnly ? c == ' ' : IsFieldSpace(c);
}

// Integer fields were read through a buffer of 256 bytes.
constexpr size_t kIntFieldLimit = 255;

} // namespace

// Without a NUL, find answers npos and the whole text is kept.
RecordLine::RecordLine(std::string_view text) : rest_(text.substr(0, text.find('\0')))
{
}

bool RecordLine::HasText() const
{
    for (char c : rest_)
        if (!IsFieldSpace(c))
            return true;
    return false;
}

std::string_view RecordLine::TakeField(char separator, bool blanksOnly)
{
    size_t i = 0;
    const size_t n = rest_.size();
    while (i < n && IsSkipped(rest_[i], blanksOnly))
        ++i;
    std::string_view field;
    if (i < n && rest_[i] == '"') {
        size_t start = i + 1;
        size_t close = rest_.find('"', start);
        if (close == std::string_view::npos)
            close = n;
        field = rest_.substr(start, close - start);
        i = close;
        // The scan for the separator starts at the closing quote, so separators inside the quotes
        // do not count: from "a,b"x,7 the field is a,b and 7 is left.
        while (i < n && rest_[i] != separator)
            ++i;
    } else {
        // Fields are short: a plain scan beats a library search here.
        size_t start = i;
        while (i < n && rest_[i] != separator)
            ++i;
        field = rest_.substr(start, i - start);
    }
    if (i < n)
        ++i; // the separator
    rest_.remove_prefix(i);
    // A line that is used up still answers an empty field and counts it.
    ++taken_;
    // Quoted text is trimmed at its end too, while white space just after the opening quote stays.
    while (!field.empty() && IsSkipped(field.back(), blanksOnly))
        field.remove_suffix(1);
    return field;
}

namespace {

thread_local NarrowedFields* g_narrowed = nullptr;

} // namespace

NarrowedFields::NarrowedFields() : outer_(g_narrowed)
{
    // The objects form a stack linked through outer_, so they must be destroyed in the reverse
    // order of their making, on the thread that made them.
    g_narrowed = this;
}

NarrowedFields::~NarrowedFields()
{
    g_narrowed = outer_;
}

std::vector<NarrowedField> NarrowedFields::Take()
{
    std::vector<NarrowedField> taken;
    taken.swap(notes_);
    return taken;
}

void NarrowedFields::Note(const RecordLine& line, int bits, std::string_view read, int32_t kept)
{
    if (!g_narrowed)
        return;
    // A field read twice (a type code, read to choose the record's kind and again by the record)
    // is noted once, as the last reading stored it.
    std::vector<NarrowedField>& notes = g_narrowed->notes_;
    // TakeField has already counted this field, so the first one on the line is noted as 1.
    NarrowedField note{line.FieldsTaken(), bits, std::string(read), kept};
    if (!notes.empty() && notes.back().field == note.field && notes.back().read == note.read)
        notes.back() = std::move(note);
    else
        notes.push_back(std::move(note));
}

void ReadCsvField(std::string& out, RecordLine& line)
{
    out.assign(line.TakeField());
}

IntField TakeIntField(RecordLine& line)
{
    std::string_view field = line.TakeField();
    if (field.size() > kIntFieldLimit)
        field = field.substr(0, kIntFieldLimit);
    // The number wraps at 32 bits as the format reads it; `whole` holds it while it is small
    // enough to tell whether it fits.
    constexpr uint64_t kBeyond = uint64_t{1} << 33;
    uint32_t v = 0;
    uint64_t whole = 0;
    // The first character is not looked at: "1x10" reads as 16, just as "0x10" does.
    if (field.size() >= 2 && (field[1] == 'x' || field[1] == 'X')) {
        for (size_t i = 2; i < field.size(); ++i) {
            // The format reads a character that is no digit as a 0 digit.
            const auto digit = static_cast<uint32_t>(std::max(HexDigitValue(field[i]), 0));
            v = v * 16u + digit;
            // The cap lies above both limits tested below, and 2^33 * 16 + 15 still fits in 64
            // bits, so a long run of digits cannot wrap back into range.
            whole = std::min(whole * 16u + digit, kBeyond);
        }
        // Hexadecimal may use all 32 bits: 0xFFFFFFFF is -1 and fits, while decimal 4294967295 is
        // also -1 but does not.
        return {static_cast<int32_t>(v), whole <= UINT32_MAX, field};
    }
    size_t i = 0;
    // Needed for quoted text, whose inner leading white space TakeField keeps.
    while (i < field.size() && IsFieldSpace(field[i]))
        ++i;
    const bool negative = i < field.size() && field[i] == '-';
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        const auto digit = static_cast<uint32_t>(field[i] - '0');
        v = v * 10u + digit;
        whole = std::min(whole * 10u + digit, kBeyond);
    }
    // -2147483648 fits; 2147483648 does not, and is kept as -2147483648.
    const uint64_t limit = negative ? uint64_t{1} << 31 : INT32_MAX;
    return {static_cast<int32_t>(negative ? 0u - v : v), whole <= limit, field};
}

int32_t ReadCsvInt(RecordLine& line)
{
    int32_t value = 0;
    ReadCsvInt(line, value);
    return value;
}

void ReadSeparatedField(std::string& out, RecordLine& line, char separator)
{
    out.assign(line.TakeField(separator, true));
}

int NextCsvField(std::string_view& cursor, std::string& out)
{
    size_t end;
    if (!cursor.empty() && cursor.front() == '"') {
        end = cursor.find('"', 1);
        if (end == std::string_view::npos)
            end = cursor.size();
        out.assign(cursor.substr(1, end - 1));
    } else {
        end = cursor.find(',');
        if (end == std::string_view::npos)
            end = cursor.size();
        out.assign(cursor.substr(0, end));
    }
    // Searching from the closing quote passes over commas within the quotes.
    size_t comma = cursor.find(',', end);
    cursor.remove_prefix(comma == std::string_view::npos ? cursor.size() : comma + 1);
    // The last field comes with a 0: "a,b" answers 1 with a, then 0 with b. The caller must use
    // `out` before testing the answer.
    return cursor.empty() ? 0 : 1;
}

int32_t ReadVersionField(RecordLine& line)
{
    if (line.Peek() != 'v')
        return 0;
    return VersionOfField(line.TakeField());
}

int32_t VersionOfField(std::string_view field)
{
    // substr(1) would throw on an empty field.
    return field.empty() ? 0 : platform::ParseLeadingInt(field.substr(1));
}

} // namespace library
