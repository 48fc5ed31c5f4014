#pragma once
// Small routines on texts.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// The first place in `text` where `pattern` occurs, letters compared through the C library's
// upper-case mapping; null when it does not occur. An empty pattern answers `text` itself.
const char* FindNoCase(const char* text, const char* pattern);
inline char* FindNoCase(char* text, const char* pattern)
{
    return const_cast<char*>(FindNoCase(static_cast<const char*>(text), pattern));
}

// Replaces the first exact-case occurrence of `pattern` in `text` by `replacement`.
void ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement);

// Writes `first` and then `second` into `out`, cut to capacity - 1 characters and terminated.
char* ConcatTexts(char* out, size_t capacity, const char* first, const char* second);

// Removes leading blanks, makes every run of blanks one blank and drops a trailing blank. Only
// the blank (code 32) counts.
void CollapseBlanks(std::string& text);

// Breaks `text` into lines of at most `width` characters. A break moves back at most 10
// characters to a blank, which is dropped; without one the line is cut at the width.
std::vector<std::string> WordWrap(std::string_view text, int width);

} // namespace library
