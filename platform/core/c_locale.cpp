/*
 * Formats and parses numbers so that the process locale cannot change the decimal point. A scope
 * object switches only the calling thread and restores its former locale on every return path.
 * CFormat and FormatDouble15 go through CFormatV, which opens that scope; the two double parsers
 * open their own, and ParseLeadingInt converts its digits by hand without one.
 */
#include "platform/core/c_locale.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace platform {

namespace {
// Switches the calling thread to the C locale for the lifetime of the object.
class CLocaleScope {
public:
    CLocaleScope()
    {
        // Created on first use and kept for the life of the process, so later scopes cost only the
        // switch.
        static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        old_ = uselocale(c);
    }
    ~CLocaleScope() { uselocale(old_); }

private:
    locale_t old_;
};
} // namespace

std::string CFormatV(const char* fmt, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets the copy and `args` stays fresh
    // for a second pass.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0)
        return {};
    // `n` leaves out the NUL: 255 characters still fit here, 256 take the heap path.
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

std::string CFormat(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    std::string s = CFormatV(fmt, args);
    va_end(args);
    return s;
}

int32_t ParseLeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        neg = text[i] == '-';
        ++i;
    }
    // Unsigned, so that overflow wraps instead of being undefined: "4294967297" gives 1.
    uint32_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10u + static_cast<uint32_t>(text[i] - '0');
        ++i;
    }
    if (neg)
        v = 0u - v;
    return static_cast<int32_t>(v);
}

bool ParseDouble(std::string_view text, double* value)
{
    CLocaleScope scope;
    std::string s(text);
    const char* begin = s.c_str();
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin)
        return false;
    // Trailing blanks are accepted, other trailing text is not: "1.5 " parses, "1.5x" fails and
    // leaves `*value` untouched.
    while (*end && std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end)
        return false;
    *value = v;
    return true;
}

double ParseLeadingDouble(std::string_view text)
{
    CLocaleScope scope;
    return std::strtod(std::string(text).c_str(), nullptr);
}

std::string FormatDouble15(double value)
{
    return CFormat("%.15g", value);
}

} // namespace platform
