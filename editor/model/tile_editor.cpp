/*
 * Edits tiles through bit masks on their 32-bit values, so that a change to one layer leaves the
 * other bits alone. An undoable edit keeps to one order: the old tile is recorded in the history,
 * the new value is written, the changed rectangle is marked on the map and the pending step is
 * pushed, mostly by Store. PaintTile stops before the push, so a whole stroke becomes one step.
 * ProbeFill runs a real fill and takes the pending step back, so no stroke may be open when it is
 * called. ClearExcessTiles, SetFloorPhysics and ResetLightColors write without recording.
 */
#include "editor/model/tile_editor.h"

#include "levels/object_grid.h"
#include "library/floor_div.h"

#include <algorithm>
#include <new>

using namespace library;
using namespace levels;

namespace editor::model {

namespace {

// Where a layer lies in a tile's value: the mask selects its bits in place, the shift brings them
// down to bit 0.
struct LayerBits {
    uint32_t mask;
    int shift;
};

LayerBits Bits(TileLayer layer)
{
    // The floor has bits 0-15, physics 16-20 and vision 21-23. The floor leaves the switch for the
    // last return, which also answers for a value outside the enumerators.
    switch (layer) {
    case TileLayer::kPhysics: return {0x001F0000u, 16};
    case TileLayer::kVision: return {0x00E00000u, 21};
    case TileLayer::kFloor: break;
    }
    return {0x0000FFFFu, 0};
}

uint32_t Place(TileLayer layer, uint16_t value)
{
    const LayerBits b = Bits(layer);
    // The mask cuts off what does not fit, so a value cannot spill into the next layer: vision 9
    // shifted by 21 is 0x01200000, masked 0x00200000, which reads back as vision 1.
    return (static_cast<uint32_t>(value) << b.shift) & b.mask;
}

void Widen(TileRect& box, int left, int top, int right, int bottom)
{
    // An empty box is replaced, not widened; otherwise its meaningless corners would become part
    // of the result.
    if (box.left >= box.right) {
        box = {left, top, right, bottom};
        return;
    }
    box.left = std::min(box.left, left);
    box.top = std::min(box.top, top);
    box.right = std::max(box.right, right);
    box.bottom = std::max(box.bottom, bottom);
}

} // namespace

uint16_t LayerValue(MapTile tile, TileLayer layer)
{
    const LayerBits b = Bits(layer);
    return static_cast<uint16_t>((tile.value & b.mask) >> b.shift);
}

void SetLayerValue(MapTile& tile, TileLayer layer, uint16_t value)
{
    // The old bits of the layer must go first, since OR alone could only add bits. Bits 24-31
    // belong to no layer and stay.
    tile.value = (tile.value & ~Bits(layer).mask) | Place(layer, value);
}

TileRect PixelsToTiles(const Rect& pixels)
{
    // Right and bottom are rounded down like left and top, so a tile that the right edge only
    // partly covers is left out. The clamp admits kMapSide itself because it is a valid exclusive
    // edge; a rectangle wholly off the map ends up empty.
    auto cut = [](int pixel) { return std::clamp(FloorDiv(pixel, kTileSize), 0, kMapSide); };
    return {cut(pixels.left), cut(pixels.top), cut(pixels.right), cut(pixels.bottom)};
}

int TileEditor::FloodFill(int column, int row, TileLayer layer, uint16_t oldValue, uint16_t value,
                          const TileRect& bounds, int limit, TileRect& box)
{
    const uint32_t mask = Bits(layer).mask, oldBits = Place(layer, oldValue), newBits = Place(layer, value);
    // Compared after masking, as the tiles will hold it. Without this return filled tiles would
    // still match the old value, be seeded again and keep the loop running for ever.
    if (oldBits == newBits)
        return 0;
    std::span<MapTile> tiles = map_.Tiles();
    auto line = [&](int r) { return tiles.data() + static_cast<size_t>(r) * kMapSide; };
    int count = 0;
    // One start per stretch of matching tiles found beside a filled run.
    std::vector<std::pair<int, int>> starts{{column, row}};
    // Scans columns left to right (exclusive) of a neighbouring row. With matches at columns 4, 5,
    // 7 and 8 it adds starts at 4 and 7; the main loop later widens a start to its full run, also
    // beyond this range.
    auto seed = [&](const MapTile* tilesOfRow, int r, int left, int right) {
        for (int c = left; c < right;) {
            if ((tilesOfRow[c].value & mask) != oldBits) {
                ++c;
                continue;
            }
            starts.emplace_back(c, r);
            while (c < right && (tilesOfRow[c].value & mask) == oldBits)
                ++c;
        }
    };
    while (!starts.empty()) {
        const auto [c, r] = starts.back();
        starts.pop_back();
        if (c < bounds.left || c >= bounds.right || r < bounds.top || r >= bounds.bottom)
            continue;
        MapTile* tilesOfRow = line(r);
        // Another start's run may have filled this tile since it was seeded, so the value is
        // tested again.
        if ((tilesOfRow[c].value & mask) != oldBits)
            continue;
        int left = c, right = c + 1;
        while (left > bounds.left && (tilesOfRow[left - 1].value & mask) == oldBits)
            --left;
        while (right < bounds.right && (tilesOfRow[right].value & mask) == oldBits)
            ++right;
        // Counting: the fill stops as soon as it passes the limit.
        const bool passes = limit >= 0 && count + (right - left) > limit;
        // Stops one tile past the limit: with limit 200, 190 tiles counted and a run of 30, end is
        // left + 11, which makes 201 changed tiles. The run is longer than the room left, so end
        // never exceeds right.
        const int end = passes ? left + (limit - count) + 1 : right;
        // Has to come before the write below, because the old values are read from the map's own
        // row.
        history_.RecordRun(r, left, end, tilesOfRow + left);
        for (int x = left; x < end; ++x)
            tilesOfRow[x].value = (tilesOfRow[x].value & ~mask) | newBits;
        Widen(box, left, r, end, r + 1);
        if (passes)
            return limit + 1;
        count += right - left;
        // Only the columns of the run itself are searched above and below, so tiles that touch
        // just at a corner are not connected.
        if (r + 1 < bounds.bottom)
            seed(line(r + 1), r + 1, left, right);
        if (r > bounds.top)
            seed(line(r - 1), r - 1, left, right);
    }
    return count;
}

int TileEditor::ProbeFill(int column, int row, TileLayer layer, uint16_t value, const TileRect& bounds)
{
    if (column < bounds.left || column >= bounds.right || row < bounds.top || row >= bounds.bottom)
        return 0;
    TileRect box;
    const uint16_t old = LayerValue(map_.Tile(column, row), layer);
    // Really changes up to kFillQuestion + 1 tiles; a result of 201 therefore means more than 200,
    // not exactly 201.
    const int count = FloodFill(column, row, layer, old, value, bounds, kFillQuestion, box);
    // Puts back the whole pending step, including anything recorded before this call.
    history_.DiscardPending(map_);
    return count;
}

TileEdit TileEditor::Fill(int column, int row, TileLayer layer, uint16_t value, const TileRect& bounds)
{
    TileEdit edit;
    if (column < bounds.left || column >= bounds.right || row < bounds.top || row >= bounds.bottom)
        return edit;
    TileRect box;
    const uint16_t old = LayerValue(map_.Tile(column, row), layer);
    // A limit of -1 turns the counting off. The start tile matches its own old value, so 0 can
    // only mean that it already holds the new one, and then nothing was recorded.
    if (FloodFill(column, row, layer, old, value, bounds, -1, box) == 0)
        return edit;
    const TileRect wider = CutToMap({box.left - 1, box.top - 1, box.right + 1, box.bottom + 1});
    map_.MarkTilesChanged(wider);
    edit.modified = true;
    edit.changed = wider;
    return Store(edit);
}

TileEdit TileEditor::Store(TileEdit edit)
{
    edit.stored = history_.PushPending();
    // The tiles keep their new values but the edit cannot be undone. Left pending, the changes
    // would end up in the next edit's step.
    if (!edit.stored)
        history_.DropPending();
    return edit;
}

SharedTiles TileEditor::Take(const Rect& pixels, bool cut, TileEdit* edit)
{
    const TileRect t = PixelsToTiles(pixels);
    std::shared_ptr<TileBuffer> buffer;
    try {
        buffer = std::make_shared<TileBuffer>();
        buffer->width = t.right - t.left;
        buffer->height = t.bottom - t.top;
        buffer->tiles.resize(static_cast<size_t>(buffer->width) * static_cast<size_t>(buffer->height));
    } catch (const std::bad_alloc&) {
        // Memory is claimed before the first tile is touched, so the map and the history are
        // unchanged here, and `edit` is not written.
        return nullptr;
    }
    TileEdit result;
    MapTile* out = buffer->tiles.data();
    // The loops must run row by row, because TileBuffer::At finds a tile by row * width + column.
    for (int r = t.top; r < t.bottom; ++r)
        for (int c = t.left; c < t.right; ++c) {
            MapTile& tile = map_.Tile(c, r);
            *out++ = tile;
            if (!cut)
                continue;
            history_.Record(c, r, tile);
            // Clearing tiles that are already empty still makes an undo step but does not count as
            // a modification.
            if (tile.Floor() != 0 || tile.Flags() != 0)
                result.modified = true;
            tile.value = 0;
        }
    if (cut && history_.HasPending()) {
        map_.MarkTilesChanged(t);
        result.changed = t;
        // Unlike Store, a cut that cannot be undone is not kept: the tiles go back and the buffer
        // is given up. The rectangle stays in `changed`, since its tiles were marked.
        if (!history_.PushPending()) {
            history_.DiscardPending(map_);
            result.modified = false;
            result.stored = false;
            buffer.reset();
        }
    }
    if (edit)
        *edit = result;
    return buffer;
}

TileEdit TileEditor::Drop(const Rect& pixels, const TileBuffer& tiles, TileLayer layer)
{
    TileEdit edit;
    const TileRect t = PixelsToTiles(pixels);
    // The buffer's first tile lies at the rectangle's corner, also where that is off the map.
    const int originColumn = FloorDiv(pixels.left, kTileSize), originRow = FloorDiv(pixels.top, kTileSize);
    // The smaller of rectangle and buffer wins, so At is never asked for a tile past the buffer's
    // end.
    const int right = std::min(t.right, originColumn + tiles.width);
    const int bottom = std::min(t.bottom, originRow + tiles.height);
    for (int r = t.top; r < bottom; ++r)
        for (int c = t.left; c < right; ++c) {
            MapTile& tile = map_.Tile(c, r);
            history_.Record(c, r, tile);
            const uint16_t value = LayerValue(tiles.At(c - originColumn, r - originRow), layer);
            // Compares the chosen layer only; the buffer's other layers are neither looked at nor
            // written.
            if (LayerValue(tile, layer) != value)
                edit.modified = true;
            SetLayerValue(tile, layer, value);
        }
    // With no overlap the loops did not run, nothing is marked, and Store meets an empty step that
    // counts as stored.
    if (right > t.left && bottom > t.top) {
        edit.changed = {t.left, t.top, right, bottom};
        map_.MarkTilesChanged(edit.changed);
    }
    return Store(edit);
}

TileEdit TileEditor::FillSelection(const Rect& pixels, TileLayer layer, uint16_t value, bool clear)
{
    TileEdit edit;
    const TileRect t = PixelsToTiles(pixels);
    if (t.left >= t.right || t.top >= t.bottom)
        return edit;
    const uint16_t written = clear ? 0 : value;
    for (int r = t.top; r < t.bottom; ++r)
        for (int c = t.left; c < t.right; ++c) {
            MapTile& tile = map_.Tile(c, r);
            history_.Record(c, r, tile);
            SetLayerValue(tile, layer, written);
        }
    // Set without comparing values, so filling with what is already there also counts as a
    // modification. The return for an empty selection above keeps that from happening with no
    // tiles.
    edit.modified = true;
    map_.MarkTilesChanged(t);
    edit.changed = t;
    return Store(edit);
}

bool TileEditor::PaintTile(int column, int row, TileLayer layer, uint16_t value, TileEdit* edit)
{
    if (column < 0 || row < 0 || column >= kMapSide || row >= kMapSide)
        return false;
    MapTile& tile = map_.Tile(column, row);
    // The value is cut to the layer's width before comparing: physics 35 is stored as 3, so
    // painting it over 3 is no change.
    const bool changed = LayerValue(tile, layer) != LayerValue(MapTile{Place(layer, value)}, layer);
    // Recorded even when nothing changes. A stroke may cross a tile twice; undo writes the newest
    // record first, so the tile ends with the value from before the stroke.
    history_.Record(column, row, tile);
    SetLayerValue(tile, layer, value);
    map_.MarkTilesChanged(column, row, 1, 1);
    if (edit) {
        edit->modified = changed;
        edit->changed = {column, row, column + 1, row + 1};
    }
    return true;
}

std::vector<std::pair<int, int>> TileEditor::FindMisalignedVision(size_t limit) const
{
    std::vector<std::pair<int, int>> found;
    // Both loops test the limit, so the search ends in mid-row once enough are found, and a limit
    // of 0 finds nothing.
    for (int r = 0; r < kMapSide && found.size() < limit; ++r)
        for (int c = 0; c < kMapSide && found.size() < limit; ++c) {
            const MapTile tile = map_.Tile(c, r);
            if (tile.Vision() != 0 && tile.Physics() == 0)
                found.emplace_back(c, r);
        }
    return found;
}

TileEdit TileEditor::ClearMisalignedVision(const TileRect& area)
{
    TileEdit edit;
    const TileRect a = CutToMap(area);
    for (int r = a.top; r < a.bottom; ++r)
        for (int c = a.left; c < a.right; ++c) {
            MapTile& tile = map_.Tile(c, r);
            if (tile.Vision() == 0 || tile.Physics() != 0)
                continue;
            history_.Record(c, r, tile);
            tile.SetVision(0);
            // The box grows only around cleared tiles, so less than the whole area may be marked.
            Widen(edit.changed, c, r, c + 1, r + 1);
            edit.modified = true;
        }
    if (!edit.modified)
        return edit;
    map_.MarkTilesChanged(edit.changed);
    return Store(edit);
}

TileRect TileEditor::ClearExcessTiles(int column, int row)
{
    // kMapSide is allowed and gives an empty region. Only tiles both at or right of `column` and
    // at or below `row` are cleared.
    column = std::clamp(column, 0, kMapSide);
    row = std::clamp(row, 0, kMapSide);
    for (int r = row; r < kMapSide; ++r)
        for (int c = column; c < kMapSide; ++c) {
            MapTile& tile = map_.Tile(c, r);
            tile.SetFloor(0);
            tile.SetFlags(0);
        }
    // The index's answer is reused by the next call, so the records are copied first.
    ObjectGrid& objects = map_.Objects();
    int32_t count = 0;
    LevelObjectRecord** list =
        objects.FindInRect(LevelRect{column * kTileSize, row * kTileSize, kMapSide * kTileSize, kMapSide * kTileSize},
                           ObjectTest::kInside, count, 0, ObjectGrid::kAllLayers);
    std::vector<LevelObjectRecord> doomed;
    doomed.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        doomed.push_back(*list[i]);
    for (const LevelObjectRecord& record : doomed)
        objects.Remove(record);
    const TileRect changed{column, row, kMapSide, kMapSide};
    map_.MarkTilesChanged(changed);
    return changed;
}

void TileEditor::ResetLightColors()
{
    map_.Header().lights = MapHeader::DefaultLights();
}

namespace {

bool SolidPhysics(uint8_t flag)
{
    // 26 and 31 also fit the five physics bits but do not count as solid.
    return flag == 1 || flag == 6 || flag == 11 || flag == 16 || flag == 21;
}

// Whether the default flag `d` replaces the tile's flag `c`.
bool Stamps(TileLayer layer, uint8_t c, uint8_t d)
{
    if (d == c)
        return false;
    // A tile without a flag takes any other one. A default flag of 0 never erases, as it passes
    // neither this test nor the ones below.
    if (c == 0)
        return true;
    // Physics 6 replaces 2 but not 1, since both 1 and 6 are solid. For vision, 1 replaces 3 but 3
    // does not replace 1.
    if (layer == TileLayer::kPhysics)
        return SolidPhysics(d) && !SolidPhysics(c);
    return d == 1;
}

} // namespace

TileEdit TileEditor::StampFlags(std::span<const FlagStamp> stamps, TileLayer layer)
{
    TileEdit edit;
    // Left past right makes this an empty box, so the first Widen replaces it.
    TileRect bounds{kMapSide, kMapSide, 0, 0};
    for (const FlagStamp& stamp : stamps) {
        Widen(bounds, stamp.column, stamp.row, stamp.column + 20, stamp.row + 20);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                const int column = stamp.column + c;
                const int row = stamp.row + r;
                if (column < 0 || row < 0 || column >= kMapSide || row >= kMapSide)
                    continue;
                const uint8_t cell = (*stamp.grid)[static_cast<size_t>(r * 20 + c)];
                MapTile& tile = map_.Tile(column, row);
                // A cell packs both flags, physics in the low five bits and vision in the top
                // three: 0x23 is physics 3 and vision 1.
                const uint8_t d = layer == TileLayer::kPhysics ? cell & 0x1F : cell >> 5;
                // Read from the map for each stamp, so where grids overlap a later one competes
                // with what an earlier one wrote.
                const uint8_t now = static_cast<uint8_t>(LayerValue(tile, layer));
                if (!Stamps(layer, now, d))
                    continue;
                history_.Record(column, row, tile);
                SetLayerValue(tile, layer, d);
                edit.modified = true;
            }
    }
    if (!edit.modified)
        return edit;
    // Stamps may hang over the map's edge, so their joined area is cut before marking.
    edit.changed = CutToMap(bounds);
    map_.MarkTilesChanged(edit.changed);
    return Store(edit);
}

bool TileEditor::SetFloorPhysics(uint8_t flag, uint16_t floor, bool override)
{
    bool changed = false;
    for (int r = 0; r < kMapSide; ++r)
        for (int c = 0; c < kMapSide; ++c) {
            MapTile& tile = map_.Tile(c, r);
            // Tiles that already have the flag are skipped, so the result is true only for a real
            // change.
            if (tile.Floor() != floor || tile.Physics() == flag)
                continue;
            // Flag 0 gets past this test and clears a tile's flag even without `override`.
            if (flag != 0 && tile.Physics() != 0 && !override)
                continue;
            tile.SetPhysics(flag);
            changed = true;
        }
    return changed;
}

} // namespace editor::model
