#pragma once
#include <string>

namespace spriteforge::model {

// The file beside `path` with its extension replaced by `extension` (".cfs"), or the extension
// appended to a name without one.
inline std::string SiblingPath(const std::string& path, const char* extension)
{
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + extension;
    return path.substr(0, dot) + extension;
}

} // namespace spriteforge::model
