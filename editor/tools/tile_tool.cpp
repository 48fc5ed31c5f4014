/*
 * Turns the left button's gestures on a map view into tile selections and floating tiles. A press
 * chooses what follows: lifting the selection, taking hold of a float again, dropping it, or
 * starting a band. Moves and the release then act on what the session reports, a band or a float,
 * and do nothing unless dragging_ is set. The session holds the selection in map pixels, while
 * drag_ holds the band in client pixels. The band's outline is drawn by inversion, so the old one
 * must be inverted away before drag_ changes the band.
 */
#include "editor/tools/tile_tool.h"

#include "editor/model/map_session.h"
#include "editor/tools/tool_host.h"

#include <algorithm>

using namespace library;
using namespace editor::model;

namespace editor::tools {

namespace {

bool OnMap(int column, int row)
{
    return column >= 0 && row >= 0 && column < kMapSide && row < kMapSide;
}

} // namespace

bool TileTool::InsideSelection(const ToolHost& host, int x, int y)
{
    const MapSession& session = host.Session();
    if (!session.TileSelected())
        return false;
    const Rect r = host.MapToClient(session.Selection());
    // The right and bottom edges lie outside: with r.left 32 and r.right 48, x 47 is inside and 48
    // is not.
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void TileTool::InvertBand(ToolHost& host) const
{
    const Rect band = drag_.Band();
    if (!band.IsEmpty())
        host.InvertBand(band);
}

void TileTool::DropFloat(ToolHost& host)
{
    MapSession& session = host.Session();
    if (!session.IsFloating())
        return;
    const TileEdit edit = session.DropFloat(host.EditedLayer());
    host.Refresh();
    // The tiles have landed even when the undo step could not be kept, so this only tells the
    // user; the view is refreshed first.
    if (edit.modified && !edit.stored)
        host.Warn("Out of memory!\nThis operation can not be undone.");
}

void TileTool::Press(ToolHost& host, const ToolMouse& mouse)
{
    if (mouse.button != ToolMouse::kLeft)
        return;
    MapSession& session = host.Session();
    const bool inside = InsideSelection(host, mouse.x, mouse.y);
    if (!session.IsFloating() && session.TileSelected() && inside) {
        const Rect& selection = session.Selection();
        // The width is widened before the product, so the area is computed in 64 bits. Answering
        // No returns before anything is lifted or captured.
        if (int64_t{selection.Width()} * selection.Height() >= TileEditor::kHugeLift &&
            !host.Ask("Trying to pickup a selection this big may cause the program to terminate.\nDo you want to try "
                      "it anyway?",
                      ToolHost::Icon::kExclamation))
            return;
        // With Control, or when OnlyLeft() is false, the source the session already has stays in
        // force; otherwise Shift chooses between cutting and copying.
        int source = session.FloatSource();
        if (mouse.OnlyLeft() && !mouse.control)
            source = mouse.shift ? MapSession::kFloatCut : MapSession::kFloatCopied;
        // The lift comes before dragging_ and the capture are set, so a failure can return with
        // nothing to take back.
        if (!session.Lift(source)) {
            host.Warn("Out of memory!\nTiles can not be moved.");
            return;
        }
        dragging_ = true;
        host.HidePalettesForDrag();
        host.Refresh();
        drag_.StartDrag(mouse.x, mouse.y);
        host.Capture(true);
        return;
    }
    if (session.IsFloating() && inside) {
        // The stamp leaves the tiles on the map and the float in hand, so the press goes on to
        // start a drag like one without Control.
        if (mouse.control && mouse.left) {
            const TileEdit edit = session.StampFloat(host.EditedLayer());
            host.Refresh();
            if (edit.modified && !edit.stored)
                host.Warn("Out of memory!\nThis operation can not be undone.");
        }
        host.HidePalettesForDrag();
        dragging_ = true;
        host.Capture(true);
        drag_.StartDrag(mouse.x, mouse.y);
        return;
    }
    if (session.IsFloating()) {
        // A click beside the float only drops it.
        DropFloat(host);
        // dragging_ stays false, so the moves and the release of this click are ignored and no
        // band starts until the next press.
        drag_.Reset();
        return;
    }
    drag_.StartBand(mouse.x, mouse.y);
    dragging_ = true;
    int column = 0, row = 0;
    host.TileAt(drag_.AnchorX(), drag_.AnchorY(), column, row);
    session.StartBand(column, row);
    host.RepaintAll();
    InvertBand(host);
    host.Capture(true);
}

void TileTool::Drag(ToolHost& host, const ToolMouse& mouse)
{
    if (!dragging_)
        return;
    MapSession& session = host.Session();
    // Kept for Scrolled, which gets no mouse state and must know whether the band's anchor is to
    // be shifted.
    rightHeld_ = mouse.right;
    if (session.InBand()) {
        host.Autoscroll(mouse.x, mouse.y, true);
        // Takes the old outline off while drag_ still holds the rectangle it was drawn with; the
        // second call draws the new one.
        InvertBand(host);
        drag_.MoveBand(mouse.x, mouse.y, mouse.right);
        InvertBand(host);
        return;
    }
    if (!session.IsFloating() || mouse.right)
        return;
    if (mouse.LocksAxis())
        drag_.LockAxis(mouse.x, mouse.y);
    host.Autoscroll(mouse.x, mouse.y, false);
    // A copy for the tracker to move; the session's float changes only when Drag answers true.
    Rect moved = session.Selection();
    if (!drag_.Drag(mouse.x, mouse.y, true, moved))
        return;
    session.MoveFloat(moved);
    host.FloatMoved();
}

void TileTool::Release(ToolHost& host, const ToolMouse& mouse)
{
    if (!dragging_)
        return;
    MapSession& session = host.Session();
    if (session.InBand() && !mouse.right) {
        host.Capture(false);
        host.StopAutoscroll();
        dragging_ = false;
        // The outline is removed before the view is repainted, using the same band that is
        // converted to map pixels below.
        InvertBand(host);
        const Rect band = drag_.Band();
        int ax = 0, ay = 0, bx = 0, by = 0;
        host.ClientToMap(band.left, band.top, ax, ay);
        host.ClientToMap(band.right, band.bottom, bx, by);
        // A band pulled past the map is cut to its edges: a left edge at -20 becomes 0, and a
        // right edge beyond kMapPixels becomes kMapPixels.
        session.EndBand({std::max(ax, 0), std::max(ay, 0), std::min(bx, kMapPixels), std::min(by, kMapPixels)});
        host.RepaintAll();
        return;
    }
    if (session.IsFloating()) {
        host.StopAutoscroll();
        // Clamped before the refresh, so the picture shows the float where it finally rests. The
        // axis lock ends with this drag.
        session.ClampFloat();
        host.Refresh();
        host.ShowPalettes();
        drag_.SetLock(DragTracker::kFree);
    }
    dragging_ = false;
    host.Capture(false);
}

void TileTool::DoubleClick(ToolHost& host, const ToolMouse& mouse)
{
    int column = 0, row = 0;
    host.TileAt(mouse.x, mouse.y, column, row);
    // Must come before the map is read, since the tile's column and row index it below.
    if (!OnMap(column, row))
        return;
    MapSession& session = host.Session();
    const TileLayer layer = host.EditedLayer();
    const uint16_t value = LayerValue(session.Map().Tile(column, row), layer);
    session.SetCurrentValue(layer, value);
    host.ValuePicked(layer, value);
}

bool TileTool::Key(ToolHost& host, int dx, int dy)
{
    MapSession& session = host.Session();
    // dx and dy count tiles. False means that nothing floats or that the session did not move the
    // float.
    if (!session.IsFloating() || !session.NudgeFloat(dx * kTileSize, dy * kTileSize))
        return false;
    session.TakeChanges();
    return true;
}

int TileTool::Cursor(const ToolHost& host, int x, int y) const
{
    return InsideSelection(host, x, y) ? kSelectionCursor : 0;
}

bool TileTool::CarriesContent(const ToolHost& host) const
{
    return host.Session().IsFloating();
}

// First half of a pair around a scroll: the outline comes off before the picture moves, and
// Scrolled draws it again.
void TileTool::Scrolling(ToolHost& host)
{
    InvertBand(host);
}

void TileTool::Scrolled(ToolHost& host, int columns, int rows, bool band)
{
    MapSession& session = host.Session();
    if (!band) {
        // The float moves over the map by as much as the view scrolled, so it keeps its place in
        // the window: two columns to the right add 2 * kTileSize to its map position.
        session.MoveFloat(Moved(session.Selection(), columns * kTileSize, rows * kTileSize));
        session.TakeChanges();
        return;
    }
    // The anchor stays on its map tile while the left button drags the band.
    if (dragging_ && !rightHeld_)
        drag_.ShiftAnchor(-columns * kTileSize, -rows * kTileSize);
    InvertBand(host);
}

// Clears the mouse state only; tiles floating in the session stay there.
void TileTool::Reset()
{
    drag_.Reset();
    dragging_ = false;
    rightHeld_ = false;
}

} // namespace editor::tools
