/*
 * Arranges a palette category's entries in a grid filled column by column, and turns client pixels
 * into entries and scroll requests into a first visible column. Layout sets the cell size, row
 * count and column counts that the other methods divide by or clamp to.
 */
#include "editor/model/viewer_category.h"

#include <algorithm>

namespace editor::model {

void ViewerCategory::Layout(int width, int height, int cellSize)
{
    cell = cellSize;
    const int step = cell + 1;
    rows = std::max(height / step, 1);
    visibleRows = rows;
    const int count = static_cast<int>(entries.size());
    // Rounds up so that a part-filled column counts: 10 entries in 4 rows give (10 + 3) / 4 = 3
    // columns.
    columns = std::max((count + rows - 1) / rows, 1);
    visibleColumns = width / step;
    endColumn = firstColumn + visibleColumns;
    if (endColumn > columns) {
        endColumn = columns;
        firstColumn = std::max(columns - visibleColumns, 0);
    }
    firstRow = 0;
}

int ViewerCategory::HitTest(int x, int y) const
{
    if (cell <= 0 || x < 0 || y < 0)
        return -1;
    const int column = x / (cell + 1) + firstColumn, row = y / (cell + 1) + firstRow;
    if (row >= rows)
        return -1;
    // With 4 rows, column 2 and row 1 give entry 9.
    const int entry = column * rows + row;
    return entry < static_cast<int>(entries.size()) ? entry : -1;
}

void ViewerCategory::BringSelectionIntoView()
{
    if (!LaidOut())
        return;
    firstColumn = std::clamp(ColumnOf(selected) - visibleColumns / 2, 0, LastFirstColumn());
    endColumn = std::min(firstColumn + visibleColumns, columns);
}

bool ViewerCategory::ScrollBy(int by)
{
    const int first = std::clamp(firstColumn + by, 0, LastFirstColumn());
    if (first == firstColumn)
        return false;
    firstColumn = first;
    endColumn = std::min(firstColumn + visibleColumns, columns);
    return true;
}

} // namespace editor::model
