#pragma once
// Compiling a map into the game's level file, with its radar picture beside it when asked.
#include <string>
#include <string_view>

namespace editor::model {

class MapRenderer;

class MapData;

// What a level compile wrote; `written` names each file it wrote, `error` says why a file that was
// asked for was not written, a line each.
struct LevelCompileResult {
    bool levelWritten = false;
    bool radarWritten = false;
    std::string written;
    std::string error;
};

class LevelCompiler {
public:
    // Both are borrowed; the renderer (the map's, the one whose display the map is shown on)
    // builds the radar image the level's colours come from.
    LevelCompiler(MapData& map, MapRenderer& renderer) : map_(map), renderer_(renderer) {}

    // Compiles the map into the game's level file: `levelPath` (empty: the map's path) with its
    // extension made ".lvl". With a `radarPath`, the radar picture is saved there first. The
    // level covers the radar rectangle cut to the map. `report`, when given, receives the
    // report of the archive space used once the level is written; it is left as it was when
    // the level was not written. Both files are saved safely.
    LevelCompileResult Compile(std::string_view levelPath, std::string_view radarPath, std::string* report);

private:
    MapData& map_;
    MapRenderer& renderer_;
};

} // namespace editor::model
