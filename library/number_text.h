#pragma once
// Numbers in a record line's text form: decimal, with a minus sign when negative.
#include <cstdint>
#include <string>

namespace library {

// Appends a number in decimal.
void AppendInt(std::string& out, int64_t value);

} // namespace library
