/*
 * Sends the mouse events of the map views to the right map tool and tidies up when the current
 * tool changes. ToolEvent first turns a Qt event into a ToolMouse. Mouse then picks the receiver
 * of a press by the current tool, but gives moves and left releases to the tool that is dragging.
 * Switch must see the old tool number before it stores the new one, since the old one decides what
 * is ended.
 */
#include "editor/map_tools.h"

#include <QMouseEvent>

#include "editor/editor_ids.h"
#include "editor/model/map_session.h"
#include "editor/tools/tool_host.h"

using namespace editor::model;
using namespace editor::tools;

namespace editor {

ToolMouse ToolEvent(const QMouseEvent& event)
{
    ToolMouse mouse;
    // Everything but right and middle counts as left, even a move, for which Qt reports no button.
    // During a move, ask the held-button flags below instead.
    mouse.button = event.button() == Qt::RightButton ? ToolMouse::kRight
        : event.button() == Qt::MiddleButton         ? ToolMouse::kMiddle
                                                     : ToolMouse::kLeft;
    const QPoint at = event.position().toPoint();
    mouse.x = at.x();
    mouse.y = at.y();
    // These are the buttons still held after the event: on a left release, button is kLeft but
    // left is false.
    mouse.left = event.buttons() & Qt::LeftButton;
    mouse.right = event.buttons() & Qt::RightButton;
    mouse.middle = event.buttons() & Qt::MiddleButton;
    mouse.shift = event.modifiers() & Qt::ShiftModifier;
    mouse.control = event.modifiers() & Qt::ControlModifier;
    return mouse;
}

MapTool* MapTools::LeftButton()
{
    switch (Current()) {
    case ids::kToolTile: return &tiles_;
    case ids::kToolFill: return &fill_;
    case ids::kToolObject: return &objects_;
    default: return nullptr;
    }
}

// Asks only the tile and object tools, tiles first; null means that neither is dragging.
MapTool* MapTools::Dragging()
{
    if (tiles_.Dragging())
        return &tiles_;
    if (objects_.Dragging())
        return &objects_;
    return nullptr;
}

void MapTools::Mouse(ToolHost& host, QEvent::Type type, const ToolMouse& mouse)
{
    const bool left = mouse.button == ToolMouse::kLeft;
    switch (type) {
    case QEvent::MouseMove:
        if (MapTool* tool = Dragging())
            tool->Drag(host, mouse);
        break;
    case QEvent::MouseButtonPress:
        if (left) {
            if (MapTool* tool = LeftButton())
                tool->Press(host, mouse);
        } else if (!Dragging()) {
            // The other buttons: quick edits with the tile tool, the object windows with the
            // object tool.
            if (Current() == ids::kToolTile)
                quickEdit_.Press(host, mouse);
            else if (Current() == ids::kToolObject)
                objects_.Press(host, mouse);
        }
        break;
    case QEvent::MouseButtonRelease:
        // Goes to the quick edit whatever tool is current, so it still gets its release if the
        // tool changed after the press.
        if (!left)
            quickEdit_.Release(host, mouse);
        else if (MapTool* tool = Dragging())
            tool->Release(host, mouse);
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press of a double click.
        if (left && Current() == ids::kToolTile)
            tiles_.DoubleClick(host, mouse);
        break;
    default: break;
    }
}

// The fill tool comes first; after it the selected tile decides, not the current tool.
int MapTools::Cursor(const ToolHost& host, int x, int y) const
{
    if (Current() == ids::kToolFill)
        return fill_.Cursor(host, x, y);
    if (host.Session().TileSelected())
        return tiles_.Cursor(host, x, y);
    return objects_.Cursor(host, x, y);
}

// Floating tiles take the keys ahead of selected objects; with neither, the result is null.
MapTool* MapTools::KeyHolder(const MapSession& session)
{
    if (session.IsFloating())
        return &tiles_;
    return session.Objects().Empty() ? nullptr : &objects_;
}

// Returns whether the tile and object tools were reset, not whether the tool changed. Going from
// tile to object returns true; going from fill to object returns false though the new tool is
// stored.
bool MapTools::Switch(MapSession& session, int newTool)
{
    const int oldTool = Current();
    const bool leavesObjects = oldTool == ids::kToolObject && newTool != ids::kToolObject;
    const bool ends = oldTool == ids::kToolTile || leavesObjects;
    if (ends) {
        tiles_.Reset();
        objects_.Reset();
    }
    if (leavesObjects)
        session.Finder().Free();
    if (oldTool == ids::kToolVision && newTool != ids::kToolVision)
        session.ClearMisalignedList();
    // Without a place to store the number, the clean-up above has still been done.
    if (current_)
        *current_ = newTool;
    return ends;
}

bool MapTools::ObjectToolCurrent() const
{
    return Current() == ids::kToolObject;
}

// False can also mean that the switch was made from a tool with nothing to reset, as from fill.
bool MapTools::SwitchToObjects(MapSession& session)
{
    return !ObjectToolCurrent() && Switch(session, ids::kToolObject);
}

} // namespace editor
