#pragma once
// Texts stored into a record lose what would break its line: a double quote ends a quoted text
// and a line break ends the line, so both are replaced; a text is cut to its field's width. Names
// (archive and member names) are written without quotes, so they also end at a comma and carry no
// white space at either end.
#include "library/record_line.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace library {

// The longest line the suite writes, its line end excluded: what a read of 8,192 bytes holds.
constexpr size_t kMaxRecordLine = 8191;

// Keeps a record line within kMaxRecordLine: when `line` is longer, its free text (written at
// `textStart`, `textSize` characters long) gives way, never the fields after it. White space the
// cut leaves at the end of the text goes as well, since reading would drop it.
void ShortenFreeText(std::string& line, size_t textStart, size_t textSize);

// Writes a record's line with `appendLine`; when it comes out too long, the free text (which
// `appendHead` writes up to) gives way, never the fields after it.
void WriteBoundedLine(std::string& out, const std::function<void(std::string&)>& appendLine,
                      const std::function<void(std::string&)>& appendHead, std::string_view freeText);

// `text` as a text field of `width` bytes holds it (at most width - 1 characters; 0 = no limit):
// double quotes become single quotes, line breaks and NULs blanks, trailing white space goes.
std::string FitText(std::string_view text, size_t width);
// `text` as a name field of `width` bytes holds it: FitText of the part before the first comma,
// without leading white space.
std::string FitName(std::string_view text, size_t width);

// The same, appended to a line being written.
void AppendText(std::string& out, std::string_view text, size_t width);
void AppendName(std::string& out, std::string_view text, size_t width);

// The next field of a line, fitted to its text or name field.
std::string ReadTextField(RecordLine& line, size_t width);
std::string ReadNameField(RecordLine& line, size_t width);

} // namespace library
