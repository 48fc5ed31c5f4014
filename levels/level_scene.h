#pragma once
// A compiled level made ready for drawing: the floor and object sprites the level names loaded
// from their archives (each archive opened once), the object sprites cut down to the animation
// rows the level's objects use, the level's light colours in the shading ramps, and the object
// index over the level's objects.
#include "levels/level_map.h"
#include "levels/object_grid.h"
#include "levels/sprite_table.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace library {
class Sprite;
class Surface;
struct Rect;
} // namespace library

namespace levels {

class LevelScene : public LevelMap {
public:
    static constexpr int kTileSize = 16;
    // One bit per animation row, first row in the high bit of byte 0.
    static constexpr size_t kRowMaskBytes = 40;
    using RowMask = std::array<uint8_t, kRowMaskBytes>;

    // Reads the level at `path`. The archives it names are plain file names looked up in
    // `blobFolder`, then in the level file's own folder; a name holding a path is not looked up.
    // A level that could not be read is not Loaded() and has no sprites and no index.
    LevelScene(const std::filesystem::path& path, const std::filesystem::path& blobFolder);
    ~LevelScene();
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // Draws the floor of every tile that meets `rect` (level pixels, right and bottom
    // exclusive); level pixel (originX, originY) lands on the target's (0, 0). Tiles outside the
    // level show the floor of its first tile. The target's clip rectangle is kept.
    void DrawFloors(library::Surface& target, int originX, int originY, const library::Rect* rect) const;

    // Null for an index past the table or a sprite that could not be loaded.
    library::Sprite* FloorSprite(uint32_t index) const;
    library::Sprite* ObjectSprite(uint32_t index) const;
    const SpriteTable& ObjectTable() const { return objectTable_; }
    // Null when the level was not read.
    ObjectGrid* Grid() const { return grid_.get(); }
    int32_t PixelWidth() const { return Header().width * kTileSize; }
    int32_t PixelHeight() const { return Header().height * kTileSize; }
    // Archive openings made while loading (for checking that each archive opens once).
    int ArchivesOpened() const { return archivesOpened_; }

    // The animation rows each of `spriteCount` sprites is shown with by `objects`; objects whose
    // sprite index lies past the count mark nothing.
    static std::vector<RowMask> BuildRowMasks(std::span<const LevelObjectRecord> objects, size_t spriteCount);

private:
    // Loads entry i of `names` into `sprites[i]`, opening each archive once; a row mask per
    // entry, when given, is applied to each sprite loaded.
    void LoadSprites(const std::vector<LevelSpriteName>& names, std::vector<std::unique_ptr<library::Sprite>>& sprites,
                     const std::vector<RowMask>* masks);
    bool FindArchive(const std::string& name, std::filesystem::path& found) const;

    std::filesystem::path blobFolder_;
    std::filesystem::path levelFolder_;
    std::vector<std::unique_ptr<library::Sprite>> floorSprites_;
    std::vector<std::unique_ptr<library::Sprite>> objectSprites_;
    std::vector<library::Sprite*> objectPointers_;
    SpriteTable objectTable_;
    std::unique_ptr<ObjectGrid> grid_;
    int archivesOpened_ = 0;
};

} // namespace levels
