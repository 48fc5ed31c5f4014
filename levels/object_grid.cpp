/*
 * Files a level's objects by map cell so that a search visits only the cells near a rectangle. The
 * records lie in one vector sorted by cell, handles_ runs beside it entry for entry, and
 * cellStart_ holds where each cell begins plus a last entry equal to the record count. Every edit
 * must keep the three in step. Edits shift records, so pointers into them last only until the next
 * edit, while handles stay with their records.
 */
#include "levels/object_grid.h"

#include <algorithm>

namespace levels {

ObjectGrid::ObjectGrid(const ObjectSprites* sprites, std::vector<LevelObjectRecord> records, int32_t levelWidth,
                       int32_t levelHeight)
    : sprites_(sprites)
    , records_(std::move(records))
    , results_(kInitialResults)
{
    // Rounds up, so a partly filled last cell counts, and gives at least one cell even for a width
    // of 0, which keeps the clamps below valid.
    auto cells = [](int32_t pixels) {
        return std::clamp<int64_t>((static_cast<int64_t>(pixels) + kCellSize - 1) / kCellSize, 1, kMaxCells);
    };
    cellsAcross_ = static_cast<int32_t>(cells(levelWidth));
    cellsDown_ = static_cast<int32_t>(cells(levelHeight));

    // A stable sort keeps the order of each cell's records, so records written in cell order
    // come back in the same order.
    std::stable_sort(records_.begin(), records_.end(),
                     [this](const auto& a, const auto& b) { return CellIndex(a) < CellIndex(b); });
    handles_.resize(records_.size());
    for (Handle& h : handles_)
        h = nextHandle_++;
    IndexCells();
}

void ObjectGrid::IndexCells()
{
    const size_t cellCount = static_cast<size_t>(cellsAcross_) * static_cast<size_t>(cellsDown_);
    // Starting from the record count leaves the right value in the last entry and in the cells
    // after the last record. With four cells and records in cells 0, 0 and 2, the result is 0, 2,
    // 2, 3, 3; cell 1 runs from 2 to 2 and is empty. The records must already be sorted by cell.
    cellStart_.assign(cellCount + 1, static_cast<uint32_t>(records_.size()));
    size_t entry = 0;
    for (size_t r = 0; r < records_.size(); ++r) {
        const auto cell = static_cast<size_t>(CellIndex(records_[r]));
        while (entry <= cell)
            cellStart_[entry++] = static_cast<uint32_t>(r);
    }
}

int32_t ObjectGrid::ClampColumn(int64_t column) const
{
    return static_cast<int32_t>(std::clamp<int64_t>(column, 0, cellsAcross_ - 1));
}

int32_t ObjectGrid::ClampRow(int64_t row) const
{
    return static_cast<int32_t>(std::clamp<int64_t>(row, 0, cellsDown_ - 1));
}

// Objects placed outside the level are filed in the nearest border cell. As the cell follows from
// the position, a stored record must not be moved to another cell in place; remove it and insert
// it again.
int32_t ObjectGrid::CellIndex(const LevelObjectRecord& record) const
{
    return ClampRow(record.Y() / kCellSize) * cellsAcross_ + ClampColumn(record.X() / kCellSize);
}

bool ObjectGrid::Passes(const ObjectSprites* sprites, const LevelObjectRecord& record, const LevelRect& rect,
                        ObjectTest test)
{
    SpriteRowBox box;
    if (!sprites || !sprites->RowBox(record.SpriteIndex(), record.AnimationRow(), box))
        return false;
    const int32_t x = record.X();
    // Only the touching test lifts y: a height of 25 raises the box by 25 * 7 / 10 = 17 pixels.
    // The inside test returns earlier and uses the position as stored.
    int32_t y = record.Y();
    if (test == ObjectTest::kInside)
        return box.left + x >= rect.left && box.top + y >= rect.top && box.right + x <= rect.right &&
            box.bottom + y <= rect.bottom;
    // A raised object is drawn seven tenths of its height above its position.
    if (record.HeightFlag())
        y -= static_cast<int32_t>(record.HeightOrPause()) * 7 / 10;
    // The comparisons include equality, so a box that just meets the rectangle's edge counts.
    return box.left + x <= rect.right && box.top + y <= rect.bottom && box.right + x >= rect.left &&
        box.bottom + y >= rect.top;
}

// Both layer limits are inclusive. The returned list is the grid's own buffer, ended by a null,
// and the next search overwrites it.
LevelObjectRecord** ObjectGrid::FindInRect(const LevelRect& rect, ObjectTest test, int32_t& count, int32_t lowestLayer,
                                           int32_t highestLayer)
{
    count = 0;
    // Objects are filed by position, not by the area they cover, so the search starts
    // kSearchMargin earlier to catch sprites reaching right or down into the rectangle.
    const int32_t firstColumn = ClampColumn((static_cast<int64_t>(rect.left) - kSearchMargin) / kCellSize);
    const int32_t firstRow = ClampRow((static_cast<int64_t>(rect.top) - kSearchMargin) / kCellSize);
    const int32_t lastColumn = ClampColumn(rect.right / kCellSize);
    const int32_t lastRow = ClampRow(rect.bottom / kCellSize);
    for (int32_t row = firstRow; row <= lastRow && firstColumn <= lastColumn; ++row) {
        const size_t rowStart = static_cast<size_t>(row) * static_cast<size_t>(cellsAcross_);
        // Cells of one row lie next to each other in records_, so a single run covers all the
        // columns. The extra last entry of cellStart_ makes the + 1 valid for the very last cell.
        const uint32_t end = cellStart_[rowStart + static_cast<size_t>(lastColumn) + 1];
        for (uint32_t i = cellStart_[rowStart + static_cast<size_t>(firstColumn)]; i < end; ++i) {
            // One more entry and the null must always fit.
            if (count >= ResultCapacity() - 1)
                results_.resize(results_.size() + kResultGrowth);
            LevelObjectRecord& record = records_[i];
            const auto layer = static_cast<int32_t>(record.DrawLayer());
            if (layer < lowestLayer || layer > highestLayer)
                continue;
            if (Passes(sprites_, record, rect, test))
                results_[static_cast<size_t>(count++)] = &record;
        }
    }
    results_[static_cast<size_t>(count)] = nullptr;
    return results_.data();
}

// Puts the record first in its cell. A caller may pass the handle of a record it removed, so that
// the record keeps its identity; the handle must not be in use, since Find stops at the first
// match.
ObjectGrid::Handle ObjectGrid::Insert(const LevelObjectRecord& record, Handle handle)
{
    if (handle == kNoHandle)
        handle = nextHandle_++;
    const auto cell = static_cast<size_t>(CellIndex(record));
    records_.insert(records_.begin() + cellStart_[cell], record);
    handles_.insert(handles_.begin() + cellStart_[cell], handle);
    // The cell's own start stays, as the new record now sits there; only later cells move.
    for (size_t k = cell + 1; k < cellStart_.size(); ++k)
        ++cellStart_[k];
    return handle;
}

void ObjectGrid::InsertAll(std::span<const LevelObjectRecord> records)
{
    // A counting sort by cell, linear in the records: each cell holds its new records, the last
    // given first as one-by-one inserts would leave them, then its old ones. Each new record
    // gets a new handle, in the order given.
    const size_t cellCount = cellStart_.size() - 1;
    // Holds the number of new records per cell at first, then the position just past the cell's
    // free places.
    std::vector<uint32_t> next(cellCount, 0);
    for (const LevelObjectRecord& record : records)
        ++next[static_cast<size_t>(CellIndex(record))];
    const size_t total = records_.size() + records.size();
    std::vector<LevelObjectRecord> merged(total);
    std::vector<Handle> mergedHandles(total);
    uint32_t start = 0;
    for (size_t cell = 0; cell < cellCount; ++cell) {
        // Only entries before this one have been rewritten, so both bounds still describe the old
        // layout.
        const uint32_t oldStart = cellStart_[cell], oldEnd = cellStart_[cell + 1];
        const uint32_t added = next[cell];
        std::copy(records_.begin() + oldStart, records_.begin() + oldEnd, merged.begin() + start + added);
        std::copy(handles_.begin() + oldStart, handles_.begin() + oldEnd, mergedHandles.begin() + start + added);
        cellStart_[cell] = start;
        next[cell] = start + added; // filled from its end
        start += added + (oldEnd - oldStart);
    }
    cellStart_[cellCount] = start;
    // In a cell starting at 10 that gains A, B and C, the position begins at 13: A goes to 12, B
    // to 11, C to 10, and the old records follow from 13.
    for (const LevelObjectRecord& record : records) {
        const uint32_t at = --next[static_cast<size_t>(CellIndex(record))];
        merged[at] = record;
        mergedHandles[at] = nextHandle_++;
    }
    records_ = std::move(merged);
    handles_ = std::move(mergedHandles);
}

// Drops the first record in the cell whose bytes all match; further duplicates stay. To pick one
// of several equal records, use the overload that takes a handle.
bool ObjectGrid::Remove(const LevelObjectRecord& record)
{
    const auto cell = static_cast<size_t>(CellIndex(record));
    for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        if (records_[i] == record) {
            Erase(cell, i);
            return true;
        }
    }
    return false;
}

