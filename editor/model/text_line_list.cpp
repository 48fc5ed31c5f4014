/*
 * Keeps the lines sorted at all times: a load empties the list and passes each line read to
 * AddLine, which finds the place by binary search and inserts a heap copy there. The list owns
 * those copies, and Clear frees them.
 */
#include "editor/model/text_line_list.h"

#include "library/file_routines.h"
#include "library/sort_search.h"
#include "platform/core/regular_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>

using namespace library;

namespace editor::model {

TextLineList::TextLineList(std::string_view path, bool unique) : path_(path), unique_(unique)
{
    Reload(true);
}

TextLineList::~TextLineList()
{
    Clear();
}

void TextLineList::Reload(bool force)
{
    // A forced load skips FileTimeChanged and so leaves fileTime_ as it was.
    if (!force && !path_.empty() && !FileTimeChanged(path_, fileTime_))
        return;
    Clear();
    if (path_.empty())
        return;
    std::FILE* file = platform::OpenRegularFileStream(path_);
    if (!file)
        return;
    char line[kLineBuffer];
    while (std::fgets(line, sizeof line, file)) {
        // Control characters, and characters from 128 up, end a line.
        size_t n = std::strlen(line);
        // As a signed char, 0x85 is -123 and so falls below 32 too; a space is 32 and stays.
        while (n > 0 && static_cast<signed char>(line[n - 1]) < 32)
            line[--n] = '\0';
        if (n > 0)
            AddLine(line);
    }
    std::fclose(file);
}

void TextLineList::AddLine(const char* text)
{
    bool found = false;
    void* at = BinarySearch(text, lines_.data(), lines_.size(), sizeof(char*), CompareLineNoCase, found);
    if (found && unique_)
        return;
    // In an empty list the search result points at no element, so index 0 is used instead.
    const size_t index = lines_.empty() ? 0 : static_cast<size_t>(static_cast<char**>(at) - lines_.data());
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), copy);
}

void TextLineList::Clear()
{
    for (char* line : lines_)
        delete[] line;
    lines_.clear();
}

int CompareLineNoCase(const void* key, const void* line)
{
    const auto* a = static_cast<const unsigned char*>(key);
    const auto* b = *static_cast<const unsigned char* const*>(line);
    for (;; ++a, ++b) {
        const int ca = std::tolower(*a), cb = std::tolower(*b);
        // Stopping at a shared terminator means equal; a prefix sorts first, since its 0 is below
        // any character.
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

} // namespace editor::model
