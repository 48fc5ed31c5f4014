#pragma once
// Every sprite the level editor can place: object sprites from the archives named "o_*.blo" and
// floor sprites from "f_*.blo" of the working folder (then of the folders of maps opened from
// elsewhere), each loaded once and known by its index (what tiles and object records store) and
// by its name "archive,member" (what map files store). A map's sprites that no folder holds keep
// their names at indexes from the top of each table down, without a sprite.
#include "levels/sprite_table.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {
class Sprite;
}
namespace levels {
class LevelObjectRecord;
}

namespace editor::model {

class SpriteCatalogue {
public:
    static constexpr int kObjectCapacity = 8192;
    static constexpr int kFloorCapacity = 2048;
    static constexpr size_t kMaxNameLength = 63;
    // Archive names longer than this are passed over.
    static constexpr size_t kMaxArchiveNameLength = 31;

    // Catalogues the archives of `folder` (the working folder).
    explicit SpriteCatalogue(const std::filesystem::path& folder);
    ~SpriteCatalogue();
    SpriteCatalogue(const SpriteCatalogue&) = delete;
    SpriteCatalogue& operator=(const SpriteCatalogue&) = delete;

    // Catalogues the archives of another folder after those already catalogued, passing over
    // every archive whose name (ignoring case) is catalogued already; once per folder.
    void AddFolder(const std::filesystem::path& folder);

    // An index without a sprite that keeps `name`, for a map's object or floor whose sprite no
    // catalogued archive holds, so the map is written back with the name it was read with. One
    // name keeps one index; -1 when the table has no index left.
    int KeepMissingObject(std::string_view name);
    int KeepMissingFloor(std::string_view name);
    // The index an object without any name gets: the last, which never holds a sprite.
    static constexpr uint32_t kNoObjectSprite = kObjectCapacity - 1;

    // The index of the first entry named `name`, or whose sprite's info text is `name`, or (for
    // a name without a comma) whose name ends in ".blo," followed by `name`; -1 when none is.
    int FindObject(std::string_view name) const;
    int FindFloor(std::string_view name) const;

    // Deletes every sprite; names and counts stay.
    void FreeSprites();

    // Null past the count.
    library::Sprite* ObjectSprite(uint32_t index) const
    {
        return index < objectSprites_.size() ? objectSprites_[index] : nullptr;
    }
    library::Sprite* FloorSprite(uint32_t index) const
    {
        return index < floorSprites_.size() ? floorSprites_[index] : nullptr;
    }
    // Empty for an index without a catalogued or kept name.
    const std::string& ObjectName(uint32_t index) const;
    const std::string& FloorName(uint32_t index) const;
    int ObjectCount() const { return objectCount_; }
    int FloorCount() const { return floorCount_; }
    // The object sprites as the object index asks for them.
    const levels::SpriteTable& ObjectTable() const { return objectTable_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    // One prefix's entries of the table from `count` on, below `limit`; the default archive
    // first when `defaultFirst`, then every other "<prefix>*.blo" of `folder` in name order.
    // Answers the new count.
    int AddArchives(const std::filesystem::path& folder, std::string_view prefix, bool defaultFirst,
                    std::span<library::Sprite*> sprites, std::span<std::string> names, int count, int limit);
    static int KeepMissing(std::string_view name, std::span<std::string> names, int count, int& kept);
    static int Find(std::string_view name, std::span<library::Sprite* const> sprites,
                    std::span<const std::string> names, int count);

    std::filesystem::path folder_;
    std::vector<library::Sprite*> objectSprites_;
    std::vector<std::string> objectNames_;
    std::vector<library::Sprite*> floorSprites_;
    std::vector<std::string> floorNames_;
    int objectCount_ = 0;
    int floorCount_ = 0;
    // The lowest index holding a kept name; the table's capacity while none is kept.
    int objectKept_ = kNoObjectSprite;
    int floorKept_ = kFloorCapacity;
    // The names of the catalogued archives and the folders read.
    std::vector<std::string> archives_;
    std::vector<std::filesystem::path> folders_;
    levels::SpriteTable objectTable_;
};

// The catalogue CompareDrawOrder takes its sprites from: the drawing map's, set before sorting.
void SetDrawOrderCatalogue(const SpriteCatalogue* catalogue);
// SortPointers callback over LevelObjectRecord pointers: layer by layer, and within a layer by
// the middle of the sprite's frame (y + frame height / 2), highest first.
int CompareDrawOrder(void* a, void* b);

} // namespace editor::model
