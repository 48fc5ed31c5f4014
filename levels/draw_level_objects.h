#pragma once
// Drawing a list of placed objects (normally an ObjectGrid::FindInRect answer in draw order)
// over the level's object sprites: the frame of the moment, the blit mode of the record's draw
// mode, of a shading sprite and of a see-through object near the focus, raised objects lifted.
#include "levels/level_object_record.h"
#include "levels/object_grid.h"

#include <cstdint>

namespace library {
class Surface;
}

namespace levels {

class SpriteTable;

// Outline colours (green) by the target's 16-bit format.
constexpr uint32_t kObjectOutline555 = 0x3E0;
constexpr uint32_t kObjectOutline565 = 0x7E0;

// Where an object without a sprite sorts within its layer.
enum class MissingSpriteOrder {
    kAtItsY,    // its middle is its own y
    kUnordered, // it compares equal to every object of its layer
};

// Negative, zero or positive as `a` is drawn before, with or after `b`: layer by layer, and
// within a layer by the middle of the sprite's frame (y + frame height / 2), highest first.
int DrawOrder(const LevelObjectRecord& a, const LevelObjectRecord& b, const SpriteTable& sprites,
              MissingSpriteOrder missing);
// Puts an object index answer in that order (the library's quicksort over the pointers).
void SortDrawOrder(LevelObjectRecord** list, int32_t count, const SpriteTable& sprites, MissingSpriteOrder missing);

// Draws from `list` (record pointers ended by a null entry) onto the target, world pixel
// (originX, originY) at its (0, 0), and answers where it stopped: at the first record whose
// draw layer is at or above `layerLimit` (the caller goes on from there with a higher limit),
// else at the null entry.
// - visibility: when given, records whose drawn box does not meet it are passed over;
// - time: centiseconds, or -1 for still pictures (the largest frame of each row);
// - outline: a one-pixel green frame around each object;
// - shadingSpritesOnly: only shading sprites, and only their light and shadow pixels;
// - see-through objects near (focusX, focusY), within nearDistance (and not far below the
//   focus unless nearBelow): near mode 0 draws them checkered, 1 half translucent, 3 not at
//   all; any other mode treats none as near.
LevelObjectRecord* const* DrawLevelObjects(const LevelRect* visibility, const SpriteTable& sprites,
                                           LevelObjectRecord* const* list, library::Surface& target, int32_t originX,
                                           int32_t originY, int32_t layerLimit, int32_t time, bool outline,
                                           bool shadingSpritesOnly, int32_t focusX, int32_t focusY, int32_t nearMode,
                                           int32_t nearDistance, bool nearBelow);

} // namespace levels
