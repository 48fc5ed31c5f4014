#pragma once
// A small level written into a folder with its archives and loaded as a scene, and the sprite of
// the object edited on it (things.blo's 32 x 32 "big", rows of inks 30 and 31).
#include <filesystem>
#include <memory>

#include "levels/level_scene.h"
#include "levels/testing/small_level.h"
#include "library/blob_archive.h"
#include "library/sprite.h"

namespace small_level {

struct SmallLevelScene {
    SmallLevelScene(const std::filesystem::path& folder, const levels::LevelContents& level)
    {
        WriteArchives(folder);
        scene = std::make_unique<levels::LevelScene>(WriteLevel(folder, level), folder);
        archive = std::make_unique<library::BlobArchive>((folder / "things.blo").string(), false);
        sprite = std::make_unique<library::Sprite>(archive.get(), "big.cfs", false);
    }
    // A level's used rectangle starts at this map pixel (Level's left and top tiles).
    static constexpr int kOriginX = 32, kOriginY = 48;

    std::unique_ptr<levels::LevelScene> scene;
    std::unique_ptr<library::BlobArchive> archive;
    std::unique_ptr<library::Sprite> sprite;
};

} // namespace small_level
