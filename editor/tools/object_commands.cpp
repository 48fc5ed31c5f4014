/*
 * Carries out menu and palette commands on the selected objects, mostly in one pattern: change the
 * session or its selection, then have the host refresh the view, move the object window or show
 * the dialog. Settle is where a selection ends; ClearSelection, DeleteSelection and DropSelection
 * prepare for it in different ways. Copy and paste turn a failed allocation into a warning.
 */
#include "editor/tools/object_commands.h"

#include <new>
#include <optional>

#include "editor/model/catalogue_shapes.h"
#include "editor/model/clipboards.h"
#include "editor/model/map_data.h"
#include "editor/model/object_defaults.h"
#include "editor/model/object_selection.h"
#include "editor/tools/command_host.h"
#include "editor/tools/map_tools.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor::object_commands {

namespace {

// Runs a change of the selected objects that moves them; their window follows.
template <typename Change>
void Move(CommandHost& host, Change change)
{
    // The map is not refreshed here, only the window moved; a command that needs the refresh adds
    // it, as GridAlignObjects does.
    change(host.Session().Objects());
    host.MoveObjectFloat();
}

void FindNext(CommandHost& host, ObjectFinder::Kind kind)
{
    if (!host.Tools().ObjectToolCurrent())
        return;
    const std::optional<LevelObjectRecord> found = host.Session().FindNext(kind, host.ChosenSprite());
    // The refresh comes before the result is checked, so the view is also redrawn after a search
    // without a match.
    host.Refresh();
    if (!found) {
        host.HideObjectDialog();
        host.Warn("No matching objects found on the map!");
        return;
    }
    CentreOnObject(host, *found);
    host.MoveObjectFloat();
    host.ShowObjectDialog();
}

void SwapLayer(CommandHost& host, bool next)
{
    // False means that no layer was swapped, so the view, the palettes and the dialog stay as they
    // are.
    if (!host.Session().SwapLayer(next))
        return;
    host.Refresh();
    if (host.HidePalettesOnDrag())
        host.ShowPalettes();
    host.ShowObjectDialog();
}

} // namespace

void AlignLeftEdges(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.AlignLeftEdges(); });
}

void AlignRightEdges(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.AlignRightEdges(); });
}

void AlignTopEdges(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.AlignTopEdges(); });
}

void AlignBottomEdges(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.AlignBottomEdges(); });
}

void AlignCenters(CommandHost& host)
{
    // AlignCenters can refuse, and Move ignores results, so it is called directly; after a refusal
    // the window is not moved.
    if (!host.Session().Objects().AlignCenters()) {
        host.Warn("It's pointless to try and center the same object over itself.\nOne will be thrown away "
                  "when you drop them.");
        return;
    }
    host.MoveObjectFloat();
}

void GridAlignObjects(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.GridAlignObjects(); });
    host.Refresh();
}

void SnapSelectionToGrid(CommandHost& host)
{
    Move(host, [](ObjectSelection& objects) { objects.SnapToGrid(); });
}

void FindNextObject(CommandHost& host)
{
    FindNext(host, ObjectFinder::kSameRow);
}

void FindNextOfSprite(CommandHost& host)
{
    FindNext(host, ObjectFinder::kSameSprite);
}

void NextMainObject(CommandHost& host)
{
    host.Session().Objects().NextMain();
    host.RepaintObjectFloat();
}

void PreviousMainObject(CommandHost& host)
{
    host.Session().Objects().PreviousMain();
    host.RepaintObjectFloat();
}

void DropMainObject(CommandHost& host)
{
    if (!host.Session().DropMain())
        return;
    host.Refresh();
    host.ShowObjectDialog();
    if (host.HidePalettesOnDrag())
        host.ShowPalettes();
}

void NextObjectLayer(CommandHost& host)
{
    SwapLayer(host, true);
}

void PreviousObjectLayer(CommandHost& host)
{
    SwapLayer(host, false);
}

void Settle(CommandHost& host, MapSession::End how)
{
    // Discarding also forgets a band or drag of the tile tool; for the other endings that is left
    // to the caller.
    if (how == MapSession::End::kDelete)
        host.Tools().ResetTiles();
    const TileEdit edit = host.Session().Settle(how, host.EditedLayer());
    host.Refresh();
    // Modified but not stored means that the map has changed without an undo step, so the warning
    // follows the refresh.
    if (edit.modified && !edit.stored)
        host.Warn("Out of memory!\nThis operation can not be undone.");
}

