#pragma once
// One line of a record file, read field by field from the front. The line is a cursor over the
// caller's text: taking a field moves the cursor instead of moving the rest of the line, so a
// line of n fields is read in time linear in its length. The caller's text must outlive it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// The white space a reader skips in front of a field and cuts from its end.
inline bool IsFieldSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

class RecordLine {
public:
    RecordLine() = default;
    // The line ends at its first NUL, as the C string it always was.
    explicit RecordLine(std::string_view text);
    explicit RecordLine(const char* text) : RecordLine(std::string_view(text)) {}
    // A line over a temporary would dangle.
    explicit RecordLine(std::string&&) = delete;

    // What is left of the line.
    std::string_view Rest() const { return rest_; }
    bool Empty() const { return rest_.empty(); }
    // True when anything but white space is left.
    bool HasText() const;
    // The next character as it stands (no white space skipped); 0 when the line is used up.
    char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
    // How many fields were taken so far.
    int FieldsTaken() const { return taken_; }

    // Takes the next field off the front: white space skipped in front (only blanks when
    // `blanksOnly`), a quoted text up to its closing quote (whatever follows it up to the
    // separator is dropped), else the text up to the separator; the separator is taken too, and
    // trailing white space (or blanks) is cut from the answer. The answer points into the line.
    std::string_view TakeField(char separator = ',', bool blanksOnly = false);

private:
    std::string_view rest_;
    int taken_ = 0;
};

// An integer field whose number its record's field is too narrow to hold: its place on the line
// (the first field is 1), the field's width in bits, the field as read and what the field keeps.
struct NarrowedField {
    int field = 0;
    int bits = 0;
    std::string read;
    int32_t kept = 0;

    bool operator==(const NarrowedField&) const = default;
};

// While one lives, the integer fields that this thread reads into a narrower field are noted in
// it (the innermost one when several live), so that a reader can say which values it cut.
class NarrowedFields {
public:
    NarrowedFields();
    ~NarrowedFields();
    NarrowedFields(const NarrowedFields&) = delete;
    NarrowedFields& operator=(const NarrowedFields&) = delete;

    // The notes since the last Take.
    std::vector<NarrowedField> Take();
    static void Note(const RecordLine& line, int bits, std::string_view read, int32_t kept);

private:
    NarrowedFields* outer_;
    std::vector<NarrowedField> notes_;
};

// The next comma-separated field, white space trimmed.
void ReadCsvField(std::string& out, RecordLine& line);
// The next field as an integer: "0x"/"0X" in its second place reads hexadecimal, anything else
// its leading decimal number; 0 when there is none. Only the first 255 characters count. A number
// wider than 32 bits keeps its low 32 bits; `fits` tells whether it is the number of the field.
struct IntField {
    int32_t value = 0;
    bool fits = true;
    std::string_view text; // the field, pointing into the line
};
IntField TakeIntField(RecordLine& line);
// The next integer field stored into a field of its own width: an int16 keeps its low 16 bits;
// a number its field cannot hold is noted (see NarrowedFields).
template <class T>
void ReadCsvInt(RecordLine& line, T& field)
{
    const IntField read = TakeIntField(line);
    field = static_cast<T>(read.value);
    if (!read.fits || static_cast<int32_t>(field) != read.value)
        NarrowedFields::Note(line, int(sizeof(T) * 8), read.text, static_cast<int32_t>(field));
}
// The same into 32 bits.
int32_t ReadCsvInt(RecordLine& line);
// Integer fields into each element of an array, first element first.
template <class Array>
void ReadCsvInts(RecordLine& line, Array& fields)
{
    for (auto& field : fields)
        ReadCsvInt(line, field);
}
// The version field at the front of a line: when the line begins with "v" (no white space in
// front), takes the field and answers the number after the "v"; otherwise leaves the line as it
// is and answers 0.
int32_t ReadVersionField(RecordLine& line);
// The version a version field gives when it is taken as it stands: the number after its first
// character, whatever that character is.
int32_t VersionOfField(std::string_view field);
// ReadCsvField with another separator; only blanks are skipped and trimmed.
void ReadSeparatedField(std::string& out, RecordLine& line, char separator);
// Reads the field at `cursor` without trimming (quoted text up to its closing quote, else up to
// the next comma), then moves the cursor past the next comma. Answers nonzero while text remains.
int NextCsvField(std::string_view& cursor, std::string& out);

} // namespace library
