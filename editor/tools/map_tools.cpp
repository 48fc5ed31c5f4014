/*
 * Routes mouse events to the four tools this object owns. A press goes by the current tool's id,
 * while moves and left releases go to whichever tool reports a drag, so a running drag gets its
 * events without regard to the id. Switch forgets unfinished drags and tells the caller whether a
 * selection has to be ended.
 */
#include "editor/tools/map_tools.h"

#include "editor/model/map_session.h"
#include "editor/tools/tool_host.h"

using namespace editor::model;

namespace editor::tools {

MapTool* MapTools::LeftButton()
{
    switch (Current()) {
    case kToolTile: return &tiles_;
    case kToolFill: return &fill_;
    case kToolObject: return &objects_;
    default: return nullptr;
    }
}

MapTool* MapTools::Dragging()
{
    if (tiles_.Dragging())
        return &tiles_;
    if (objects_.Dragging())
        return &objects_;
    return nullptr;
}

void MapTools::Mouse(ToolHost& host, Event event, const ToolMouse& mouse)
{
    const bool left = mouse.button == ToolMouse::kLeft;
    switch (event) {
    case Event::kMove:
        if (MapTool* tool = Dragging())
            tool->Drag(host, mouse);
        break;
    case Event::kPress:
        if (left) {
            if (MapTool* tool = LeftButton())
                tool->Press(host, mouse);
        } else if (!Dragging()) {
            // The other buttons: quick edits with the tile tool, the object windows with the
            // object tool.
            if (Current() == kToolTile)
                quickEdit_.Press(host, mouse);
            else if (Current() == kToolObject)
                objects_.Press(host, mouse);
        }
        break;
    case Event::kRelease:
        // A right or middle release goes to the quick edits whatever tool is current by then, so
        // an edit begun earlier can still end.
        if (!left)
            quickEdit_.Release(host, mouse);
        else if (MapTool* tool = Dragging())
            tool->Release(host, mouse);
        break;
    case Event::kDoubleClick:
        if (left && Current() == kToolTile)
            tiles_.DoubleClick(host, mouse);
        break;
    }
}

int MapTools::Cursor(const ToolHost& host, int x, int y) const
{
    if (Current() == kToolFill)
        return fill_.Cursor(host, x, y);
    if (host.Session().TileSelected())
        return tiles_.Cursor(host, x, y);
    return objects_.Cursor(host, x, y);
}

MapTool* MapTools::KeyHolder(const MapSession& session)
{
    if (session.IsFloating())
        return &tiles_;
    return session.Objects().Empty() ? nullptr : &objects_;
}

bool MapTools::Switch(MapSession* session, int newTool)
{
    const int oldTool = Current();
    // Choosing the same tool again differs by tool: with a session, kToolTile to kToolTile returns
    // true, while kToolObject to kToolObject returns false and resets nothing.
    const bool leavesObjects = oldTool == kToolObject && newTool != kToolObject;
    const bool ends = oldTool == kToolTile || leavesObjects;
    if (ends) {
        tiles_.Reset();
        objects_.Reset();
    }
    if (session && leavesObjects)
        session->Finder().Free();
    if (session && oldTool == kToolVision && newTool != kToolVision)
        session->ClearMisalignedList();
    current_ = newTool;
    // Without a session the tools have still been reset, but there is no selection for the caller
    // to end.
    return ends && session;
}

bool MapTools::ObjectToolCurrent() const
{
    return Current() == kToolObject;
}

bool MapTools::SwitchToObjects(MapSession& session)
{
    return !ObjectToolCurrent() && Switch(&session, kToolObject);
}

} // namespace editor::tools
