#pragma once
// A placed object for tests: position, sprite, animation row and draw layer.
#include "levels/level_object_record.h"

#include <cstdint>

inline levels::LevelObjectRecord Object(int x, int y, uint32_t sprite = 0, uint32_t row = 0, uint32_t layer = 0)
{
    levels::LevelObjectRecord r;
    r.SetX(static_cast<int16_t>(x));
    r.SetY(static_cast<int16_t>(y));
    r.SetSpriteIndex(sprite);
    r.SetAnimationRow(row);
    r.SetDrawLayer(layer);
    return r;
}
