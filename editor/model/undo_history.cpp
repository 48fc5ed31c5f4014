#include "editor/model/undo_history.h"

#include <algorithm>
#include <new>

void UndoHistory::Record(int column, int row, MapTile old)
{
    const TileChange change{static_cast<int16_t>(column), static_cast<int16_t>(row), old.value};
    for (;;) {
        try {
            pending_.push_back(change);
            return;
        } catch (const std::bad_alloc&) {
            if (!DropOldest()) {
                if (outOfMemory_)
                    outOfMemory_();
                throw;
            }
        }
    }
}

bool UndoHistory::DropOldest()
{
    if (!redo_.empty()) {
        redo_.pop_front();
        return true;
    }
    if (!undo_.empty()) {
        undo_.pop_front();
        return true;
    }
    return false;
}

bool UndoHistory::Push(std::deque<Step>& stack, Step& step)
{
    if (step.empty())
        return true;
    if (stack.size() >= kLimit)
        stack.pop_front();
    try {
        // A deque's push_back leaves the step as it was when it throws.
        stack.push_back(std::move(step));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool UndoHistory::PushPending()
{
    // Recorded oldest first; taken back newest first.
    std::reverse(pending_.begin(), pending_.end());
    if (!Push(undo_, pending_)) {
        std::reverse(pending_.begin(), pending_.end());
        return false;
    }
    pending_ = Step();
    return true;
}

void UndoHistory::DropPending()
{
    pending_ = Step();
}

TileRect UndoHistory::DiscardPending(MapData& map)
{
    std::reverse(pending_.begin(), pending_.end());
    const TileRect box = Apply(map, pending_);
    pending_ = Step();
    return box;
}

TileRect UndoHistory::Apply(MapData& map, Step& step)
{
    int left = kMapSide + 1, top = kMapSide + 1, right = -1, bottom = -1;
    for (TileChange& change : step) {
        MapTile& tile = map.Tile(change.column, change.row);
        std::swap(tile.value, change.value);
        left = std::min<int>(left, change.column);
        right = std::max<int>(right, change.column);
        top = std::min<int>(top, change.row);
        bottom = std::max<int>(bottom, change.row);
    }
    std::reverse(step.begin(), step.end());
    if (right < 0)
        return {};
    map.MarkTilesChanged(left, top, right - left + 1, bottom - top + 1);
    return {left, top, right + 1, bottom + 1};
}

bool UndoHistory::Move(std::deque<Step>& from, std::deque<Step>& to, MapData& map, TileRect* changed)
{
    if (from.empty())
        return false;
    Step step = std::move(from.back());
    from.pop_back();
    const TileRect box = Apply(map, step);
    if (changed)
        *changed = box;
    return Push(to, step);
}

bool UndoHistory::Undo(MapData& map, TileRect* changed)
{
    return Move(undo_, redo_, map, changed);
}

bool UndoHistory::Redo(MapData& map, TileRect* changed)
{
    return Move(redo_, undo_, map, changed);
}

size_t UndoHistory::StoredChanges() const
{
    size_t n = 0;
    for (const auto* stack : {&undo_, &redo_})
        for (const Step& step : *stack)
            n += step.size();
    return n;
}
