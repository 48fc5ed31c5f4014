#pragma once
// Finds files the way the game's own file system does: letter case is ignored in every path
// component, and names that come from files may use '\' as a separator.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Turns '\' into '/' (names stored in files were written on a system that used it).
std::string NormalizeSeparators(std::string_view name);

// Case-insensitive comparison of two names, byte by byte through the C upper-case mapping.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Resolves `name` against `base` (when relative): each component matches an existing entry
// exactly or, failing that, the first entry whose name equals it ignoring case. Components that
// match nothing are kept as written, so the result names where the file would be.
std::filesystem::path ResolvePath(const std::filesystem::path& base, std::string_view name);

// True when ResolvePath finds an existing regular file.
bool FindFile(const std::filesystem::path& base, std::string_view name, std::filesystem::path* found);

// Wildcard match ('*' any run, '?' one character), ignoring case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The regular files of `folder` whose names match `pattern` ("*.blo", "o_*.blo"), sorted
// case-insensitively by name (indexes and compiled output depend on this order).
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view pattern);

// A member name that may become a file name inside a chosen folder: not empty, no path
// separator of either kind, not "." or "..", no ".." component, no NUL.
bool IsSafeMemberName(std::string_view name);

// The extension of the last path component only ("" when it has none), without the dot.
std::string LastComponentExtension(std::string_view path);

// The path with its last component's extension replaced by `extension` (given with its dot), or
// with it appended when that component has none: a dot in a folder name is not an extension.
std::string PathWithExtension(std::string_view path, std::string_view extension);

} // namespace platform
