#pragma once
// The map the editor's benchmarks work on: a floor on every tile and 20,000 objects of the
// fixture catalogue's three sprites spread over it.
#include "editor/model/map_data.h"

#include <random>

inline void FillBenchMap(editor::model::MapData& map)
{
    for (int row = 0; row < editor::model::kMapSide; ++row)
        for (int column = 0; column < editor::model::kMapSide; ++column)
            map.Tile(column, row).SetFloor(static_cast<uint16_t>(1 + (column / 7 + row / 5) % 3));
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        levels::LevelObjectRecord r;
        r.SetX(static_cast<int16_t>(rng() % 32700));
        r.SetY(static_cast<int16_t>(rng() % 32700));
        r.SetSpriteIndex(rng() % 3);
        r.SetDrawLayer(rng() % 8);
        map.Objects().Insert(r);
    }
}
