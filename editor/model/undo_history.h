#pragma once
// The undo and redo history of a map's tile edits. An edit records the old value of every tile
// it touches into the pending step; when the edit ends the step goes onto the undo stack. Each
// stack keeps the ten newest steps. A new edit leaves the redo stack alone.
#include "editor/model/map_data.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace editor::model {

class UndoHistory {
public:
    static constexpr size_t kLimit = 10;

    // Called when a change cannot be recorded even with both stacks emptied; the program ends.
    using OutOfMemory = std::function<void()>;
    void SetOutOfMemory(OutOfMemory handler) { outOfMemory_ = std::move(handler); }

    // Records the value a tile had before an edit changes it. When memory runs out the oldest
    // redo step, then the oldest undo step, is dropped to make room.
    void Record(int column, int row, MapTile old);
    // The same for the tiles of a row from `left` to `right` (exclusive), `tiles` pointing at
    // the tile of column `left`.
    void RecordRun(int row, int left, int right, const MapTile* tiles);
    bool HasPending() const { return pending_.tiles != 0; }
    size_t PendingCount() const { return pending_.tiles; }
    // Stores the pending step as the newest undo step; an empty step stores nothing. False when
    // it could not be stored: the pending step is kept for the caller to drop or discard.
    bool PushPending();
    // Forgets the pending changes, the tiles as they are now.
    void DropPending();
    // Forgets every step: the map as it is now cannot be taken back.
    void Clear();
    // Puts the pending changes back onto the map (the edit is taken back) and forgets them.
    // Answers the tiles that changed.
    TileRect DiscardPending(MapData& map);

    // Takes back the newest step (or does again the newest undone one), marking its tiles
    // changed; the step moves to the other stack. False when there was nothing to apply, when
    // there was no memory to apply it (nothing changes), or when the step could not be stored
    // on the other stack (it is then lost).
    bool Undo(MapData& map, TileRect* changed = nullptr);
    bool Redo(MapData& map, TileRect* changed = nullptr);

    size_t UndoCount() const { return undo_.size(); }
    size_t RedoCount() const { return redo_.size(); }
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // How many changes all stored steps hold.
    size_t StoredChanges() const;

private:
    // Tiles of one row from `left` on, recorded together; their values are the next pieces of
    // the step, which cover the run from left to right.
    struct Run {
        int16_t row = 0;
        int16_t left = 0;
        int32_t count = 0;
    };
    // Neighbouring tiles that had the same value: a filled area mostly had one.
    struct Piece {
        uint32_t value = 0;
        uint32_t count = 0;
    };
    // A step's changes, applied from the last one recorded back to the first. Applying a step
    // leaves in it what the tiles had, listed the other way round, so that it applies again
    // from the back.
    struct Step {
        std::vector<Run> runs;
        std::vector<Piece> pieces;
        size_t tiles = 0;
    };

    // Moves the step onto the stack unless memory runs out.
    static bool Push(std::deque<Step>& stack, Step& step);
    // Writes the step's values back; with `keep` the step then holds what the tiles had, in the
    // order that applies it again. Throws bad_alloc, the map and the step untouched, when there
    // is no room for what the tiles had.
    static TileRect Apply(MapData& map, Step& step, bool keep);
    bool Move(std::deque<Step>& from, std::deque<Step>& to, MapData& map, TileRect* changed);
    bool DropOldest();
    // Runs `append` on the pending step, dropping old steps while memory runs out; a failed
    // append leaves the pending step as it was.
    template <typename Append>
    void WithRoom(Append append);

    Step pending_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    OutOfMemory outOfMemory_;
};

} // namespace editor::model
