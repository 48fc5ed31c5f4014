#pragma once
// A window's X properties that the window manager reads or writes, where the program runs on X11.
#include <QtGui/qwindowdefs.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The 32-bit values of the window's CARDINAL property `name`, where it holds `count` of them; none
// where the program does not run on X11 or the property is not so set.
std::optional<std::vector<uint32_t>> ReadCardinals(WId window, const char* name, std::size_t count);
// Sets the window's CARDINAL property `name` to `values`; nothing where the program does not run on X11.
void WriteCardinals(WId window, const char* name, const std::vector<uint32_t>& values);

} // namespace platform
