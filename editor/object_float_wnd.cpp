#include "editor/object_float_wnd.h"

#include "editor/model/map_data.h"
#include "editor/model/object_selection.h"
#include "editor/model/sprite_catalogue.h"
#include "levels/draw_level_objects.h"
#include "library/rect.h"
#include "library/window_display.h"

namespace editor {

ObjectFloatWnd::ObjectFloatWnd(QWidget* viewClient) : DisplayWidget(viewClient), presenter_(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 10, 10);
    hide();
    display_ = std::make_unique<WindowDisplay>(&presenter_, false, true, false, false, nullptr);
    connect(this, &DisplayWidget::ClientResized, this, [this] { display_->SyncWindow(); });
}

ObjectFloatWnd::~ObjectFloatWnd() = default;

void ObjectFloatWnd::SetSource(const std::vector<SelectedObject>* selection, MapData* map)
{
    selection_ = selection;
    map_ = map;
}

void ObjectFloatWnd::Draw(const Rect& area, const FloatLayers& layers)
{
    if (!map_ || !selection_ || selection_->empty() || !display_->Buffer() || !map_->Catalogue())
        return;
    display_->SyncWindow();
    display_->FillRect(0, nullptr);
    map_->DrawFloors(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, 0, 0, false);
    map_->DrawObjects(*display_, area.left, area.top, area, layers.objectFrames);
    // The selected objects where they would land, as still pictures.
    std::vector<LevelObjectRecord> placed;
    placed.reserve(selection_->size());
    for (const SelectedObject& node : *selection_) {
        LevelObjectRecord r = node.record;
        const Rect p = PlacedBox(node);
        r.SetX(static_cast<int16_t>(p.left));
        r.SetY(static_cast<int16_t>(p.top));
        placed.push_back(r);
    }
    std::vector<LevelObjectRecord*> list;
    for (LevelObjectRecord& r : placed)
        list.push_back(&r);
    list.push_back(nullptr);
    DrawLevelObjects(nullptr, map_->Catalogue()->ObjectTable(), list.data(), *display_, area.left, area.top, 255, -1,
                     false, false, 0, 0, -1, 0, false);
    map_->DrawOverlays(*display_, area.left, area.top, area, map_->Tiles(), kMapSide, kMapSide, false, false,
                       layers.grid);
    display_->Present(0);
    // The main object's outline goes on last, over the others.
    const SelectedObject* main = nullptr;
    for (const SelectedObject& node : *selection_) {
        if (node.main) {
            main = &node;
            continue;
        }
        const Rect d = DrawnBox(node);
        const QRect frame(d.left - area.left, d.top - area.top, d.Width(), d.Height());
        DrawFrame(frame, Qt::black, false);
        DrawFrame(frame, Qt::green, true);
    }
    if (main) {
        const Rect d = DrawnBox(*main);
        const QRect frame(d.left - area.left, d.top - area.top, d.Width(), d.Height());
        DrawFrame(frame, Qt::black, false);
        DrawFrame(frame, Qt::red, true);
    }
}

} // namespace editor
