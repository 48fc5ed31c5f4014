#pragma once
// The map tools of the program and which of them the mouse goes to: the current tool takes the
// left button, the tile tool's quick edits or the object tool the other buttons, a running drag
// the moves and the release. The current tool is one for every map and is changed only here.
#include "editor/tools/fill_tool.h"
#include "editor/tools/object_tool.h"
#include "editor/tools/quick_edit_tool.h"
#include "editor/tools/tile_tool.h"

namespace editor::model {
class MapSession;
}

namespace editor::tools {

class MapTools {
public:
    // The current tool's id; 0 before the program chose one.
    int Current() const { return current_; }

    enum class Event { kMove, kPress, kRelease, kDoubleClick };
    // A mouse event on the map handed to the tool it belongs to.
    void Mouse(ToolHost& host, Event event, const ToolMouse& mouse);
    // The tool a drag runs in; null without a drag.
    MapTool* Dragging();
    // The cursor over a client point: the fill tool's, or that of what is selected.
    int Cursor(const ToolHost& host, int x, int y) const;
    // What Shift and an arrow move: floating tiles, else selected objects; null for neither.
    MapTool* KeyHolder(const editor::model::MapSession& session);

    // Another tool becomes current. True when the selection of the session (null: no map is
    // active) must end (it is put back).
    bool Switch(editor::model::MapSession* session, int newTool);
    bool ObjectToolCurrent() const;
    // Makes the object tool current and starts dragging the selected objects (a sprite dragged
    // in from the palette); true when the tool changed and the selection must end first.
    bool SwitchToObjects(editor::model::MapSession& session);
    void DragObjects(ToolHost& host) { objects_.StartDrag(host); }
    // A tile band or drag is forgotten.
    void ResetTiles() { tiles_.Reset(); }

private:
    MapTool* LeftButton();

    int current_ = 0;
    TileTool tiles_;
    FillTool fill_;
    ObjectTool objects_;
    QuickEditTool quickEdit_;
};

} // namespace editor::tools
