/*
 * Paints the lifted tiles into the window's own display, rebuilding the whole picture on each
 * call. SetSource has to come first, because Draw does nothing without a map, a renderer and
 * tiles. It keeps only a span and pointers, so the caller's data must stay alive for as long as
 * Draw may run.
 */
#include "editor/tile_float_wnd.h"

#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "library/rect.h"
#include "library/window_display.h"

using namespace library;
using namespace editor::model;

namespace editor {

void TileFloatWnd::SetSource(std::span<const MapTile> tiles, int width, int height, MapData* map, MapRenderer* renderer)
{
    renderer_ = renderer;
    tiles_ = tiles;
    width_ = width;
    height_ = height;
    map_ = map;
}

void TileFloatWnd::Draw(const QRect& mapArea, const FloatLayers& layers)
{
    if (!map_ || !renderer_ || tiles_.empty() || !display_->Buffer())
        return;
    display_->SyncWindow();
    // Window pixel (1, 1) is the first floating tile's corner, map pixel (left + 1, top + 1).
    const int left = mapArea.left() + 1, top = mapArea.top() + 1;
    // QRect::right() is the last pixel inside, so 1 is added: left 31 and width 34 give right() 64
    // and area.right 65.
    const Rect area{mapArea.left(), mapArea.top(), mapArea.right() + 1, mapArea.bottom() + 1};
    const Rect floating{0, 0, width_ * kTileSize, height_ * kTileSize};
    display_->FillRect(0, nullptr);
    // Without a flag layer the floating floors are drawn; with one, the map's own floors and
    // objects are, and the floating tiles add only their flags.
    if (!layers.physics && !layers.vision) {
        renderer_->DrawFloors(*display_, -1, -1, floating, tiles_, width_, height_, left, top, false);
    } else {
        renderer_->DrawFloors(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, 0, 0, false);
        renderer_->DrawObjects(*display_, area.left, area.top, area, layers.objectFrames);
        renderer_->DrawOverlays(*display_, -1, -1, floating, tiles_, width_, height_, layers.physics, layers.vision,
                                false);
    }
    renderer_->DrawOverlays(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, false, false,
                            layers.grid);
    display_->Present(0);
    const QRect outline(0, 0, width(), height());
    DrawFrame(outline, Qt::black, false);
    DrawFrame(outline, Qt::white, true);
}

} // namespace editor
