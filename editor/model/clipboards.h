#pragma once
// The program's two clipboards, one for a rectangle of tiles and one for a group of objects.
// They live with the main frame and outlive every map; a new copy or cut of a kind replaces the
// old content.
#include "editor/model/selected_object.h"
#include "editor/model/tile_buffer.h"
#include "library/rect.h"

#include <span>
#include <vector>

namespace editor::model {

class TileClipboard {
public:
    // The tiles and the rectangle (0, 0, width, height) in pixels. A float pasted earlier keeps
    // its own share of the old tiles.
    void Set(SharedTiles tiles);
    void Clear();
    const SharedTiles& Tiles() const { return tiles_; }
    library::Rect Area() const { return area_; }
    bool IsEmpty() const { return !tiles_; }

private:
    SharedTiles tiles_;
    library::Rect area_;
};

class ObjectClipboard {
public:
    // Copies a selection (head first): the copies come in reverse order, placed relative to the
    // group's top-left corner; the area is the group's size, one pixel larger on every side.
    void Copy(std::span<const SelectedObject> selection);
    void Clear();
    // The copies placed at the group offset (dx, dy), in the order they should be put at the
    // head of a selection one after another.
    std::vector<SelectedObject> PasteAt(int dx, int dy) const;
    // The offset that centres the group on whole tiles in a view showing `visibleWidth` x
    // `visibleHeight` pixels from tile (firstColumn, firstRow).
    void CentreOffset(int visibleWidth, int visibleHeight, int firstColumn, int firstRow, int& dx, int& dy) const;
    const std::vector<SelectedObject>& Objects() const { return objects_; }
    library::Rect Area() const { return area_; }
    bool IsEmpty() const { return objects_.empty(); }

private:
    std::vector<SelectedObject> objects_;
    library::Rect area_;
};

// The union of a selection's bounds (each kept one pixel larger), empty for no objects.
library::Rect SelectionBounds(std::span<const SelectedObject> selection);

} // namespace editor::model
