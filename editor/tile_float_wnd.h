#pragma once
// The floating window of a rectangle of tiles lifted off the map: it sits over the view where
// the tiles would land, draws them over what lies beneath in its own display, and lets every
// mouse message through to the view.
#include <span>

#include "editor/float_wnd.h"
#include "editor/model/map_tile.h"

namespace editor::model {
class MapData;
class MapRenderer;
} // namespace editor::model

namespace editor {

// The layer switches the window draws with.
struct FloatLayers {
    bool physics = false;
    bool vision = false;
    bool objectFrames = false;
    bool grid = false;
};

class TileFloatWnd : public FloatWnd {
    Q_OBJECT
public:
    // A child of the view's client area, hidden until tiles float.
    using FloatWnd::FloatWnd;

    // The tiles (width x height, row by row; never owned), the map beneath and the view's
    // renderer of it.
    void SetSource(std::span<const editor::model::MapTile> tiles, int width, int height, editor::model::MapData* map,
                   editor::model::MapRenderer* renderer);
    // Draws the window at `mapArea`, the map pixels it covers (its client rectangle deflated by
    // one pixel, inflated again, as the view keeps selections).
    void Draw(const QRect& mapArea, const FloatLayers& layers);

private:
    std::span<const editor::model::MapTile> tiles_;
    int width_ = 0;
    int height_ = 0;
    editor::model::MapData* map_ = nullptr;
    editor::model::MapRenderer* renderer_ = nullptr;
};

} // namespace editor
