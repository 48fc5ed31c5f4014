#pragma once
// Object sprites of chosen shapes, for the object index and the selection alike.
#include "editor/model/object_shapes.h"
#include "levels/object_sprites.h"

#include <map>
#include <utility>

class ShapeTable : public levels::ObjectSprites, public editor::model::ObjectShapes {
public:
    // Sprite s row r: a frame cell of w x h whose drawn box is the whole cell unless given.
    void Add(uint32_t sprite, uint32_t row, int32_t w, int32_t h)
    {
        shapes_[{sprite, row}] = editor::model::ObjectShape{w, h, 0, 0, w, h};
    }
    void Add(uint32_t sprite, uint32_t row, const editor::model::ObjectShape& shape) { shapes_[{sprite, row}] = shape; }

    bool Shape(uint32_t sprite, uint32_t row, editor::model::ObjectShape& shape) const override
    {
        const auto it = shapes_.find({sprite, row});
        shape = it == shapes_.end() ? editor::model::ObjectShape{} : it->second;
        return it != shapes_.end();
    }
    bool RowBox(uint32_t index, uint32_t row, levels::SpriteRowBox& box) const override
    {
        editor::model::ObjectShape s;
        if (!Shape(index, row, s))
            return false;
        box = {static_cast<int16_t>(s.drawnX), static_cast<int16_t>(s.drawnY),
               static_cast<int16_t>(s.drawnX + s.drawnWidth), static_cast<int16_t>(s.drawnY + s.drawnHeight)};
        return true;
    }

private:
    std::map<std::pair<uint32_t, uint32_t>, editor::model::ObjectShape> shapes_;
};
