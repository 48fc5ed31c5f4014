#pragma once
// The sprite files (.cfs, any letter case) of one folder, sorted by name without regard to
// case, and the previous and next file around one of them, wrapping at both ends.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace spriteforge::model {

class SpriteFolder {
public:
    static constexpr size_t kMaxFiles = 1024;

    // Full paths, at most kMaxFiles of them.
    static std::vector<std::string> List(const std::string& folder);
    // Previous and next path of `current` (compared without regard to case); none when the
    // file is not in the list.
    static std::optional<std::pair<std::string, std::string>> Neighbours(const std::vector<std::string>& files,
                                                                         const std::string& current);
    static bool IsSpritePath(const std::string& path);
    // Text after the last separator.
    static std::string FileName(const std::string& path);
};

} // namespace spriteforge::model
