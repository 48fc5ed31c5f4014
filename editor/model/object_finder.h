#pragma once
// The two searches of a map view for placed objects of the sprite chosen in the palette: one
// for the same sprite and animation row, one for the same sprite in any row. Each keeps which
// objects it found (their handles) and walks through them, one object selected at a time, so
// an object moved or edited while selected is still the one found.
#include "levels/level_object_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace levels {
class ObjectGrid;
}

namespace editor::model {

class ObjectSelection;

class ObjectFinder {
public:
    enum Kind { kSameRow = 0, kSameSprite = 1 };
    struct Choice {
        uint32_t sprite = 0;
        uint32_t row = 0;
    };

    // The first press starts a search for `choice` (none: nothing is chosen, nothing found);
    // further presses of the same kind move on to the next object found, wrapping round and
    // passing over objects no longer on the map. The selection is placed back first and then
    // holds the object found, which is answered for the view to centre on. None when nothing
    // matched.
    std::optional<levels::LevelObjectRecord> FindNext(Kind kind, ObjectSelection& selection, levels::ObjectGrid& grid,
                                                      std::optional<Choice> choice);
    void Free();
    size_t Count(Kind kind) const { return sets_[kind].handles.size(); }
    size_t Index(Kind kind) const { return sets_[kind].index; }

private:
    struct Results {
        std::vector<uint32_t> handles;
        size_t index = 0;
    };
    Results sets_[2];
};

} // namespace editor::model
