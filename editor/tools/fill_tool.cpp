/*
 * Handles a left click in two steps: ProbeFill tells whether and how far a fill would reach, then
 * Fill carries it out with the same arguments. The session takes in the edit before the view is
 * refreshed.
 */
#include "editor/tools/fill_tool.h"

#include "editor/model/map_session.h"
#include "editor/tools/tool_host.h"

using namespace editor::model;

namespace editor::tools {

void FillTool::Press(ToolHost& host, const ToolMouse& mouse)
{
    if (mouse.button != ToolMouse::kLeft)
        return;
    int column = 0, row = 0;
    host.TileAt(mouse.x, mouse.y, column, row);
    if (column < 0 || row < 0 || column >= kMapSide || row >= kMapSide)
        return;
    MapSession& session = host.Session();
    const TileLayer layer = host.EditedLayer();
    const uint16_t value = session.CurrentValue(layer);
    const int probe = session.Editor().ProbeFill(column, row, layer, value, kWholeMap);
    // Zero means nothing to fill, so neither the question nor an edit follows.
    if (probe == 0)
        return;
    if (probe > TileEditor::kFillQuestion &&
        !host.Ask("This fill operation will fill over 200 tiles are you sure you want to do this?",
                  ToolHost::Icon::kNone))
        return;
    host.Wait(true);
    const TileEdit edit = session.Editor().Fill(column, row, layer, value, kWholeMap);
    host.Wait(false);
    session.Applied(edit);
    host.Refresh();
    // The fill stands at this point; only its undo step could not be kept.
    if (edit.modified && !edit.stored)
        host.Warn("Out of memory!\nThis operation can not be undone");
}

} // namespace editor::tools
