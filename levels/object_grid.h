#pragma once
// The spatial index of a level's placed objects: the records kept sorted by the 256 x 256-pixel
// cell their position lies in, with the start of every cell's run, so that a rectangle of the
// level touches only the records of the cells near it.
#include "levels/level_object_record.h"
#include "levels/object_sprites.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace levels {

// A rectangle of level pixels, every edge inclusive.
struct LevelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

enum class ObjectTest {
    kInside = 0, // the object's drawn box lies wholly inside the rectangle
    kMeets = 1,  // the drawn box meets the rectangle
};

class ObjectGrid {
public:
    static constexpr int32_t kCellSize = 256;
    // Positions are int16, so no record lies in a cell past these.
    static constexpr int32_t kMaxCells = 32768 / kCellSize;
    // Objects are indexed by position: a search starts this far left of and above a rectangle
    // to find the objects whose pictures reach into it.
    static constexpr int32_t kSearchMargin = 320;
    static constexpr int32_t kInitialResults = 2048;
    static constexpr int32_t kResultGrowth = 512;
    // A highest layer above every draw layer.
    static constexpr int32_t kAllLayers = 10000;

    // Takes the records; `sprites` is borrowed and must outlive the grid.
    ObjectGrid(const ObjectSprites* sprites, std::vector<LevelObjectRecord> records, int32_t levelWidth,
               int32_t levelHeight);
    ObjectGrid(const ObjectGrid&) = delete;
    ObjectGrid& operator=(const ObjectGrid&) = delete;

    // The records whose drawn box passes the test against `rect` and whose draw layer lies in
    // lowestLayer..highestLayer: a list of record pointers ended by a null entry, `count`
    // entries before it, rows top to bottom and cells left to right. The list is reused: it
    // holds until the next FindInRect, Insert, Remove or the grid's end.
    LevelObjectRecord** FindInRect(const LevelRect& rect, ObjectTest test, int32_t& count, int32_t lowestLayer,
                                   int32_t highestLayer);

    // Which placed object a record is: a handle stays with it through moves and edits, and no
    // two placed objects hold the same one. 0 is no object.
    using Handle = uint32_t;
    static constexpr Handle kNoHandle = 0;

    // Copies the record in as the first of its cell, with `handle` (a new one for kNoHandle);
    // answers the handle.
    Handle Insert(const LevelObjectRecord& record, Handle handle = kNoHandle);
    // Removes the first record of the cell equal to `record` in all 17 bytes; false when there
    // is none.
    bool Remove(const LevelObjectRecord& record);
    // Inserts the records in turn, as Insert would one by one (of one cell the last given comes
    // first), each with a new handle, in time linear in the records: a level's objects are loaded
    // this way.
    void InsertAll(std::span<const LevelObjectRecord> records);
    // Removes every record `drop` holds for, the others keeping their order and handles; the
    // count removed.
    size_t RemoveIf(const std::function<bool(const LevelObjectRecord&)>& drop);
    // Removes the record of the cell of `record` that holds `handle`; false when there is none.
    bool Remove(const LevelObjectRecord& record, Handle handle);
    // Every record, in cell order.
    std::span<LevelObjectRecord> GetRecords() { return records_; }
    std::span<const LevelObjectRecord> GetRecords() const { return records_; }
    // The handle of every record, in the same order.
    std::span<const Handle> Handles() const { return handles_; }
    // The handle of a record the grid answered with (FindInRect, GetRecords); kNoHandle for any
    // other pointer.
    Handle HandleOf(const LevelObjectRecord* placed) const;
    // The placed record holding the handle; null when none does. It holds until the next
    // change of the grid.
    const LevelObjectRecord* Find(Handle handle) const;

    int32_t CellsAcross() const { return cellsAcross_; }
    int32_t CellsDown() const { return cellsDown_; }
    // Row-major index of the cell the record's position lies in, clamped into the grid.
    int32_t CellIndex(const LevelObjectRecord& record) const;
    // The records of one cell (row x CellsAcross() + column).
    std::span<const LevelObjectRecord> CellRecords(int32_t cell) const
    {
        const auto at = static_cast<size_t>(cell);
        return std::span<const LevelObjectRecord>(records_).subspan(cellStart_[at],
                                                                    cellStart_[at + 1] - cellStart_[at]);
    }
    // Entries the result list holds before it has to grow.
    int32_t ResultCapacity() const { return static_cast<int32_t>(results_.size()); }

    // The test the index applies to one record; false for a record without a sprite.
    static bool Passes(const ObjectSprites* sprites, const LevelObjectRecord& record, const LevelRect& rect,
                       ObjectTest test);

private:
    void IndexCells();
    // Removes entry `index` of `cell`.
    void Erase(size_t cell, uint32_t index);
    int32_t ClampColumn(int64_t column) const;
    int32_t ClampRow(int64_t row) const;

    const ObjectSprites* sprites_;
    std::vector<LevelObjectRecord> records_;
    std::vector<Handle> handles_;
    Handle nextHandle_ = 1;
    // Entry k: index of the first record whose cell is k or more; the last entry is the count.
    std::vector<uint32_t> cellStart_;
    std::vector<LevelObjectRecord*> results_;
    int32_t cellsAcross_ = 1;
    int32_t cellsDown_ = 1;
};

} // namespace levels
