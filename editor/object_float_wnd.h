#pragma once
// The floating window of the objects a view has lifted off the map: it covers the selection,
// draws what lies beneath, the selected objects over it and a dotted outline round each (red
// for the main object, green for the others), and lets every mouse message through to the view.
#include <vector>

#include "editor/model/selected_object.h"
#include "editor/tile_float_wnd.h"

namespace editor {

class ObjectFloatWnd : public FloatWnd {
    Q_OBJECT
public:
    // A child of the view's client area, hidden until objects are selected.
    using FloatWnd::FloatWnd;

    // The view's selection (never owned), the map beneath and the view's renderer of it.
    void SetSource(const std::vector<editor::model::SelectedObject>* selection, editor::model::MapData* map,
                   editor::model::MapRenderer* renderer);
    // Draws the window at `area`, the map pixels it covers (the selection's bounds).
    void Draw(const library::Rect& area, const FloatLayers& layers);

private:
    const std::vector<editor::model::SelectedObject>* selection_ = nullptr;
    editor::model::MapData* map_ = nullptr;
    editor::model::MapRenderer* renderer_ = nullptr;
};

} // namespace editor
