#pragma once
// Keys of INI files ("[Section]" headers, "key=value" lines). Section and key names compare
// without regard to case; blanks and tabs around names and values do not count. A file is
// written back whole with CR-LF line ends, safely, keeping every other line as it was.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace library {

// Writes the number ("%d") as the key's value; false when the file could not be written.
bool WriteProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int32_t value);

// The key's leading decimal number. A missing key answers the default and writes it into the
// file.
int32_t ReadProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       int32_t defaultValue);

// The key's text. A missing key answers the default and writes it into the file.
std::string ReadProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

} // namespace library
