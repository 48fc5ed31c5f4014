#pragma once
// Hexadecimal text, two light obscuring codes and a text hash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace library {

// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

// Two upper-case hexadecimal digits per byte.
std::string HexEncode(const void* data, size_t size);
// The bytes back from pairs of hexadecimal digits of either case; false (and `out` empty) for
// an odd length or a character that is not a digit.
bool HexDecode(std::string_view text, std::vector<uint8_t>& out);

// Every character code shifted up by a fixed amount (wrapping within a byte).
std::string ShiftTextCodes(std::string_view text);

// Each character written as two letters from 'A' to 'P', mixed with a key that runs on with the
// text; UnscrambleText turns them back and answers false for text that no scramble gives.
std::string ScrambleText(std::string_view text);
bool UnscrambleText(std::string_view letters, std::string& out);

// Mixes the character codes with shifts that depend on their position; never negative.
int32_t HashText(std::string_view text);

} // namespace library
