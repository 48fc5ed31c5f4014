/*
 * Cuts a path at the last dot past its last slash or backslash, then appends the new extension.
 */
#include "editor/model/compile_paths.h"

std::string PathWithExtension(std::string_view path, std::string_view extension)
{
    std::string out(path);
    const size_t name = out.find_last_of("/\\");
    const size_t dot = out.rfind('.');
    if (dot != std::string::npos && (name == std::string::npos || dot > name))
        out.erase(dot);
    out += extension;
    return out;
}
