/*
 * Searches, replaces, joins, tidies and wraps texts, each routine working on its own. FindNoCase
 * and ConcatTexts take terminated C strings, while the others work on strings and views with a
 * known length.
 */
#include "library/text_routines.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace library {

namespace {

// toupper is undefined for negative values other than EOF, hence the cast.
int Upper(char c)
{
    return std::toupper(static_cast<unsigned char>(c));
}

} // namespace

const char* FindNoCase(const char* text, const char* pattern)
{
    for (const char* start = text;; ++start) {
        const char* t = start;
        const char* p = pattern;
        // The terminator of the text differs from any remaining pattern character, so the
        // comparison stops there.
        while (*p && Upper(*t) == Upper(*p)) {
            ++t;
            ++p;
        }
        if (!*p)
            return start;
        if (!*start)
            return nullptr;
    }
}

void ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement)
{
    // An empty pattern is found at 0, which puts the replacement in front of the text.
    size_t at = text.find(pattern);
    if (at != std::string::npos)
        text.replace(at, pattern.size(), replacement);
}

char* ConcatTexts(char* out, size_t capacity, const char* first, const char* second)
{
    if (capacity == 0)
        return out;
    size_t n1 = std::min(std::strlen(first), capacity - 1);
    // memmove lets `first` be `out` itself. With capacity 5, "abc" and "def" give n1 = 3, n2 = 1
    // and "abcd".
    std::memmove(out, first, n1);
    size_t n2 = std::min(std::strlen(second), capacity - 1 - n1);
    std::memmove(out + n1, second, n2);
    out[n1 + n2] = '\0';
    return out;
}

void CollapseBlanks(std::string& text)
{
    size_t out = 0;
    for (char c : text) {
        // A blank is kept only after a character that is not one.
        if (c == ' ' && (out == 0 || text[out - 1] == ' '))
            continue;
        // The write index never passes the character being read, so the text can be packed in
        // place.
        text[out++] = c;
    }
    if (out > 0 && text[out - 1] == ' ')
        --out;
    text.resize(out);
}

std::vector<std::string> WordWrap(std::string_view text, int width)
{
    constexpr size_t kLookBack = 10;
    size_t w = width < 1 ? 1 : static_cast<size_t>(width);
    std::vector<std::string> lines;
    while (text.size() > w) {
        size_t cut = w;
        // back < w keeps the cut at 1 or more, so each round shortens the text. At width 12, "the
        // quick brown fox" is cut at the blank at index 9.
        for (size_t back = 0; back <= kLookBack && back < w; ++back) {
            if (text[w - back] == ' ') {
                cut = w - back;
                break;
            }
        }
        lines.emplace_back(text.substr(0, cut));
        text.remove_prefix(text[cut] == ' ' ? cut + 1 : cut);
    }
    lines.emplace_back(text);
    return lines;
}

} // namespace library
