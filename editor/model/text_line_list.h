#pragma once
// A list of text lines kept sorted case-insensitively, optionally without repeats, filled from
// a text file (reloaded only when the file changed) or line by line. The level compiler uses it
// to group sprite names by archive.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor::model {

class TextLineList {
public:
    // Lines read from a file hold at most this many characters.
    static constexpr int kLineBuffer = 512;

    TextLineList(std::string_view path, bool unique);
    ~TextLineList();
    TextLineList(const TextLineList&) = delete;
    TextLineList& operator=(const TextLineList&) = delete;

    // Unless forced, does nothing while the file's last-write time is unchanged; otherwise
    // empties the list and adds every line of the file.
    void Reload(bool force);
    // Inserts a copy in front of the lines equal to it (a unique list keeps only the first).
    void AddLine(const char* text);
    int Count() const { return static_cast<int>(lines_.size()); }
    const char* Line(int n) const { return n >= 0 && n < Count() ? lines_[static_cast<size_t>(n)] : nullptr; }
    void Clear();

private:
    std::string path_;
    std::vector<char*> lines_;
    bool unique_ = false;
    uint32_t fileTime_ = 0;
};

// BinarySearch callback: the key (a text) against an element (a pointer to a line), letters
// compared through their lower-case forms.
int CompareLineNoCase(const void* key, const void* line);

} // namespace editor::model
