#pragma once
// Reads one value of the settings store named by a single path: a root prefix ("hlm\",
// "hcu\", "hcc\", "hu\"; none for the machine-wide root), the key path and, after the last
// backslash, the value's name.
#include <string>

namespace spriteforge {

// True with the value in `out`: a text as stored, binary data as the signed decimal number of
// its first four bytes. False with `out` empty when the value is missing or does not fit
// `size` characters with its terminating zero.
bool ReadRegistryPath(const std::string& path, std::string& out, size_t size);

} // namespace spriteforge
