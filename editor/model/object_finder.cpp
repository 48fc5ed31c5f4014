/*
 * Steps through placed objects by handle. A kind with no handles starts a new search, which clears
 * the results of both kinds, collects the matches in grid order and begins at the first; later
 * calls advance the index. The object found is moved from the grid into the selection.
 */
#include "editor/model/object_finder.h"

#include "editor/model/object_selection.h"
#include "levels/object_grid.h"

using namespace levels;

namespace editor::model {

std::optional<LevelObjectRecord> ObjectFinder::FindNext(Kind kind, ObjectSelection& selection, ObjectGrid& grid,
                                                        std::optional<Choice> choice)
{
    Results& set = sets_[kind];
    const bool first = set.handles.empty();
    if (first) {
        Free();
        // Selected objects are off the grid, so they go back before it is searched.
        selection.DropAll();
        if (!choice)
            return std::nullopt;
        const std::span<const LevelObjectRecord> records = grid.GetRecords();
        const std::span<const uint32_t> handles = grid.Handles();
        for (size_t i = 0; i < records.size(); ++i) {
            const LevelObjectRecord& r = records[i];
            if (r.SpriteIndex() == choice->sprite && (kind == kSameSprite || r.AnimationRow() == choice->row))
                set.handles.push_back(handles[i]);
        }
    } else {
        selection.DropAll();
    }
    // Each handle is tried at most once, so the walk ends even when none is left on the map.
    for (size_t tries = 0; tries < set.handles.size(); ++tries) {
        if (!first || tries > 0)
            set.index = (set.index + 1) % set.handles.size();
        if (selection.PickUpFromMap(set.handles[set.index]))
            return selection.Nodes().front().record;
    }
    return std::nullopt;
}

void ObjectFinder::Free()
{
    for (Results& set : sets_)
        set = {};
}

} // namespace editor::model
