#include "editor/view_palettes.h"

#include <QApplication>
#include <QTimer>

#include "editor/cfs_palette_wnd.h"
#include "editor/map_view_host.h"
#include "editor/model/map_renderer.h"
#include "editor/model/map_session.h"
#include "editor/radar_wnd.h"
#include "editor/view_geometry.h"
#include "platform/ui/app/view.h"
#include "platform/ui/app/wait_cursor.h"

using namespace editor::model;

namespace editor {

namespace {

RadarSpan Span(const ViewGeometry::Axis& axis)
{
    return {axis.first, axis.end};
}

} // namespace

ViewPalettes::ViewPalettes(MapViewHost& frame, platform::View& view, QWidget& screen, const ViewGeometry& geometry)
    : frame_(frame)
    , view_(view)
    , screen_(screen)
    , geometry_(geometry)
{
}

void ViewPalettes::Open(MapData& map, MapRenderer* renderer, uint16_t floor)
{
    renderer_ = renderer;
    usedObjects_ = BuildUsedObjects(map);
    if (CFSPaletteWnd* palette = frame_.Palette()) {
        palette->SetUsedObjects(&usedObjects_);
        frame_.SetCurrentFloor(floor, false);
        // The first map opens before the frame is on the screen: the palette is placed after.
        QTimer::singleShot(0, &view_, [this] { Place(); });
    }
}

void ViewPalettes::Shown()
{
    UpdateRadar();
    if (!counted_) {
        counted_ = true;
        frame_.ShowFloatingPalettes(true);
    }
}

void ViewPalettes::Release()
{
    if (frame_.Radar())
        frame_.Radar()->Forget(renderer_);
    if (frame_.Palette())
        frame_.Palette()->ForgetUsedObjects(&usedObjects_);
    if (counted_)
        frame_.ShowFloatingPalettes(false);
}

void ViewPalettes::Activate(uint16_t floor, bool floorToo)
{
    UpdateRadar();
    if (floorToo)
        frame_.SetCurrentFloor(floor, false);
    if (frame_.Palette())
        frame_.Palette()->ShowUsedObjects(&usedObjects_);
}

void ViewPalettes::Place()
{
    // Placed once the frame is on the screen, where the view's corner is known.
    if (frame_.IsShown() && frame_.Palette())
        frame_.Palette()->PlaceAt(view_.mapToGlobal(view_.ClientRect().bottomRight()));
}

void ViewPalettes::Show(bool show)
{
    CFSPaletteWnd* palette = frame_.Palette();
    RadarWnd* radar = frame_.Radar();
    if (!show) {
        paletteHidden_ = palette && palette->isVisible();
        if (paletteHidden_)
            palette->HideForNow();
        radarHidden_ = radar && radar->isVisible();
        if (radarHidden_)
            radar->HideForNow();
        return;
    }
    // A drag begun in the palette left no window active once the palette went, or, the palettes
    // kept for the drag, left one of the tool windows active: the map's takes the keys, before
    // the palettes come back without taking them.
    const QWidget* active = QApplication::activeWindow();
    const bool toolActive = active && active != view_.window() && active->parentWidget() == view_.window();
    if (paletteHidden_ || radarHidden_ || toolActive)
        view_.activateWindow();
    if (paletteHidden_ && palette)
        palette->ShowNoActivate();
    if (radarHidden_ && radar)
        radar->ShowNoActivate();
    paletteHidden_ = radarHidden_ = false;
    screen_.setFocus();
}

void ViewPalettes::HideForDrag()
{
    if (frame_.Settings().hidePalettesOnDrag)
        Show(false);
}

void ViewPalettes::RefreshUsedObjects(MapData& map)
{
    usedObjects_ = BuildUsedObjects(map);
    if (CFSPaletteWnd* palette = frame_.Palette()) {
        palette->SetUsedObjects(&usedObjects_);
        palette->ShowUsedObjects(&usedObjects_);
    }
}

void ViewPalettes::SetObjectCellSize(int size)
{
    if (CFSPaletteWnd* palette = frame_.Palette())
        palette->SetUsedObjectsCellSize(&usedObjects_, size);
}

void ViewPalettes::UpdateRadar()
{
    RadarWnd* radar = frame_.Radar();
    // Placed by the view's corner once the frame stands where it will.
    if (!radar || !frame_.IsShown())
        return;
    // The child is maximised in the frame's area: its corner is where the view's client starts.
    const QPoint home = frame_.MapAreaCorner().value_or(view_.mapToGlobal(QPoint(0, 0)));
    radar->Update(renderer_, Span(geometry_.columns), Span(geometry_.rows), QRect(home, QSize()));
}

void ViewPalettes::RefreshRadar(MapSession& session)
{
    if (!renderer_)
        return;
    platform::WaitCursor wait;
    renderer_->BuildRadarImage();
    UpdateRadar();
    session.RadarBuilt();
}

void ViewPalettes::FollowScroll(bool vertical)
{
    RadarWnd* radar = frame_.Radar();
    if (!radar)
        return;
    if (vertical)
        radar->FollowVertical(Span(geometry_.rows));
    else
        radar->FollowHorizontal(Span(geometry_.columns));
}

void ViewPalettes::Recentre()
{
    if (RadarWnd* radar = frame_.Radar(); radar && radar->Placed())
        radar->Recentre(Span(geometry_.columns), Span(geometry_.rows));
}

} // namespace editor