void ClearSelection(CommandHost& host, bool place)
{
    // Settle resets the tile tool only for kDelete; resetting here covers kPlace too.
    host.Tools().ResetTiles();
    Settle(host, place ? MapSession::End::kPlace : MapSession::End::kDelete);
}

void DeleteSelection(CommandHost& host)
{
    host.ShowPalettes();
    Settle(host, MapSession::End::kDelete);
}

void DropSelection(CommandHost& host)
{
    // This is tested before Settle, which ends the selection and would leave nothing to test.
    if (!host.Session().Objects().Empty())
        host.ShowPalettes();
    Settle(host, MapSession::End::kDrop);
}

void CentreOnObject(CommandHost& host, const LevelObjectRecord& record)
{
    ObjectShape s;
    host.Session().Shapes().Shape(record.SpriteIndex(), record.AnimationRow(), s);
    // The middle of the drawn frame is found in map pixels and then turned into a tile: X 100,
    // drawnX -10 and drawnWidth 40 give 110, divided by kTileSize.
    host.CentreOnTile((record.X() + s.drawnX + s.drawnWidth / 2) / kTileSize,
                      (record.Y() + s.drawnY + s.drawnHeight / 2) / kTileSize);
}

void DropPaletteSprite(CommandHost& host, int sprite, int row, int x, int y)
{
    MapSession& session = host.Session();
    // When the tool changes and a selection has to end, its objects are put back before the new
    // one is picked up.
    if (host.Tools().SwitchToObjects(session))
        Settle(host, MapSession::End::kPlace);
    ObjectShape shape;
    session.Shapes().Shape(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), shape);
    int mapX = 0, mapY = 0;
    host.ClientToMap(x, y, mapX, mapY);
    const Rect place = PlaceAtCursor(mapX, mapY, shape.width, shape.height, host.SnapToGrid());
    LevelObjectRecord record;
    record.SetDrawLayer(ObjectDefaults::kDefaultLayer);
    // The default entry replaces the whole record, so the sprite, row and position must be set
    // after it; without an entry only the default layer is preset.
    if (ObjectDefaults* defaults = host.Defaults())
        if (ObjectDefaultEntry* entry = defaults->Find(static_cast<uint32_t>(sprite), static_cast<uint32_t>(row), true))
            record = entry->record;
    record.SetSpriteIndex(static_cast<uint32_t>(sprite));
    record.SetAnimationRow(static_cast<uint32_t>(row));
    record.SetX(static_cast<int16_t>(place.left));
    record.SetY(static_cast<int16_t>(place.top));
    host.HidePalettesForDrag();
    // The palettes are already hidden for the drag, so a failed pick-up has to show them again.
    if (!session.PickUpNew(record)) {
        host.ShowPalettes();
        host.Warn("Out of memory!\nCan't drop this object.");
        return;
    }
    host.Refresh();
    // The drag has two halves: the selection takes the map point it starts from, and the tool
    // captures the mouse for the moves that follow.
    session.Objects().StartDrag(mapX, mapY);
    host.Tools().DragObjects(host);
}

void CopyObjects(CommandHost& host, ObjectClipboard& clipboard, bool cut)
{
    MapSession& session = host.Session();
    if (session.Objects().Empty())
        return;
    try {
        clipboard.Copy(session.Objects().Nodes());
    } catch (const std::bad_alloc&) {
        // The copy may have stopped partway, so the clipboard is emptied; returning here also
        // keeps a cut from deleting objects that were not copied.
        clipboard.Clear();
        host.Warn("Out of memory!\nCan't pick up the object(s).");
        return;
    }
    if (cut)
        ClearSelection(host, false);
}

void PasteObjects(CommandHost& host, const ObjectClipboard& clipboard)
{
    if (clipboard.IsEmpty())
        return;
    const TileRect shown = host.VisibleTiles();
    int dx = 0, dy = 0;
    // The visible size is passed in pixels but the first column and row in tiles: columns 10 to 30
    // give a width of 20 * kTileSize and a left of 10.
    clipboard.CentreOffset(kTileSize * (shown.right - shown.left), kTileSize * (shown.bottom - shown.top), shown.left,
                           shown.top, dx, dy);
    bool pasted = false;
    try {
        // If an allocation throws, pasted stays false, so both kinds of failure reach the same
        // warning below.
        pasted = host.Session().PasteObjects(clipboard.PasteAt(dx, dy));
    } catch (const std::bad_alloc&) {
    }
    host.Refresh();
    if (!pasted)
        host.Warn("Out of memory!\nCan't paste the object(s).");
    host.ShowObjectDialog();
}

} // namespace editor::object_commands
