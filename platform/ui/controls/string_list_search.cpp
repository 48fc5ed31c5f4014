/*
 * Both searches share one circular, case-insensitive scan, while SortedPosition is a binary
 * search; entries are read through a callback, so no list is copied.
 */
#include "platform/ui/controls/string_list_search.h"

namespace platform {

int StringListSearch::Find(int count, const Entry& entry, int start, const QString& text, bool exact)
{
    if (text.isEmpty() || count <= 0) {
        return kNotFound;
    }
    // With 5 entries and start 1 the order is 2, 3, 4, 0, 1, so the start entry is tried last;
    // start 4 gives first 5, which the modulo wraps to 0.
    int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        int i = (first + n) % count;
        QString e = entry(i);
        bool match = exact ? e.compare(text, Qt::CaseInsensitive) == 0 : e.startsWith(text, Qt::CaseInsensitive);
        if (match) {
            return i;
        }
    }
    return kNotFound;
}

int StringListSearch::FindPrefix(int count, const Entry& entry, int start, const QString& text)
{
    return Find(count, entry, start, text, false);
}

int StringListSearch::FindExact(int count, const Entry& entry, int start, const QString& text)
{
    return Find(count, entry, start, text, true);
}

int StringListSearch::SortedPosition(int count, const Entry& entry, const QString& text)
{
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        // Equal entries send the search right, so a new text lands after its equals.
        if (entry(mid).compare(text, Qt::CaseInsensitive) <= 0) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

} // namespace platform
