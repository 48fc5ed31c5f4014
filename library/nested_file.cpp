/*
 * Locates nested files, trying the naming file's folder before the working folder, and reduces
 * paths to a comparable key.
 */
#include "library/nested_file.h"

#include "platform/core/path_resolver.h"

namespace library {

namespace fs = std::filesystem;

bool FindNestedFile(const fs::path& namingFolder, std::string_view name, fs::path* found)
{
    if (name.empty())
        return false;
    return (!namingFolder.empty() && platform::FindFile(namingFolder, name, found)) ||
        platform::FindFile(fs::path(), name, found);
}

fs::path NestedFileKey(const fs::path& path)
{
    std::error_code ec;
    // The weak form also accepts a path whose last parts do not exist; on an error the path serves
    // as its own key.
    fs::path key = fs::weakly_canonical(path, ec);
    return ec ? path : key;
}

} // namespace library
