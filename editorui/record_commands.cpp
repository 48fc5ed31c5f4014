/*
 * Text helpers for the record commands: one reads a leading number without overflow, the other
 * joins a name and its ending within a byte limit.
 */
#include "editorui/record_commands.h"

#include <climits>

using namespace library;

namespace editorui {

int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Capped at INT_MAX + 1 rather than INT_MAX, so that a negative number can still reach
        // INT_MIN once the sign is applied.
        value = std::min(value * 10 + (text[i].unicode() - u'0'), static_cast<long long>(INT_MAX) + 1);
    }
    value = negative ? -value : std::min(value, static_cast<long long>(INT_MAX));
    return int(value);
}

std::string FitName(const std::string& base, const std::string& ending, int capacity)
{
    // Capacity 31 with the 9 bytes of " Copy (1)" leaves 22 for the base; an ending that fills the
    // capacity leaves none.
    size_t room = capacity > int(ending.size()) ? size_t(capacity) - ending.size() : 0;
    return base.substr(0, std::min(base.size(), room)) + ending;
}

} // namespace editorui
