#pragma once
// The names of the files compiled from a map: the map's path with the extension of its file
// name replaced (or added when it has none); a dot in a folder name does not count.
#include <string>
#include <string_view>

// `extension` with its dot: ".lvl", ".bmp".
std::string PathWithExtension(std::string_view path, std::string_view extension);
