#pragma once
// The searches of combo and list boxes over their entries, ignoring letter case: the entry a
// text begins, the entry equal to a text, and where a sorted list takes a new entry.
#include <QString>
#include <functional>

namespace platform {

constexpr int kNotFound = -1;

class StringListSearch {
public:
    using Entry = std::function<QString(int index)>;

    // Searches the entries after `start` to the end, then from the first up to `start`
    // (-1 searches all from the first); answers the index found or kNotFound. An empty text
    // finds nothing.
    static int FindPrefix(int count, const Entry& entry, int start, const QString& text);
    static int FindExact(int count, const Entry& entry, int start, const QString& text);

    // The index at which `text` joins entries sorted without regard to case: after the entries
    // that compare equal.
    static int SortedPosition(int count, const Entry& entry, const QString& text);

private:
    static int Find(int count, const Entry& entry, int start, const QString& text, bool exact);
};

} // namespace platform
