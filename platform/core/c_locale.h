#pragma once
// Numbers in files are always written and read in the C locale, whatever the user's locale
// (Qt sets the process locale from the environment at start-up).
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// printf-style formatting in the C locale.
std::string CFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string CFormatV(const char* fmt, va_list args);

// The leading decimal number of a text: optional blanks, optional sign, digits; 0 when there
// are none. Wraps at 32 bits like the old atoi-style readers.
int32_t ParseLeadingInt(std::string_view text);
// A double in the C locale ("%.15g" style input); false when the text is not a number.
bool ParseDouble(std::string_view text, double* value);
// The leading number of a text as atof reads it, in the C locale; 0 when there is none.
double ParseLeadingDouble(std::string_view text);
// "%.15g" in the C locale.
std::string FormatDouble15(double value);

} // namespace platform
