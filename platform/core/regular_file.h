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

// The same for writing, the contents kept: for a save that writes a file in place. A link is
// followed; what it ends at must be a regular file, which is never waited on when it is not.
int OpenRegularFileToWrite(const std::filesystem::path& path, std::string* refusal = nullptr);

// Why an open for reading failed with `error` (the errno it left), in words a message ends with:
// "it does not exist", "permission denied", else the system's own.
std::string OpenFailure(int error);

// The same as a stream ("rb"); null when refused or not opened.
std::FILE* OpenRegularFileStream(const std::filesystem::path& path, std::string* refusal = nullptr);

// A file a program keeps by a fixed name (its settings, its log, its desktop files) is its own
// only as a regular file of the user's with no other name. A link, a pipe, a device, a folder, a
// second hard link or another user's file in its place may be a hostile folder's (one unpacked
// from an archive): it is neither read, nor written through, nor waited on, nor replaced.
enum class OwnFile { kMissing, kOwn, kOther };

// What stands at `path`, found without following a link and without opening it for reading or
// writing (so a pipe or a device is never waited on or woken). A path that cannot be looked at
// (a folder on the way that may not be entered) is kOther.
OwnFile ProbeOwnFile(const std::filesystem::path& path);

// A descriptor open for reading on the own file at `path`; -1 for anything else, or when it is
// not there or cannot be read (errno says which).
int OpenOwnFile(const std::filesystem::path& path);

// A descriptor open for writing on the own file at `path`, emptied, or made when missing with the
// rights any new file there gets (the umask, or the folder's default ACL); -1 for anything else,
// which is left as it was.
int CreateOwnFile(const std::filesystem::path& path);

} // namespace platform
