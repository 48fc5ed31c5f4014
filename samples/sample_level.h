#pragma once
// The level editor's sample working folder: floor and object archives drawn by code, and a map
// laid out on them (floors, objects of several sprites and rows, physics and vision flags), and
// that map compiled into a level.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace samples {

class SampleLevel {
public:
    static constexpr const char* kMapFile = "sample.map";
    // The map compiled as the game reads it.
    static constexpr const char* kLevelFile = "sample.lvl";

    // Writes every file into `folder`, making it when missing; false, with a line on `errors`
    // for each failure, when a file was not written.
    static bool Write(const std::filesystem::path& folder, std::ostream& errors);
    // What Write writes, relative to the folder, in order of name.
    static std::vector<std::string> FileNames();
};

} // namespace samples
