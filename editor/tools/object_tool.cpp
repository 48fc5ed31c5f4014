/*
 * Turns mouse input into object selection and dragging. Press lets the session decide what a left
 * click means and starts either a rubber band or a drag; Drag updates it, and Release ends it
 * through End. The band is kept in client pixels and converted to map pixels only at the end,
 * while object drags work in map pixels throughout.
 */
#include "editor/tools/object_tool.h"

#include "editor/model/map_session.h"
#include "editor/tools/tool_host.h"

using namespace library;
using namespace editor::model;

namespace editor::tools {

// Inverting the same band twice restores the view, so each change of the band needs one call
// before it and one after.
void ObjectTool::InvertBand(ToolHost& host) const
{
    const Rect band = drag_.Band();
    if (!band.IsEmpty())
        host.InvertBand(band);
}

void ObjectTool::Press(ToolHost& host, const ToolMouse& mouse)
{
    if (mouse.button == ToolMouse::kRight) {
        host.ToggleObjectDialog(mouse.x, mouse.y);
        return;
    }
    if (mouse.button == ToolMouse::kMiddle) {
        host.OpenGroupDialog(mouse.shift, mouse.x, mouse.y);
        return;
    }
    using Click = ObjectSelection::Click;
    MapSession& session = host.Session();
    // This is read before ObjectClick, which can change the selection.
    const bool hadSelection = !session.Objects().Empty();
    int x = 0, y = 0;
    host.ClientToMap(mouse.x, mouse.y, x, y);
    const Click click = session.ObjectClick(x, y, mouse.shift, mouse.control);
    host.Refresh();
    switch (click) {
    case Click::kPickFailed: host.Warn("Out of memory!\nCan't pick up this object."); break;
    case Click::kDroppedOne: host.ShowObjectDialog(); break;
    case Click::kBand:
        if (hadSelection && !mouse.shift)
            host.HideObjectDialog();
        drag_.StartBand(mouse.x, mouse.y);
        band_ = true;
        InvertBand(host);
        host.Capture(true);
        break;
    case Click::kPicked:
    case Click::kDrag:
        if (click == Click::kPicked && (mouse.shift || hadSelection))
            host.HideObjectDialog();
        host.HidePalettesForDrag();
        StartDrag(host);
        break;
    }
}

void ObjectTool::StartDrag(ToolHost& host)
{
    dragging_ = true;
    host.Capture(true);
}

void ObjectTool::Drag(ToolHost& host, const ToolMouse& mouse)
{
    // Remembered for Scrolled, which gets no mouse state of its own.
    rightHeld_ = mouse.right;
    if (band_ && !dragging_) {
        host.Autoscroll(mouse.x, mouse.y, true);
        InvertBand(host);
        drag_.MoveBand(mouse.x, mouse.y, mouse.right);
        InvertBand(host);
        return;
    }
    // Holding the right button suspends an object drag without ending it.
    if (!dragging_ || mouse.right)
        return;
    host.Autoscroll(mouse.x, mouse.y, false);
    int x = 0, y = 0;
    host.ClientToMap(mouse.x, mouse.y, x, y);
    ObjectSelection& objects = host.Session().Objects();
    // False means there is nothing to show for this move, so the stack and the window are left
    // alone.
    if (!objects.DragTo(x, y, host.SnapToGrid(), mouse.LocksAxis()))
        return;
    objects.EmptyStack();
    host.MoveObjectFloat();
}

void ObjectTool::Release(ToolHost& host, const ToolMouse& mouse)
{
    // A band stays open while the right button is held; an object drag ends regardless.
    if ((band_ && !mouse.right) || dragging_)
        End(host);
}

void ObjectTool::End(ToolHost& host)
{
    host.StopAutoscroll();
    ObjectSelection& objects = host.Session().Objects();
    if (band_) {
        // The band is erased before the refresh and while its flag and rectangle are still set.
        InvertBand(host);
        const Rect band = drag_.Band();
        if (!band.IsEmpty()) {
            int ax = 0, ay = 0, bx = 0, by = 0;
            host.ClientToMap(band.left, band.top, ax, ay);
            host.ClientToMap(band.right, band.bottom, bx, by);
            objects.SelectInRect({ax, ay, bx, by});
        }
    } else {
        objects.ClampToMap();
    }
    host.Refresh();
    host.ShowObjectDialog();
    host.MoveObjectFloat();
    // Only an object drag hid the palettes, and Reset clears the flag tested here, so this must
    // come first.
    if (!band_)
        host.ShowPalettes();
    Reset();
    host.Capture(false);
}

bool ObjectTool::Key(ToolHost& host, int dx, int dy)
{
    MapSession& session = host.Session();
    // Arrow steps come in tiles and the nudge takes pixels: dx 1 moves by kTileSize. A refused
    // nudge returns false.
    if (session.Objects().Empty() || !session.NudgeObjects(dx * kTileSize, dy * kTileSize))
        return false;
    session.TakeChanges();
    return true;
}

int ObjectTool::Cursor(const ToolHost& host, int x, int y) const
{
    int mapX = 0, mapY = 0;
    host.ClientToMap(x, y, mapX, mapY);
    return host.Session().Objects().NodeAt(mapX, mapY) != ObjectSelection::kNone ? kSelectionCursor : 0;
}

bool ObjectTool::CarriesContent(const ToolHost& host) const
{
    return dragging_ && !host.Session().Objects().Empty();
}

void ObjectTool::Scrolling(ToolHost& host)
{
    InvertBand(host);
}

void ObjectTool::Scrolled(ToolHost& host, int columns, int rows, bool band)
{
    if (!band) {
        host.Session().Objects().FollowScroll(columns * kTileSize, rows * kTileSize);
        host.MoveObjectFloat();
        return;
    }
    // The anchor is in client pixels, so it moves against the scroll to stay on its map point: 2
    // columns shift it by -2 * kTileSize. The call below then draws again the band that Scrolling
    // erased.
    if (band_ && !rightHeld_)
        drag_.ShiftAnchor(-columns * kTileSize, -rows * kTileSize);
    InvertBand(host);
}

void ObjectTool::Reset()
{
    drag_.SetLock(DragTracker::kFree);
    band_ = dragging_ = rightHeld_ = false;
}

} // namespace editor::tools
