#pragma once
// The Special menu's map-wide tile commands and the Edit menu's tile clipboard, float and undo on
// a map view: each asks what it must, changes the map through the host's session and has the
// host show the outcome.
namespace editor::model {
class MapSession;
class TileClipboard;
struct TileEdit;
} // namespace editor::model

namespace editor::tools {
class CommandHost;
}

namespace editor::tile_commands {

using editor::tools::CommandHost;

// The selected tiles into the clipboard (with `cut` they are cleared), and the clipboard's tiles
// floating over the middle of the visible area, on whole tiles.
void CopyTiles(CommandHost& host, editor::model::TileClipboard& clipboard, bool cut);
void PasteTiles(CommandHost& host, const editor::model::TileClipboard& clipboard);
// The selected tiles are lifted into a float, a copy left beneath; the float is put down.
void FloatSelection(CommandHost& host);
void DropFloatingTiles(CommandHost& host);
void UndoRedo(CommandHost& host, bool redo);
// Lists the tiles whose vision flag has no physics beneath and shows the first, or shows the
// next of the list.
void FindMisalignedVision(CommandHost& host, bool next);
// The grid in tiles (size, then first column and row), drawn at once.
void SetGrid(CommandHost& host, int width, int height, int startColumn, int startRow);
// Shows what a command changed on the map, with a warning when its undo step is lost.
void Applied(CommandHost& host, const editor::model::TileEdit& edit);

// Clears the vision flags of tiles without physics, in the tile selection or, after asking, on
// the whole map, as one undo step.
void ClearMisalignedVision(CommandHost& host);
// Stamps the default flag grids of the objects (in the tile selection, or after asking, of the
// whole map) onto the edited flag layer, as one undo step.
void AutoUpdateFlags(CommandHost& host);
// Clears floors, flags and objects from the tile selection's corner to the map's end; not
// undoable.
void ClearExcessTiles(CommandHost& host);
void ResetLightColors(editor::model::MapSession& session);
// Every tile of the floor pattern gets the physics flag; true when a tile changed. Not undoable
// and not repainted.
bool SetFloorPhysics(editor::model::MapSession& session, int flag, int floor, bool override);

} // namespace editor::tile_commands
