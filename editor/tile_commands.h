#pragma once
// The Special menu's map-wide tile commands on the active map: each asks what it must, changes
// the map through its session and has the view show the outcome.
namespace editor::model {
class MapSession;
}

namespace editor {

class CEditorView;
class MapViewHost;

namespace tile_commands {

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
