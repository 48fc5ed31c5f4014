/*
 * Turns a right or middle press into a tile edit on the host's edited layer and passes the result
 * to the session and the host. A fill reports a missing undo step at once, through show. A single
 * painted tile stays pending in the undo history after Press, so Release has to follow to store
 * it.
 */
#include "editor/tools/quick_edit_tool.h"

#include "editor/model/map_session.h"
#include "editor/tools/tile_tool.h"
#include "editor/tools/tool_host.h"

using namespace editor::model;

namespace editor::tools {

void QuickEditTool::Press(ToolHost& host, const ToolMouse& mouse)
{
    if (mouse.button == ToolMouse::kLeft)
        return;
    const bool erase = mouse.button == ToolMouse::kMiddle;
    MapSession& session = host.Session();
    int column = 0, row = 0;
    host.TileAt(mouse.x, mouse.y, column, row);
    const TileLayer layer = host.EditedLayer();
    const uint16_t value = erase ? 0 : session.CurrentValue(layer);
    const auto show = [&](const TileEdit& edit) {
        session.Applied(edit);
        host.Refresh();
        if (edit.modified && !edit.stored)
            host.Warn("Out of memory!\nThis operation can not be undone");
    };
    const auto fillSelection = [&] {
        show(session.Editor().FillSelection(Deflated(session.Selection()), layer, value, erase));
    };
    if (session.HasTileSelection() && TileTool::InsideSelection(host, mouse.x, mouse.y)) {
        if (!mouse.shift)
            fillSelection();
        else
            show(session.Editor().Fill(column, row, layer, value, PixelsToTiles(Deflated(session.Selection()))));
        return;
    }
    // A press off the map stops here, before the old selection is ended.
    if (column < 0 || row < 0 || column >= kMapSide || row >= kMapSide)
        return;
    // fillSelection reads the selection only when it is called, so the clicked tile has to be
    // selected first or the old area would be filled.
    if (session.TileSelected()) {
        session.Settle(MapSession::End::kDelete);
        session.SelectTile(column, row);
        fillSelection();
        return;
    }
    TileEdit edit;
    session.Editor().PaintTile(column, row, layer, value, &edit);
    session.Applied(edit);
    host.Refresh();
}

void QuickEditTool::Release(ToolHost& host, const ToolMouse& mouse)
{
    if (mouse.button == ToolMouse::kLeft)
        return;
    UndoHistory& history = host.Session().History();
    // The paint stays on the map when its step can not be stored; only the way back is lost.
    if (history.HasPending() && !history.PushPending()) {
        history.DropPending();
        host.Warn("Out of memory!\nThis operation can not be undone");
    }
}

} // namespace editor::tools
