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
        shapes.Add(4, 0, ObjectShape{64, 64, 8, 8, 16, 16});
    }

    void Place(std::vector<LevelObjectRecord> records)
    {
        selection.reset();
        marked.clear();
        modified = 0;
        grid = std::make_unique<ObjectGrid>(&shapes, std::move(records), 32768, 32768);
        selection = std::make_unique<ObjectSelection>(
            *grid, shapes,
            ObjectSelection::Host{[this](const Rect& r) { marked.push_back(r); }, [this] { ++modified; }});
    }
    size_t Placed() const { return grid->GetRecords().size(); }
    // The selected objects' places, head first.
    std::vector<std::pair<int, int>> Selected() const
    {
        std::vector<std::pair<int, int>> out;
        for (const SelectedObject& n : selection->Nodes())
            out.emplace_back(PlacedBox(n).left, PlacedBox(n).top);
        return out;
    }
    bool Holds(const LevelObjectRecord& r) const
    {
        for (const LevelObjectRecord& p : grid->GetRecords())
            if (p == r)
                return true;
        return false;
    }

    ShapeTable shapes;
    std::unique_ptr<ObjectGrid> grid;
    std::unique_ptr<ObjectSelection> selection;
    std::vector<Rect> marked;
    int modified = 0;
};
