#pragma once
// Documents are written to a temporary file in the target's folder and renamed over the
// target only after the whole write succeeded: a failed save leaves the old file untouched.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes `bytes` to `path` safely. On failure answers false, fills `error` and leaves the
// target as it was.
bool SafeSave(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The same with a producer that appends the file's bytes to a string; a producer answering
// false cancels the save.
bool SafeSave(const std::filesystem::path& path, const std::function<bool(std::string&)>& produce,
              std::string* error = nullptr);

} // namespace platform
