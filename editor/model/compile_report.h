#pragma once
// The report of a level compile: the blob archives the level's sprites come from, in name
// order, each with its used members (how many objects use each, its size) and its total, then
// the space used against the space the archives hold, the object and the tile space, and what
// the level leaves out.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace editor::model {

class TextLineList;

// A catalogue name "archive,member" split at its first comma, each part as a record field.
void SplitSpriteName(std::string_view name, std::string& archive, std::string& member);

// `names`: the full names of the level's sprites, sorted (repeats allowed). `objectsNamed`
// counts the map's objects whose sprite bears a name. Archives are opened in `folder`.
// `flaggedOutside` counts the map's tiles with flags outside the compiled area: a line says
// they are left out.
std::string CompileReport(const TextLineList& names, const std::function<int(std::string_view)>& objectsNamed,
                          const std::filesystem::path& folder, int objectCount, int tileCount, int flaggedOutside = 0);

} // namespace editor::model
