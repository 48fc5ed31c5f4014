#pragma once
// The object commands on a map view's selection: the Layout menu's alignments, the search, the
// object layers, the main object, copy and paste, and a sprite dropped in from the palette. Each
// changes the map through the view's session and has the view show the outcome.
#include <QPoint>

namespace editor::model {
class ObjectClipboard;
}
namespace levels {
class LevelObjectRecord;
}

namespace editor {

class CEditorView;

namespace object_commands {

// The alignments move only the selected objects; their window follows.
void AlignLeftEdges(CEditorView& view);
void AlignRightEdges(CEditorView& view);
void AlignTopEdges(CEditorView& view);
void AlignBottomEdges(CEditorView& view);
void AlignCenters(CEditorView& view);
void GridAlignObjects(CEditorView& view);
void SnapSelectionToGrid(CEditorView& view);
// The next object of the palette's row, or of its sprite, becomes the selection, centred.
void FindNextObject(CEditorView& view);
void FindNextOfSprite(CEditorView& view);
void NextMainObject(CEditorView& view);
void PreviousMainObject(CEditorView& view);
void DropMainObject(CEditorView& view);
void NextObjectLayer(CEditorView& view);
void PreviousObjectLayer(CEditorView& view);
// Special/Delete Selection: selected objects are deleted, floating tiles discarded, a tile
// selection forgotten. Special/Drop Selection: objects are put back, floating tiles dropped.
void DeleteSelection(CEditorView& view);
void DropSelection(CEditorView& view);
// Scrolls so that the object's drawn frame is in the middle of the view.
void CentreOnObject(CEditorView& view, const levels::LevelObjectRecord& record);
// A sprite dragged in from the palette: a new object of that row under the screen point,
// selected and dragged on.
void DropPaletteSprite(CEditorView& view, int sprite, int row, QPoint global);
// The selected objects into the object clipboard (with `cut` they are deleted), and copies of
// the clipboard's objects as the new selection centred on the visible area.
void CopyObjects(CEditorView& view, editor::model::ObjectClipboard& clipboard, bool cut);
void PasteObjects(CEditorView& view, const editor::model::ObjectClipboard& clipboard);

} // namespace object_commands

} // namespace editor
