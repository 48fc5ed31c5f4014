// Compiling a map into the game's level file and radar picture.
#include "editor/model/level_compiler.h"

#include "editor/model/compile_report.h"
#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/radar_bitmap.h"
#include "editor/model/radar_palette.h"
#include "editor/model/sprite_catalogue.h"
#include "editor/model/text_line_list.h"
#include "levels/level_file.h"
#include "library/pixel_buffer.h"
#include "library/surface.h"
#include "platform/core/c_locale.h"
#include "platform/core/path_resolver.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

// Size of the sprite renumbering table, which the objects' sprite indices address directly.
constexpr int kObjectSprites = 8192;

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The cast to unsigned char matters: tolower is undefined for negative char values other than
    // EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view AsText(const std::vector<uint8_t>& bytes)
{
    // The view borrows the vector's bytes. A temporary passed here lives until the end of the full
    // expression, which covers the save call it is used in.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The tiles carrying flags that the level's rectangle does not cover.
int FlaggedOutside(const MapData& map, const TileRect& rect)
{
    // Walks the whole map, because the level's tile loop never visits these tiles and their flags
    // do not reach the level file. The right and bottom edges are exclusive: with right = 10,
    // column 10 counts as outside.
    int count = 0;
    for (int row = 0; row < kMapSide; ++row)
        for (int column = 0; column < kMapSide; ++column)
            if (map.Tile(column, row).Flags() != 0 &&
                (column < rect.left || column >= rect.right || row < rect.top || row >= rect.bottom))
                ++count;
    return count;
}

} // namespace

