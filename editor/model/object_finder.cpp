#include "editor/model/object_finder.h"

#include "editor/model/object_selection.h"
#include "levels/object_grid.h"

std::optional<LevelObjectRecord> ObjectFinder::FindNext(Kind kind, ObjectSelection& selection, ObjectGrid& grid,
                                                        std::optional<Choice> choice)
{
    Results& set = sets_[kind];
    if (set.records.empty()) {
        Free();
        selection.DropAll();
        if (!choice)
            return std::nullopt;
        for (const LevelObjectRecord& r : grid.GetRecords())
            if (r.SpriteIndex() == choice->sprite && (kind == kSameSprite || r.AnimationRow() == choice->row))
                set.records.push_back(r);
        if (set.records.empty())
            return std::nullopt;
    } else {
        // The object may have been moved or edited while it was selected.
        if (!selection.Empty())
            set.records[set.index] = selection.Nodes().front().record;
        selection.DropAll();
        set.index = (set.index + 1) % set.records.size();
    }
    const LevelObjectRecord found = set.records[set.index];
    selection.PickUpFromMap(found);
    return found;
}

void ObjectFinder::Free()
{
    for (Results& set : sets_)
        set = {};
}
