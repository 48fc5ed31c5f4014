#pragma once
// The two searches of a map view for placed objects of the sprite chosen in the palette: one
// for the same sprite and animation row, one for the same sprite in any row. Each keeps the
// copies it found and walks through them, one object selected at a time.
#include "levels/level_object_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class ObjectGrid;
class ObjectSelection;

class ObjectFinder {
public:
    enum Kind { kSameRow = 0, kSameSprite = 1 };
    struct Choice {
        uint32_t sprite = 0;
        uint32_t row = 0;
    };

    // The first press starts a search for `choice` (none: nothing is chosen, nothing found);
    // further presses of the same kind write the selected object back into the results and
    // move on to the next, wrapping round. The selection is placed back first and then holds
    // the object found, which is answered for the view to centre on. None when nothing matched.
    std::optional<LevelObjectRecord> FindNext(Kind kind, ObjectSelection& selection, ObjectGrid& grid,
                                              std::optional<Choice> choice);
    void Free();
    size_t Count(Kind kind) const { return sets_[kind].records.size(); }
    size_t Index(Kind kind) const { return sets_[kind].index; }

private:
    struct Results {
        std::vector<LevelObjectRecord> records;
        size_t index = 0;
    };
    Results sets_[2];
};
