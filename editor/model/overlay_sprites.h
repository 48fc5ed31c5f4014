#pragma once
// The built-in sprites that show the physics and the vision flag of every tile: one 16 x 16
// frame per flag value (32 physics, 8 vision), drawn by code and kept as "CFS" resources of the
// program, where a "physics.cfs" or "vision.cfs" in the working folder can stand in for them.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "library/resource_module.h"
#include "library/sprite.h"

namespace editor::model {

inline constexpr int kPhysicsOverlayResource = 1000;
inline constexpr int kVisionOverlayResource = 1001;
inline constexpr int kPhysicsOverlayFrames = 32;
inline constexpr int kVisionOverlayFrames = 8;

// Sprite file images (version 5).
std::vector<uint8_t> BuildPhysicsOverlaySprite();
std::vector<uint8_t> BuildVisionOverlaySprite();

// Adds both images to the module under their resource ids; the images live as long as the
// process.
void RegisterOverlaySprites(library::ResourceModule& module);
// Registers both with the program's own module, once, the first time they are needed.
void EnsureOverlayResources();

// The physics or the vision sprite: read from `path` where that file is, else the built-in one.
inline std::unique_ptr<library::Sprite> MakeOverlaySprite(bool physics, std::string_view path = {})
{
    EnsureOverlayResources();
    return std::make_unique<library::Sprite>(path, &library::ResourceModule::Program(),
                                             physics ? kPhysicsOverlayResource : kVisionOverlayResource, false);
}

} // namespace editor::model
