#pragma once
// The object tool: a left click picks the nearest object under it and drags it (Shift adds to
// the selection or puts a selected object back, Control stamps copies first), a press beside
// every object starts a band, and the right and middle buttons open the object windows. The
// objects lifted off the map are the session's selection.
#include "editor/model/drag_tracker.h"
#include "editor/tools/map_tool.h"

namespace editor::tools {

class ObjectTool : public MapTool {
public:
    void Press(ToolHost& host, const ToolMouse& mouse) override;
    void Drag(ToolHost& host, const ToolMouse& mouse) override;
    void Release(ToolHost& host, const ToolMouse& mouse) override;
    bool Key(ToolHost& host, int dx, int dy) override;
    int Cursor(const ToolHost& host, int x, int y) const override;
    bool Dragging() const override { return band_ || dragging_; }
    bool CarriesContent(const ToolHost& host) const override;
    void Scrolling(ToolHost& host) override;
    void Scrolled(ToolHost& host, int columns, int rows, bool band) override;
    void Reset() override;

    // A drag of the selected objects runs from now on (a new object from the palette is
    // dragged on from the start).
    void StartDrag(ToolHost& host);

private:
    void InvertBand(ToolHost& host) const;
    // The button came up: the band selects, a drag puts the objects back inside the map.
    void End(ToolHost& host);

    editor::model::DragTracker drag_;
    bool band_ = false;
    bool dragging_ = false;
    bool rightHeld_ = false;
};

} // namespace editor::tools
