#include "editor/model/map_data.h"

#include "editor/model/map_file.h"
#include "editor/model/overlay_sprites.h"
#include "editor/model/sprite_catalogue.h"
#include "library/message_sink.h"
#include "library/resource_module.h"
#include "library/sprite.h"
#include "library/text_routines.h"
#include "platform/core/byte_reader.h"
#include "platform/core/c_locale.h"
#include "platform/core/regular_file.h"
#include "platform/core/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unordered_map>

using namespace library;
using namespace levels;

namespace editor::model {

MapData::MapData(std::string_view path, SpriteCatalogue* catalogue) : MapData(path, catalogue, nullptr)
{
    MapFileContents file;
    bool present = false;
    if (!path_.empty() && ParseMapFile(path_, file, present) && present)
        Load(file);
}

MapData::MapData(std::string_view path, SpriteCatalogue* catalogue, const MapFileContents* file)
    : tiles_(static_cast<size_t>(kMapSide) * kMapSide)
    , catalogue_(catalogue)
{
    NewObjectGrid();
    header_ = MapHeader::Defaults();
    path_ = path;
    Invalidate(nullptr);
    if (file)
        Load(*file);
}

MapData::~MapData() = default;

void MapData::NewObjectGrid()
{
    objects_ = std::make_unique<ObjectGrid>(catalogue_ ? &catalogue_->ObjectTable() : nullptr,
                                            std::vector<LevelObjectRecord>{}, kLevelPixels, kLevelPixels);
}

void MapData::AddReportLine(const std::string& line, bool once)
{
    if (once && FindNoCase(report_.c_str(), line.c_str()))
        return;
    if (report_.size() + line.size() <= kReportLimit)
        report_ += line;
}

bool MapData::ParseMapFile(const std::string& path, MapFileContents& file, bool& present)
{
    std::vector<uint8_t> bytes;
    std::string error;
    // The head first: a file that is no map is refused before the rest of it is read.
    present =
        platform::ReadFileExtent(path, bytes, MapFile::kMaxFileBytes, MapFile::kHeadBytes, MapFile::ImageBytes, &error);
    // Only a file that is not there is a new map: one that cannot be read is no empty map.
    if (!present && error.empty()) {
        if (errno == ENOENT)
            return true;
        error = platform::OpenFailure(errno);
    }
    if (!present || !MapFile::Parse(bytes, file, error)) {
        ReportMessage("%s", DamagedFileText("map", path, error).c_str());
        return false;
    }
    return true;
}

void MapData::Load(const MapFileContents& file)
{
    if (file.fullHeader) {
        header_ = file.header;
    } else {
        for (auto field : {&MapHeader::version, &MapHeader::usedWidth, &MapHeader::usedHeight, &MapHeader::usedLeft,
                           &MapHeader::usedTop, &MapHeader::objectCount})
            header_.*field = file.header.*field;
        header_.reserved.fill(0);
    }

    // A map opened from another folder finds the archives beside it too.
    if (catalogue_ && std::filesystem::path(path_).has_parent_path())
        catalogue_->AddFolder(std::filesystem::path(path_).parent_path());

    // Stored floor slots to the catalogue's floor patterns; the terrain type goes with the floor.
    // A floor the map uses whose sprite is missing keeps its name, so that a save writes it back;
    // slot 0 always reads as floor 0, no floor.
    terrain_.fill(0);
    std::vector<uint8_t> used(file.floorNames.size(), 0);
    for (const MapTile& tile : file.tiles)
        used[tile.Floor()] = tile.Floor() != 0;
    std::vector<uint16_t> remap(file.floorNames.size(), 0);
    for (size_t slot = 0; slot < file.floorNames.size(); ++slot) {
        const std::string& name = file.floorNames[slot];
        if (name.empty())
            continue;
        int index = catalogue_ ? catalogue_->FindFloor(name) : -1;
        if (index < 0 && file.namedFloors)
            AddReportLine("Missing:" + name + "\n", true);
        if (index < 0 && used[slot] && catalogue_)
            index = catalogue_->KeepMissingFloor(name);
        if (index >= 0) {
            remap[slot] = static_cast<uint16_t>(index);
            terrain_[static_cast<size_t>(index)] = slot < file.terrain.size() ? file.terrain[slot] : 0;
        }
    }

    const int32_t width = header_.usedWidth;
    for (size_t i = 0; i < file.tiles.size(); ++i) {
        MapTile tile = file.tiles[i];
        tile.SetFloor(remap[tile.Floor()]);
        Tile(header_.usedLeft + static_cast<int>(i % static_cast<size_t>(width)),
             header_.usedTop + static_cast<int>(i / static_cast<size_t>(width))) = tile;
    }

    // Objects of a sprite that is not catalogued keep its name at an index without a sprite;
    // those without a name share the last index. Each name is looked up once.
    std::unordered_map<std::string, int> found;
    std::vector<LevelObjectRecord> records;
    records.reserve(file.objects.size());
    for (const MapFileObject& object : file.objects) {
        auto [at, added] = found.try_emplace(object.spriteName, -1);
        if (added) {
            int index = catalogue_ && !object.spriteName.empty() ? catalogue_->FindObject(object.spriteName) : -1;
            if (index < 0) {
                AddReportLine("Missing:" + object.spriteName + "\n", true);
                index = catalogue_ ? catalogue_->KeepMissingObject(object.spriteName) : 0;
                if (index < 0)
                    index = static_cast<int>(SpriteCatalogue::kNoObjectSprite);
            }
            at->second = index;
        }
        LevelObjectRecord record = object.record;
        record.SetSpriteIndex(static_cast<uint32_t>(at->second));
        records.push_back(record);
    }
    objects_->InsertAll(records);
}

bool MapData::WriteMapFile(std::string_view path, std::string* error)
{
    if (!path.empty())
        path_ = path;
    if (path_.empty()) {
        if (error)
            *error = "the map has no file name";
        return false;
    }

    // The used rectangle: rows, then columns, holding a tile with a floor or a flag.
    int top = kMapSide, bottom = -1, left = kMapSide, right = -1;
    for (int row = 0; row < kMapSide; ++row)
        for (int column = 0; column < kMapSide; ++column)
            if (Tile(column, row).IsUsed()) {
                top = std::min(top, row);
                bottom = std::max(bottom, row);
                left = std::min(left, column);
                right = std::max(right, column);
            }
    const bool empty = bottom < 0;
    header_.version = MapFile::kVersion;
    header_.usedWidth = empty ? 0 : right - left + 1;
    header_.usedHeight = empty ? 0 : bottom - top + 1;
    header_.usedLeft = left;
    header_.usedTop = top;
    header_.objectCount = static_cast<int32_t>(objects_->GetRecords().size());

    MapFileContents file;
    file.header = header_;
    std::copy_n(terrain_.begin(), kTerrainTypes, file.terrain.begin());
    file.floorNames.resize(MapFileContents::kFloorSlots);
    file.tiles.reserve(static_cast<size_t>(header_.usedWidth) * static_cast<size_t>(header_.usedHeight));
    for (int row = top; row < top + header_.usedHeight; ++row)
        for (int column = left; column < left + header_.usedWidth; ++column) {
            const MapTile tile = Tile(column, row);
            file.tiles.push_back(tile);
            if (tile.Floor() < MapFileContents::kFloorSlots && catalogue_)
                file.floorNames[tile.Floor()] = catalogue_->FloorName(tile.Floor());
        }
    // Cell by cell; the reader adds each object as the first of its cell, so a cell's objects
    // go out last first and come back in the order they have now (the order ties draw in).
    const std::span<const LevelObjectRecord> records = objects_->GetRecords();
    file.objects.reserve(records.size());
    for (size_t start = 0, end = 0; start < records.size(); start = end) {
        const int32_t cell = objects_->CellIndex(records[start]);
        for (end = start + 1; end < records.size() && objects_->CellIndex(records[end]) == cell;)
            ++end;
        for (size_t i = end; i-- > start;)
            file.objects.push_back(
                {records[i], catalogue_ ? catalogue_->ObjectName(records[i].SpriteIndex()) : std::string()});
    }

    const std::vector<uint8_t> bytes = MapFile::Write(file);
    return platform::SafeSave(path_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              error);
}

void MapData::SetGridOptions(int width, int height, int startColumn, int startRow)
{
    gridWidth_ = width;
    gridHeight_ = height;
    gridStartColumn_ = startColumn;
    gridStartRow_ = startRow;
    Invalidate(nullptr);
}

void MapData::Invalidate(const Rect* pixels)
{
    changes_.Invalidate(pixels);
}

void MapData::MarkTilesChanged(int column, int row, int width, int height)
{
    changes_.MarkTiles(column, row, width, height);
}

bool MapData::TileChanged(int column, int row) const
{
    return changes_.TileChanged(column, row);
}

void MapData::MarkTilesChanged(const TileRect& tiles)
{
    MarkTilesChanged(tiles.left, tiles.top, tiles.right - tiles.left, tiles.bottom - tiles.top);
}

void MapData::RadarBounds(int& left, int& top, int& right, int& bottom) const
{
    left = top = kMapSide;
    right = bottom = 0;
    // Each row's first and last floor: on a full map the scans stop at once.
    for (int row = 0; row < kMapSide; ++row) {
        int first = 0;
        while (first < kMapSide && Tile(first, row).Floor() == 0)
            ++first;
        if (first == kMapSide)
            continue;
        int last = kMapSide - 1;
        while (Tile(last, row).Floor() == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, row);
        bottom = std::max(bottom, row);
    }
    // Objects widen it, with 16 tiles of room for their pictures. The index keeps them by cell,
    // so only the outermost cells of each cell row, and the top and bottom rows, are looked at.
    const ObjectGrid& grid = *objects_;
    const int32_t across = grid.CellsAcross(), down = grid.CellsDown();
    auto widen = [&](std::span<const LevelObjectRecord> records, bool rows, bool columns) {
        for (const LevelObjectRecord& record : records) {
            const int column = record.X() / kTileSize, row = record.Y() / kTileSize;
            if (columns) {
                left = std::min(left, column);
                right = std::max(right, column + 16);
            }
            if (rows) {
                top = std::min(top, row);
                bottom = std::max(bottom, row + 16);
            }
        }
    };
    int32_t firstRow = -1, lastRow = -1;
    for (int32_t cellRow = 0; cellRow < down; ++cellRow) {
        int32_t first = 0;
        while (first < across && grid.CellRecords(cellRow * across + first).empty())
            ++first;
        if (first == across)
            continue;
        int32_t last = across - 1;
        while (grid.CellRecords(cellRow * across + last).empty())
            --last;
        widen(grid.CellRecords(cellRow * across + first), false, true);
        widen(grid.CellRecords(cellRow * across + last), false, true);
        if (firstRow < 0)
            firstRow = cellRow;
        lastRow = cellRow;
    }
    for (const int32_t cellRow : {firstRow, lastRow})
        if (cellRow >= 0)
            for (int32_t column = 0; column < across; ++column)
                widen(grid.CellRecords(cellRow * across + column), true, false);
    right = std::max(right, left);
    bottom = std::max(bottom, top);
}

bool MapData::IsBadObject(const LevelObjectRecord& record) const
{
    const Sprite* sprite = catalogue_ ? catalogue_->ObjectSprite(record.SpriteIndex()) : nullptr;
    return !sprite || static_cast<int>(record.AnimationRow()) >= sprite->Header().rows;
}

std::optional<std::string> MapData::BadObjectReport()
{
    if (report_.empty()) {
        for (const LevelObjectRecord& record : objects_->GetRecords()) {
            const Sprite* sprite = catalogue_ ? catalogue_->ObjectSprite(record.SpriteIndex()) : nullptr;
            if (sprite && IsBadObject(record))
                AddReportLine(
                    platform::CFormat("Bad row referenced CFS:%s ROW:%d (max:%d)\r\n", sprite->Header().Name().c_str(),
                                      static_cast<int>(record.AnimationRow()), static_cast<int>(sprite->Header().rows)),
                    false);
        }
    }
    if (report_.empty())
        return std::nullopt;
    return report_;
}

void MapData::StripBadObjects()
{
    objects_->RemoveIf([this](const LevelObjectRecord& record) { return IsBadObject(record); });
}

void MapData::Reset()
{
    std::fill(tiles_.begin(), tiles_.end(), MapTile{});
    NewObjectGrid();
    // Every tile differs from what the view and the radar show.
    MarkTilesChanged(0, 0, kMapSide, kMapSide);
}

} // namespace editor::model
