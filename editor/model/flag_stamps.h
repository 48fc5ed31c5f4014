#pragma once
// Where the default flag grids of placed objects lie on the map: each grid covers 20 x 20 tiles
// centred on the middle of the largest frame of the object's row, snapped to tiles.
#include <vector>

#include "editor/model/object_defaults_file.h"
#include "levels/object_grid.h"

namespace library {
struct SpriteFrame;
}

namespace editor::model {

class ObjectDefaults;
class SpriteCatalogue;

struct FlagStamp {
    // The tile under the grid's top-left cell.
    int column = 0;
    int row = 0;
    const DefaultFlagGrid* grid = nullptr;
};

// The grid's top-left tile for an object at map pixel (x, y) whose row's largest frame is `frame`.
FlagStamp FlagStampAt(int x, int y, const library::SpriteFrame& frame);

// The stamps of the objects drawn wholly inside `area` that lie on the tile grid and have
// defaults for their sprite and row, in the index's order.
std::vector<FlagStamp> FindFlagStamps(levels::ObjectGrid& objects, const levels::LevelRect& area,
                                      ObjectDefaults& defaults, const SpriteCatalogue& catalogue);

} // namespace editor::model