// Kept records hold their order and so remain sorted by cell, which lets IndexCells rebuild the
// starts without a new sort. `drop` must not change the grid, as the sweep is under way while it
// runs.
size_t ObjectGrid::RemoveIf(const std::function<bool(const LevelObjectRecord&)>& drop)
{
    // One sweep keeping each record's handle beside it.
    size_t kept = 0;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (drop(records_[i]))
            continue;
        if (kept != i) {
            records_[kept] = records_[i];
            handles_[kept] = handles_[i];
        }
        ++kept;
    }
    const size_t removed = records_.size() - kept;
    records_.resize(kept);
    handles_.resize(kept);
    if (removed)
        IndexCells();
    return removed;
}

// The record serves only to find the cell, so it needs the position the object is filed under; its
// other fields may differ.
bool ObjectGrid::Remove(const LevelObjectRecord& record, Handle handle)
{
    const auto cell = static_cast<size_t>(CellIndex(record));
    for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
        if (handles_[i] == handle) {
            Erase(cell, i);
            return true;
        }
    }
    return false;
}

// `index` must lie within `cell`, or the starts of the cells in between would be wrong.
void ObjectGrid::Erase(size_t cell, uint32_t index)
{
    records_.erase(records_.begin() + index);
    handles_.erase(handles_.begin() + index);
    for (size_t k = cell + 1; k < cellStart_.size(); ++k)
        --cellStart_[k];
}

// Works on the address, not the contents: it takes a pointer such as FindInRect returns, and a
// copy held elsewhere gives kNoHandle.
ObjectGrid::Handle ObjectGrid::HandleOf(const LevelObjectRecord* placed) const
{
    if (records_.empty() || placed < records_.data() || placed >= records_.data() + records_.size())
        return kNoHandle;
    return handles_[static_cast<size_t>(placed - records_.data())];
}

const LevelObjectRecord* ObjectGrid::Find(Handle handle) const
{
    if (handle == kNoHandle)
        return nullptr;
    // Inserts leave the handles in no numeric order, so this is a scan over all of them.
    const auto at = std::find(handles_.begin(), handles_.end(), handle);
    return at == handles_.end() ? nullptr : &records_[static_cast<size_t>(at - handles_.begin())];
}

} // namespace levels
