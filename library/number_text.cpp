/*
 * Appends an integer to a string in decimal through a stack buffer.
 */
#include "library/number_text.h"

#include <charconv>

namespace library {

void AppendInt(std::string& out, int64_t value)
{
    // 24 characters hold the longest int64_t, a minus sign and 19 digits, so to_chars cannot run
    // out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

} // namespace library
