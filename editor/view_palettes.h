#pragma once
// The program's palette and radar windows as one map view uses them: the map's used objects in
// the palette, the radar over the map's picture and the view's visible range, and the windows a
// drag hides and brings back.
#include <cstdint>
#include <vector>

#include "editor/used_objects.h"

class QWidget;

namespace editor::model {
class MapData;
class MapRenderer;
class MapSession;
} // namespace editor::model
namespace platform {
class View;
}

namespace editor {

class MapViewHost;
class ViewGeometry;

class ViewPalettes {
public:
    // `view` is activated and `screen` takes the focus when a drag's hidden windows come back.
    ViewPalettes(MapViewHost& frame, platform::View& view, QWidget& screen, const ViewGeometry& geometry);

    // The map is first shown: its used objects go to the palette, which shows the session's
    // floor and is placed at the view's corner once the frame is on the screen.
    void Open(editor::model::MapData& map, editor::model::MapRenderer* renderer, uint16_t floor);
    // The view shows its first picture: the radar follows it and the view counts itself in.
    void Shown();
    // The view goes: the shared windows forget its map and it counts itself out.
    void Release();
    // The view became active: the radar, the palette's floor (unless the view activated itself)
    // and its used objects show the view's map.
    void Activate(uint16_t floor, bool floorToo);

    // Puts the palette at the view's bottom-right corner when it has no place yet.
    void Place();
    // False: hides the visible palette and radar windows while something is dragged; true:
    // shows again what a drag hid and gives the view the focus.
    void Show(bool show = true);
    // Hides them for a drag when the option says so.
    void HideForDrag();

    // Builds the list of used objects again and hands it to the palette.
    void RefreshUsedObjects(editor::model::MapData& map);
    // The palette's object cells changed size: the used objects are laid out again.
    void SetObjectCellSize(int size);
    // The sprites used on the map, built when the map is read.
    const std::vector<UsedObject>& UsedObjects() const { return usedObjects_; }

    // Hands the map and the visible range to the radar window; the view has a map.
    void UpdateRadar();
    // Builds the radar's picture of the map again and shows it.
    void RefreshRadar(editor::model::MapSession& session);
    // The view scrolled on one axis, or was resized.
    void FollowScroll(bool vertical);
    void Recentre();

private:
    MapViewHost& frame_;
    platform::View& view_;
    QWidget& screen_;
    const ViewGeometry& geometry_;
    editor::model::MapRenderer* renderer_ = nullptr;
    std::vector<UsedObject> usedObjects_;
    bool counted_ = false;
    bool paletteHidden_ = false;
    bool radarHidden_ = false;
};

} // namespace editor
