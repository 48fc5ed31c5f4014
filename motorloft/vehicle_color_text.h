#pragma once
// Vehicle colours are 0x00RRGGBB integers, edited as hexadecimal text.
#include <cstdint>
#include <string>

namespace motorloft {

// A radar colour: "-1" (the configuration's colour), else "0x" and six or more hex digits.
std::string RadarColorText(int32_t color);
// Typed radar colour text read as a record's integer field: hexadecimal after "0x", else decimal.
int32_t RadarColorValue(const std::string& text);

// A tick dot colour: six or more lower-case hex digits, without "0x".
std::string DotColorText(int32_t color);
// Typed dot colour text read as hexadecimal: up to the first comma, a character that is no hex
// digit counting as 0, only the last eight digits kept.
int32_t DotColorValue(const std::string& text);

} // namespace motorloft
