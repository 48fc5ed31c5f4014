/*
 * Paints the floating window that shows the selected objects together with the part of the map
 * beneath them. SetSource stores plain pointers to the selection, map and renderer, which must
 * stay alive while Draw can run. Draw builds the picture from the bottom up, floors, map objects,
 * selection, overlays, then presents it and adds the outlines.
 */
#include "editor/object_float_wnd.h"

#include "editor/model/map_data.h"
#include "editor/model/map_renderer.h"
#include "editor/model/object_selection.h"
#include "editor/model/sprite_catalogue.h"
#include "levels/draw_level_objects.h"
#include "library/rect.h"
#include "library/window_display.h"

using namespace library;
using namespace levels;
using namespace editorui::display;
using namespace editor::model;

namespace editor {

void ObjectFloatWnd::SetSource(const std::vector<SelectedObject>* selection, MapData* map, MapRenderer* renderer)
{
    selection_ = selection;
    map_ = map;
    renderer_ = renderer;
}

void ObjectFloatWnd::Draw(const Rect& area, const FloatLayers& layers)
{
    if (!map_ || !renderer_ || !selection_ || selection_->empty() || !display_->Buffer() || !map_->Catalogue())
        return;
    display_->SyncWindow();
    display_->FillRect(0, nullptr);
    renderer_->DrawFloors(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, 0, 0, false);
    renderer_->DrawObjects(*display_, area.left, area.top, area, layers.objectFrames);
    // The selected objects where they would land, as still pictures.
    std::vector<LevelObjectRecord> placed;
    placed.reserve(selection_->size());
    for (const SelectedObject& node : *selection_) {
        // Works on a copy, so showing the landing place does not move the selected object itself.
        LevelObjectRecord r = node.record;
        const Rect p = PlacedBox(node);
        r.SetX(static_cast<int16_t>(p.left));
        r.SetY(static_cast<int16_t>(p.top));
        placed.push_back(r);
    }
    // Pointers are taken only once placed is complete, as growing it could move the records they
    // point to.
    std::vector<LevelObjectRecord*> list;
    for (LevelObjectRecord& r : placed)
        list.push_back(&r);
    // The list carries no count; the null pointer marks its end.
    list.push_back(nullptr);
    DrawLevelObjects(nullptr, map_->Catalogue()->ObjectTable(), list.data(), *display_, area.left, area.top, 255, -1,
                     false, false, 0, 0, -1, 0, false);
    renderer_->DrawOverlays(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, false, false,
                            layers.grid);
    display_->Present(0);
    const auto outline = [&](const SelectedObject& node, Qt::GlobalColor colour) {
        // Turns map pixels into window pixels: a box at x 500 in an area starting at 480 is
        // outlined at 20.
        const QRect frame = ToQt(DrawnBox(node)).translated(-area.left, -area.top);
        DrawFrame(frame, Qt::black, false);
        DrawFrame(frame, colour, true);
    };
    // The main object's outline goes on last, over the others.
    const SelectedObject* main = nullptr;
    for (const SelectedObject& node : *selection_) {
        if (node.main)
            main = &node;
        else
            outline(node, Qt::green);
    }
    if (main)
        outline(*main, Qt::red);
}

} // namespace editor
