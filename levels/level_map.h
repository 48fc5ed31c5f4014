#pragma once
// A compiled level read into memory, so that an object can be shown on its level while its
// coordinates are edited. Any version from 1 to 6 is read in the current meaning; nothing is
// ever written back.
#include "levels/level_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace levels {

class LevelMap {
public:
    // Reads the whole file. One that cannot be opened or is damaged is reported through the
    // message sink and gives no level (Loaded() is false).
    explicit LevelMap(const std::filesystem::path& path);

    bool Loaded() const { return loaded_; }
    const LevelHeader& Header() const { return contents_.header; }
    const std::vector<LevelSpriteName>& ObjectSpriteNames() const { return contents_.objectSprites; }
    const std::vector<LevelSpriteName>& FloorSpriteNames() const { return contents_.floorSprites; }
    // Three bytes per tile, row by row (LevelContents).
    std::span<const uint8_t> Tiles() const { return contents_.tiles; }
    const std::vector<LevelObjectRecord>& Objects() const { return contents_.objects; }
    // Hands the object records over (to an object index); the level keeps none.
    std::vector<LevelObjectRecord> TakeObjects() { return std::move(contents_.objects); }

private:
    LevelContents contents_;
    bool loaded_ = false;
};

} // namespace levels
