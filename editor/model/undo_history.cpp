/*
 * Keeps tile edits as runs of position and pieces of equal value, so a large even fill takes
 * little memory. Record and RecordRun append to the pending step through WithRoom, and PushPending
 * moves it to the undo stack. Undo and Redo both go through Move, which applies the newest step of
 * one stack and pushes its inverse onto the other. Steps are applied from the last run back to the
 * first, so a tile recorded twice ends with its oldest value.
 */
#include "editor/model/undo_history.h"

#include <algorithm>
#include <new>
#include <span>

namespace editor::model {

namespace {

// Adds `count` tiles of value `value` to the pieces, joining the last piece when it has the value.
template <typename Pieces>
void AddPiece(Pieces& pieces, uint32_t value, uint32_t count, bool join)
{
    // Callers pass `join` as false at the start of a run, because Apply counts whole pieces per
    // run and a piece must not reach across two.
    if (join && !pieces.empty() && pieces.back().value == value)
        pieces.back().count += count;
    else
        pieces.push_back({value, count});
}

// Adds the values of `n` neighbouring tiles, one piece per stretch of equal values.
template <typename Pieces>
void AddPieces(Pieces& pieces, const MapTile* tiles, int n)
{
    // Values 5, 5, 7 become the pieces (5, 2) and (7, 1).
    for (int i = 0; i < n;) {
        const uint32_t value = tiles[i].value;
        int j = i + 1;
        while (j < n && tiles[j].value == value)
            ++j;
        AddPiece(pieces, value, static_cast<uint32_t>(j - i), false);
        i = j;
    }
}

} // namespace

template <typename Append>
void UndoHistory::WithRoom(Append append)
{
    // An append may lengthen the last run or piece in place, so restoring the sizes alone would
    // not undo it; both are copied too.
    const size_t runs = pending_.runs.size(), pieces = pending_.pieces.size();
    const Run last = runs ? pending_.runs.back() : Run{};
    const Piece lastPiece = pieces ? pending_.pieces.back() : Piece{};
    const size_t tiles = pending_.tiles;
    for (;;) {
        try {
            append();
            return;
        } catch (const std::bad_alloc&) {
            // Appends only add, so these calls shrink the vectors and need no memory.
            pending_.runs.resize(runs);
            pending_.pieces.resize(pieces);
            if (runs)
                pending_.runs.back() = last;
            if (pieces)
                pending_.pieces.back() = lastPiece;
            pending_.tiles = tiles;
            // Each retry costs one stored step, so the loop ends at the latest when both stacks
            // are empty. If the handler returns, the exception goes on to the caller.
            if (!DropOldest()) {
                if (outOfMemory_)
                    outOfMemory_();
                throw;
            }
        }
    }
}

void UndoHistory::Record(int column, int row, MapTile old)
{
    WithRoom([&] {
        // A tile right of the last one recorded in its row joins that run.
        if (!pending_.runs.empty() && pending_.runs.back().row == row &&
            pending_.runs.back().left + pending_.runs.back().count == column) {
            // Painting columns 4, 5, 6 gives one run of three; painting 6, 5, 4 gives three runs.
            AddPiece(pending_.pieces, old.value, 1, true);
            ++pending_.runs.back().count;
        } else {
            pending_.runs.push_back({static_cast<int16_t>(row), static_cast<int16_t>(column), 1});
            AddPiece(pending_.pieces, old.value, 1, false);
        }
        ++pending_.tiles;
    });
}

void UndoHistory::RecordRun(int row, int left, int right, const MapTile* tiles)
{
    if (right <= left)
        return;
    WithRoom([&] {
        pending_.runs.push_back({static_cast<int16_t>(row), static_cast<int16_t>(left), right - left});
        AddPieces(pending_.pieces, tiles, right - left);
        pending_.tiles += static_cast<size_t>(right - left);
    });
}

bool UndoHistory::DropOldest()
{
    // The front is the step farthest from use, so the remaining ones still apply in sequence.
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
    if (step.tiles == 0)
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
    Step step = std::move(pending_);
    // Moving copies the plain `tiles` count, so without a fresh step HasPending would still be
    // true.
    pending_ = Step();
    if (!Push(undo_, step)) {
        pending_ = std::move(step);
        return false;
    }
    return true;
}

void UndoHistory::DropPending()
{
    pending_ = Step();
}

void UndoHistory::Clear()
{
    pending_ = Step();
    undo_.clear();
    redo_.clear();
}

TileRect UndoHistory::DiscardPending(MapData& map)
{
    Step step = std::move(pending_);
    pending_ = Step();
    return Apply(map, step, false);
}

TileRect UndoHistory::Apply(MapData& map, Step& step, bool keep)
{
    MapTile* tiles = map.Tiles().data();
    auto rowOf = [&](const Run& run) {
        return tiles + static_cast<size_t>(run.row) * kMapSide + static_cast<size_t>(run.left);
    };
    // What the tiles have now, counted first so that nothing changes when there is no room.
    size_t now = 0;
    for (const Run& run : keep ? std::span<const Run>(step.runs) : std::span<const Run>()) {
        const MapTile* t = rowOf(run);
        ++now;
        // One piece, plus one for each change of value: 5, 5, 7 counts 2.
        for (int32_t i = 1; i < run.count; ++i)
            now += t[i].value != t[i - 1].value;
    }
    Step back;
    back.runs.reserve(step.runs.size());
    back.pieces.reserve(now);
    back.tiles = step.tiles;

    // Starts inside out; `right` stays negative when the step has no runs.
    int left = kMapSide + 1, top = kMapSide + 1, right = -1, bottom = -1;
    size_t end = step.pieces.size();
    for (auto run = step.runs.rbegin(); run != step.runs.rend(); ++run) {
        MapTile* t = rowOf(*run);
        if (keep) {
            back.runs.push_back(*run);
            // The present values must be read before the loop below overwrites them. Runs are
            // collected in reverse, so applying the result from its back repeats the original
            // order.
            AddPieces(back.pieces, t, run->count);
        }
        // This run's pieces end where the next run's begin.
        size_t first = end;
        // Steps back over pieces until they cover the run. With pieces (5, 2), (7, 1), (5, 4) and
        // runs of 3 and 4, the last run starts at piece 2 and the one before it at piece 0.
        for (int32_t covered = 0; covered < run->count; covered += static_cast<int32_t>(step.pieces[first].count))
            --first;
        for (size_t p = first, at = 0; p < end; ++p)
            for (uint32_t k = 0; k < step.pieces[p].count; ++k)
                t[at++].value = step.pieces[p].value;
        end = first;
        left = std::min<int>(left, run->left);
        right = std::max<int>(right, run->left + run->count - 1);
        top = std::min<int>(top, run->row);
        bottom = std::max<int>(bottom, run->row);
    }
    step = std::move(back);
    if (right < 0)
        return {};
    const TileRect changed{left, top, right + 1, bottom + 1};
    map.MarkTilesChanged(changed);
    return changed;
}

bool UndoHistory::Move(std::deque<Step>& from, std::deque<Step>& to, MapData& map, TileRect* changed)
{
    if (from.empty())
        return false;
    TileRect box;
    try {
        // The step is still on its stack here, so a failure leaves it available for another try.
        box = Apply(map, from.back(), true);
    } catch (const std::bad_alloc&) {
        return false;
    }
    Step step = std::move(from.back());
    from.pop_back();
    // Set before the push, since the map has changed even if the step cannot be stored.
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
    // The pending step is not included, and a tile recorded twice counts twice.
    for (const auto* stack : {&undo_, &redo_})
        for (const Step& step : *stack)
            n += step.tiles;
    return n;
}

} // namespace editor::model
