#pragma once
// An object index over sprites of chosen shapes, with a selection on it that counts what it
// reports: the tests of picking, dropping, aligning and finding objects.
#include "editor/model/object_selection.h"
#include "editor/model/tests/shape_table.h"
#include "levels/object_grid.h"
#include "levels/testing/object_record_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Sprites: 1 (rows 0 and 1) 32 x 32; 2 40 x 40; 3 33 x 20; 4 64 x 64 drawn 16 x 16 at (8, 8).
class SelectionTest : public ::testing::Test {
protected:
    SelectionTest()
    {
        shapes.Add(1, 0, 32, 32);
        shapes.Add(1, 1, 32, 32);
        shapes.Add(2, 0, 40, 40);
        shapes.Add(3, 0, 33, 20);
        shapes.Add(4, 0, editor::model::ObjectShape{64, 64, 8, 8, 16, 16});
    }

    void Place(std::vector<levels::LevelObjectRecord> records)
    {
        selection.reset();
        marked.clear();
        modified = 0;
        grid = std::make_unique<levels::ObjectGrid>(&shapes, std::move(records), 32768, 32768);
        selection = std::make_unique<editor::model::ObjectSelection>(
            *grid, shapes,
            editor::model::ObjectSelection::Host{[this](const library::Rect& r) { marked.push_back(r); },
                                                 [this] { ++modified; }});
    }
    size_t Placed() const { return grid->GetRecords().size(); }
    // The selected objects' places, head first.
    std::vector<std::pair<int, int>> Selected() const
    {
        std::vector<std::pair<int, int>> out;
        for (const editor::model::SelectedObject& n : selection->Nodes())
            out.emplace_back(editor::model::PlacedBox(n).left, editor::model::PlacedBox(n).top);
        return out;
    }
    bool Holds(const levels::LevelObjectRecord& r) const
    {
        for (const levels::LevelObjectRecord& p : grid->GetRecords())
            if (p == r)
                return true;
        return false;
    }

    ShapeTable shapes;
    std::unique_ptr<levels::ObjectGrid> grid;
    std::unique_ptr<editor::model::ObjectSelection> selection;
    std::vector<library::Rect> marked;
    int modified = 0;
};
