#pragma once
// One category of the sprite palette: its entries (a sprite, one of its animation rows and the
// frame shown for it), the selected entry and the grid the entries are laid out in, column by
// column, in square cells one pixel apart.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace editor::model {

struct ViewerEntry {
    int32_t sprite = 0;
    int32_t row = 0;
    int32_t frame = 0;

    bool operator==(const ViewerEntry&) const = default;
};

class ViewerCategory {
public:
    // The pictures a category can hold.
    static constexpr size_t kMaxEntries = 10000;

    std::vector<ViewerEntry> entries;
    int selected = 0;

    // Lays the entries out in a client area of width x height pixels with cells of `cell`
    // pixels: as many rows as fit (at least one), whole visible columns, the first visible
    // column kept within the columns.
    void Layout(int width, int height, int cell);
    bool LaidOut() const { return visibleRows > 0; }
    // The entry under a client pixel, or -1 past the rows or the entries.
    int HitTest(int x, int y) const;
    // Column and row of an entry.
    int ColumnOf(int entry) const { return entry / rows; }
    int RowOf(int entry) const { return entry % rows; }
    // The selected entry's column to the middle of the visible columns, within range.
    void BringSelectionIntoView();
    // Horizontal scrolling by `columns` (clamped); false when nothing moved.
    bool ScrollBy(int columns);
    // The largest first visible column.
    int LastFirstColumn() const { return columns > visibleColumns ? columns - visibleColumns : 0; }

    int rows = 1;
    int columns = 1;
    int visibleColumns = 1;
    int visibleRows = 0;
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int cell = 0;
};

} // namespace editor::model
