#include "editor/model/undo_history.h"

#include <algorithm>
#include <new>

void UndoHistory::Record(int column, int row, MapTile old)
{
    MakeRoom(1);
    pending_.push_back({static_cast<int16_t>(column), static_cast<int16_t>(row), old.value});
}

void UndoHistory::RecordRun(int row, int left, int right, const MapTile* tiles)
{
    if (right <= left)
        return;
    MakeRoom(static_cast<size_t>(right - left));
    for (int column = left; column < right; ++column, ++tiles)
        pending_.push_back({static_cast<int16_t>(column), static_cast<int16_t>(row), tiles->value});
}

void UndoHistory::MakeRoom(size_t more)
{
    const size_t needed = pending_.size() + more;
    if (needed <= pending_.capacity())
        return;
    for (;;) {
        try {
            pending_.reserve(std::max(needed, pending_.capacity() * 2));
            return;
        } catch (const std::bad_alloc&) {
            // Without the doubling first, then without older steps.
            try {
                pending_.reserve(needed);
                return;
            } catch (const std::bad_alloc&) {
            }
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
    if (step.changes.empty())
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
    Step step{std::move(pending_), true};
    pending_.clear();
    if (!Push(undo_, step)) {
        pending_ = std::move(step.changes);
        return false;
    }
    return true;
}

void UndoHistory::DropPending()
{
    pending_ = std::vector<TileChange>();
}

TileRect UndoHistory::DiscardPending(MapData& map)
{
    Step step{std::move(pending_), true};
    pending_ = std::vector<TileChange>();
    return Apply(map, step);
}

TileRect UndoHistory::Apply(MapData& map, Step& step)
{
    int left = kMapSide + 1, top = kMapSide + 1, right = -1, bottom = -1;
    std::span<MapTile> tiles = map.Tiles();
    auto apply = [&](TileChange& change) {
        std::swap(tiles[static_cast<size_t>(change.row) * kMapSide + static_cast<size_t>(change.column)].value,
                  change.value);
        left = std::min<int>(left, change.column);
        right = std::max<int>(right, change.column);
        top = std::min<int>(top, change.row);
        bottom = std::max<int>(bottom, change.row);
    };
    if (step.fromBack)
        std::for_each(step.changes.rbegin(), step.changes.rend(), apply);
    else
        std::for_each(step.changes.begin(), step.changes.end(), apply);
    // Applying again goes the other way.
    step.fromBack = !step.fromBack;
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
            n += step.changes.size();
    return n;
}