// Gathers the whole level in memory and saves it in one step at the end. The order matters: the
// radar image gives the rectangle and the palette, and the floor and sprite renumbering tables
// must be complete before tiles and objects are written through them. A radar picture that cannot
// be saved only adds to the error text, and the level is still compiled.
LevelCompileResult LevelCompiler::Compile(std::string_view levelPath, std::string_view radarPath, std::string* report)
{
    MapRenderer& renderer = renderer_;
    SpriteCatalogue* const catalogue = map_.Catalogue();
    LevelCompileResult result;
    const std::string source(levelPath.empty() ? std::string_view(map_.Path()) : levelPath);
    if (source.empty()) {
        result.error = "The map has no file name to compile to.";
        return result;
    }
    const std::string target = platform::PathWithExtension(source, ".lvl");

    // Must run before the rectangle, the radar memory and the radar image are read below, as all
    // three are taken from the renderer.
    renderer.BuildRadarImage();
    const TileRect& radarRect = renderer.RadarRect();
    // Objects near an edge widen the rectangle past the map, and an empty map lies outside it:
    // the level covers only the map's own tiles.
    TileRect rect;
    rect.left = std::clamp(radarRect.left, 0, kMapSide);
    rect.top = std::clamp(radarRect.top, 0, kMapSide);
    // Clamping against the already clamped left and top keeps the size from going negative: a
    // rectangle from -5 to -2 becomes 0 to 0, with width 0.
    rect.right = std::clamp(radarRect.right, rect.left, kMapSide);
    rect.bottom = std::clamp(radarRect.bottom, rect.top, kMapSide);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const PixelBuffer& radar = *renderer.RadarMemory();

    if (!radarPath.empty()) {
        std::string why;
        result.radarWritten = platform::SafeSave(std::string(radarPath), AsText(RadarBitmap(radar, rect)), &why);
        if (result.radarWritten)
            result.written += platform::CFormat("The radar picture %s was saved.\n", std::string(radarPath).c_str());
        else
            result.error += platform::CFormat("The radar picture %s was not saved: %s.\n",
                                              std::string(radarPath).c_str(), why.c_str());
    }

    // The tiles store indices into this palette, so the colours copied into the header and the
    // lookups in the tile loop must come from the same object.
    RadarPalette palette(*renderer.RadarImage(), Rect{rect.left, rect.top, rect.right, rect.bottom});
    const std::span<LevelObjectRecord> records = map_.Objects().GetRecords();
    LevelContents level;
    LevelHeader& h = level.header;
    h.version = LevelFile::kVersion;
    h.width = width;
    h.height = height;
    h.objectCount = static_cast<int32_t>(records.size());
    std::copy(palette.Colours().begin(), palette.Colours().end(), h.radarPalette.begin());
    h.left = rect.left;
    h.top = rect.top;
    h.lowHeight = map_.Header().lowHeight;
    h.highHeight = map_.Header().highHeight;
    for (int i = 0; i < MapHeader::kLights; ++i)
        h.lights[static_cast<size_t>(i)] = map_.Header().lights[static_cast<size_t>(i)].Rgb();

    // Floors: the first 128 patterns the level uses, by index; any further one shows floor 0.
    std::vector<uint8_t> floorUsed(MapData::kTerrainTypes, 0);
    // Only tiles inside the rectangle count, so a floor used solely outside it takes none of the
    // limited slots.
    for (int row = rect.top; row < rect.bottom; ++row)
        for (int column = rect.left; column < rect.right; ++column)
            if (map_.Tile(column, row).Floor() < MapData::kTerrainTypes)
                floorUsed[map_.Tile(column, row).Floor()] = 1;
    // One entry for each 16-bit floor number, so the tile loop can look up any tile's floor
    // without a check. Floors that get no number keep 0.
    std::vector<uint8_t> levelFloor(65536, 0);
    std::vector<std::string> fullNames;
    for (size_t floor = 0; floor < MapData::kTerrainTypes; ++floor) {
        if (!floorUsed[floor] || h.floorSpriteCount >= LevelHeader::kFloorSprites)
            continue;
        // The count so far is the new number: a level using only floors 3 and 10 stores them as 0
        // and 1. Terrain and name are added at the same position, and the three must stay in step.
        levelFloor[floor] = static_cast<uint8_t>(h.floorSpriteCount);
        h.terrain[static_cast<size_t>(h.floorSpriteCount)] = map_.Terrain()[floor];
        fullNames.push_back(catalogue ? catalogue->FloorName(static_cast<uint32_t>(floor)) : std::string());
        ++h.floorSpriteCount;
    }

    // Object sprites: every sprite an object uses, renumbered in index order.
    std::vector<int32_t> levelSprite(kObjectSprites, -1);
    std::unordered_map<std::string, int> objectsNamed;
    for (const LevelObjectRecord& record : records) {
        // Here 0 only marks the sprite as used; -1 stays for unused ones. The final number is
        // assigned in the next loop, once all the objects have been seen.
        levelSprite[record.SpriteIndex()] = 0;
        // Counted under the lower-case name, so sprites whose names differ only in case share one
        // count. The report's lookup lowers its names the same way.
        ++objectsNamed[Lower(catalogue ? catalogue->ObjectName(record.SpriteIndex()) : std::string())];
    }
    std::vector<std::string> objectNames;
    for (uint32_t index = 0; index < kObjectSprites; ++index)
        if (levelSprite[index] >= 0) {
            // Sprites 7 and 40 become 0 and 1 however many objects use them. The name is added in
            // the same pass, so its position in the list equals the new number.
            levelSprite[index] = h.objectSpriteCount++;
            objectNames.push_back(catalogue ? catalogue->ObjectName(index) : std::string());
        }

    TextLineList names("", false);
    // Each name goes two ways: split into archive and member for the level, and whole into the
    // list for the report. Object names are added to that list before floor names.
    for (auto [list, out] : {std::pair{&objectNames, &level.objectSprites}, std::pair{&fullNames, &level.floorSprites}})
        for (const std::string& name : *list) {
            LevelSpriteName split;
            SplitSpriteName(name, split.archive, split.member);
            out->push_back(split);
            names.AddLine(name.c_str());
        }

    // Tiles: the level floor and the nearest radar colour in the word, then the flags.
    level.tiles.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * LevelFile::kTileBytes);
    for (int row = rect.top; row < rect.bottom; ++row) {
        // The radar memory is addressed by map row and column, not relative to the level's corner,
        // so neither is shifted by the rectangle here.
        const auto* pixels = reinterpret_cast<const uint16_t*>(radar.Row(row));
        for (int column = rect.left; column < rect.right; ++column) {
            const MapTile tile = map_.Tile(column, row);
            // The floor number takes the low 7 bits and the colour index starts at bit 7. Floor 5
            // with colour 3 gives 5 + 384 = 389, stored low byte first as 0x85, 0x01, followed by
            // the flags byte.
            const uint32_t word =
                levelFloor[tile.Floor()] | static_cast<uint32_t>(palette.NearestIndexMemo(pixels[column])) << 7;
            level.tiles.push_back(static_cast<uint8_t>(word));
            level.tiles.push_back(static_cast<uint8_t>(word >> 8));
            level.tiles.push_back(tile.Flags());
        }
    }

    // Objects in index order, placed relative to the level's corner (16-bit positions wrap).
    level.objects.reserve(records.size());
    // Each record is taken by value, so moving and renumbering it leaves the map's own object
    // untouched.
    for (LevelObjectRecord record : records) {
        record.SetX(static_cast<int16_t>(record.X() - kTileSize * rect.left));
        record.SetY(static_cast<int16_t>(record.Y() - kTileSize * rect.top));
        // The lookup never finds -1, because the sprite table was filled from these same records.
        record.SetSpriteIndex(static_cast<uint32_t>(levelSprite[record.SpriteIndex()]));
        level.objects.push_back(record);
    }

    std::string why;
    // On failure the result may still report a saved radar picture, as that file was written
    // earlier.
    if (!platform::SafeSave(target, AsText(LevelFile::Write(level)), &why)) {
        result.error += platform::CFormat("The level file %s was not saved: %s.\n", target.c_str(), why.c_str());
        return result;
    }
    result.levelWritten = true;
    result.written += platform::CFormat("The level file %s was saved.\n", target.c_str());
    // Made only after the save has succeeded, so a failed compile leaves the caller's text alone.
    if (report)
        *report = CompileReport(
            names,
            [&](std::string_view name) {
                const auto found = objectsNamed.find(Lower(name));
                // A listed name that no object uses, such as a floor's, counts 0.
                return found == objectsNamed.end() ? 0 : found->second;
            },
            catalogue ? catalogue->Folder() : std::filesystem::path(), h.objectCount, width * height,
            FlaggedOutside(map_, rect));
    return result;
}

} // namespace editor::model
