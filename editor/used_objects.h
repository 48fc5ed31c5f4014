#pragma once
// The list of the sprites used on a map, one entry per sprite and animation row, as the sprite
// palette shows it in its "Used Objects" category.
#include <cstdint>
#include <vector>

namespace editor::model {
class MapData;
}

namespace editor {

struct UsedObject {
    uint32_t spriteIndex = 0;
    uint32_t row = 0;
    // The row's frame with the most pixel data.
    int frame = 0;
};

// The first object of each (sprite, row) on the map, sorted by sprite name ("Unnamed Objects"
// for a sprite without one), then the larger sprite index first, then the smaller row. A map
// without objects gives one entry: sprite 0, row 0.
std::vector<UsedObject> BuildUsedObjects(editor::model::MapData& map);

} // namespace editor
