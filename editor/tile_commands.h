#pragma once
// The Special menu's map-wide tile commands on the active map: each asks what it must, changes
// the map through its session and has the view show the outcome.
namespace editor::model {
class MapSession;
class TileClipboard;
} // namespace editor::model

namespace editor {

class CEditorView;
class MapViewHost;

namespace tile_commands {

// The selected tiles into the clipboard (with `cut` they are cleared), and the clipboard's tiles
// floating over the middle of the visible area, on whole tiles.
void CopyTiles(CEditorView& view, editor::model::MapSession& session, editor::model::TileClipboard& clipboard,
               bool cut);
void PasteTiles(CEditorView& view, editor::model::MapSession& session, const editor::model::TileClipboard& clipboard);
// The selected tiles are lifted into a float, a copy left beneath; the float is put down.
void FloatSelection(CEditorView& view, editor::model::MapSession& session);
void DropFloatingTiles(CEditorView& view);
void UndoRedo(CEditorView& view, editor::model::MapSession& session, bool redo);
// Lists the tiles whose vision flag has no physics beneath and shows the first, or shows the
// next of the list.
void FindMisalignedVision(CEditorView& view, editor::model::MapSession& session, bool next);
// The grid in tiles (size, then first column and row), drawn at once.
void SetGrid(CEditorView& view, int width, int height, int startColumn, int startRow);

// Clears the vision flags of tiles without physics, in the tile selection or, after asking, on
// the whole map, as one undo step.
void ClearMisalignedVision(CEditorView& view, editor::model::MapSession& session);
// Stamps the default flag grids of the objects (in the tile selection, or after asking, of the
// whole map) onto the shown flag layer, as one undo step.
void AutoUpdateFlags(CEditorView& view, editor::model::MapSession& session, const MapViewHost& host);
// Clears floors, flags and objects from the tile selection's corner to the map's end; not
// undoable.
void ClearExcessTiles(CEditorView& view, editor::model::MapSession& session);
void ResetLightColors(editor::model::MapSession& session);
// Every tile of the floor pattern gets the physics flag; true when a tile changed. Not undoable
// and not repainted.
bool SetFloorPhysics(editor::model::MapSession& session, int flag, int floor, bool override);

} // namespace tile_commands

} // namespace editor
