/*
 * Works out which map tile lies under the top-left cell of each placed object's default flag grid.
 * FindFlagStamps filters the objects inside an area and passes the largest frame of each one's row
 * to FlagStampAt for the position.
 */
#include "editor/model/flag_stamps.h"

#include <cstdlib>

#include "editor/model/object_defaults.h"
#include "editor/model/sprite_catalogue.h"
#include "library/sprite.h"

using namespace library;
using namespace levels;

namespace editor::model {

FlagStamp FlagStampAt(int x, int y, const SpriteFrame& frame)
{
    FlagStamp stamp;
    // The object's tile and the origin's cell are divided separately. With x = 320, width 64 and
    // offset 0 this gives 20 - (160 - 32) / 16 = 12.
    stamp.column = x / 16 - (160 - std::abs(frame.width) / 2 - frame.x) / 16;
    stamp.row = y / 16 - (160 - std::abs(frame.height) / 2 - frame.y) / 16;
    return stamp;
}

std::vector<FlagStamp> FindFlagStamps(ObjectGrid& objects, const LevelRect& area, ObjectDefaults& defaults,
                                      const SpriteCatalogue& catalogue)
{
    std::vector<FlagStamp> stamps;
    int32_t count = 0;
    LevelObjectRecord** found = objects.FindInRect(area, ObjectTest::kInside, count, 0, ObjectGrid::kAllLayers);
    for (int32_t i = 0; i < count; ++i) {
        const LevelObjectRecord& object = *found[i];
        if (object.X() % 16 != 0 || object.Y() % 16 != 0)
            continue;
        const ObjectDefaultEntry* entry = defaults.Find(object.SpriteIndex(), object.AnimationRow(), false);
        const Sprite* sprite = catalogue.ObjectSprite(object.SpriteIndex());
        if (!entry || !sprite)
            continue;
        const int largest = sprite->LargestFrameInRow(static_cast<int>(object.AnimationRow()));
        // A negative or too large frame number skips the object before it can index the frames.
        if (largest < 0 || static_cast<size_t>(largest) >= sprite->Frames().size())
            continue;
        FlagStamp stamp = FlagStampAt(object.X(), object.Y(), sprite->Frames()[static_cast<size_t>(largest)]);
        // The stamp only points at the entry's grid, so it must not outlive that entry.
        stamp.grid = &entry->grid;
        stamps.push_back(stamp);
    }
    return stamps;
}

} // namespace editor::model
