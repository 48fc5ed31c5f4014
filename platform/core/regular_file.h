#pragma once
// Every reader opens its file through here: a named pipe would block the open (and the program
// before its first window), a device or a folder is no document. Only a regular file is opened.
#include <cstdio>
#include <filesystem>
#include <string>

namespace platform {

// The reason a reader gives for a path that names no regular file.
inline constexpr const char kNotARegularFile[] = "it is not a regular file";

// A descriptor open for reading on `path`, or -1. A path that is there but names no regular
// file is refused without waiting on it, and `refusal` (when given) says so; a missing or
// unreadable file leaves `refusal` as it was, and errno says why (see OpenFailure).
int OpenRegularFile(const std::filesystem::path& path, std::string* refusal = nullptr);

// Why an open for reading failed with `error` (the errno it left), in words a message ends with:
// "it does not exist", "permission denied", else the system's own.
std::string OpenFailure(int error);

// The same as a stream ("rb"); null when refused or not opened.
std::FILE* OpenRegularFileStream(const std::filesystem::path& path, std::string* refusal = nullptr);

} // namespace platform
