#pragma once
// A rectangle of tiles taken off a map, row by row, top row first. Floats and the tile clipboard
// hold it shared, so a float never outlives the tiles it shows.
#include "editor/model/map_tile.h"

#include <memory>
#include <vector>

namespace editor::model {

struct TileBuffer {
    int width = 0;
    int height = 0;
    std::vector<MapTile> tiles;

    const MapTile& At(int column, int row) const
    {
        return tiles[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
    }
};

using SharedTiles = std::shared_ptr<const TileBuffer>;

} // namespace editor::model
