#pragma once
// Nested record files are paths by design: they are read wherever they point. A name may use '\'
// as its separator and any letter case; a relative name is looked for in the folder of the file
// that names it, then in the working folder.
#include <filesystem>
#include <string_view>

namespace library {

// Finds the file `name` names; `namingFolder` is the folder of the file that holds the name
// (empty when it came from no file). False when there is no such file.
bool FindNestedFile(const std::filesystem::path& namingFolder, std::string_view name, std::filesystem::path* found);

// The same file under whatever name it was reached, so that a file is read once.
std::filesystem::path NestedFileKey(const std::filesystem::path& path);

} // namespace library
