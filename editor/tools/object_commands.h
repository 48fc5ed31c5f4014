#pragma once
// The object commands on a map view's selection: the Layout menu's alignments, the search, the
// object layers, the main object, copy and paste, and a sprite dropped in from the palette. Each
// changes the map through the host's session and has the host show the outcome.
#include "editor/model/map_session.h"

namespace editor::model {
class ObjectClipboard;
}
namespace levels {
class LevelObjectRecord;
}

namespace editor::tools {
class CommandHost;
}

namespace editor::object_commands {

using editor::tools::CommandHost;

// The alignments move only the selected objects; their window follows.
void AlignLeftEdges(CommandHost& host);
void AlignRightEdges(CommandHost& host);
void AlignTopEdges(CommandHost& host);
void AlignBottomEdges(CommandHost& host);
void AlignCenters(CommandHost& host);
void GridAlignObjects(CommandHost& host);
void SnapSelectionToGrid(CommandHost& host);
// The next object of the palette's row, or of its sprite, becomes the selection, centred.
void FindNextObject(CommandHost& host);
void FindNextOfSprite(CommandHost& host);
void NextMainObject(CommandHost& host);
void PreviousMainObject(CommandHost& host);
void DropMainObject(CommandHost& host);
void NextObjectLayer(CommandHost& host);
void PreviousObjectLayer(CommandHost& host);
// Ends the selection the way `how` says and shows the outcome: every command, click and tool
// change that ends a selection comes here.
void Settle(CommandHost& host, editor::model::MapSession::End how);
// Ends the selection: floating tiles are discarded, a tile selection forgotten, selected objects
// put back (`place`) or deleted.
void ClearSelection(CommandHost& host, bool place);
// Special/Delete Selection: selected objects are deleted, floating tiles discarded, a tile
// selection forgotten. Special/Drop Selection: objects are put back, floating tiles dropped.
void DeleteSelection(CommandHost& host);
void DropSelection(CommandHost& host);
// Scrolls so that the object's drawn frame is in the middle of the view.
void CentreOnObject(CommandHost& host, const levels::LevelObjectRecord& record);
// A sprite dragged in from the palette: a new object of that row under the client point,
// selected and dragged on.
void DropPaletteSprite(CommandHost& host, int sprite, int row, int x, int y);
// The selected objects into the object clipboard (with `cut` they are deleted), and copies of
// the clipboard's objects as the new selection centred on the visible area.
void CopyObjects(CommandHost& host, editor::model::ObjectClipboard& clipboard, bool cut);
void PasteObjects(CommandHost& host, const editor::model::ObjectClipboard& clipboard);

} // namespace editor::object_commands
