/*
 * Carries out the tile commands of the map view. A command first checks that it has something to
 * work on and, for some large changes, asks the user. The session or its tile editor then makes
 * the change, and the view is refreshed or handed the resulting edit. The functions keep no state
 * of their own: selection, floating tiles and edits belong to the session, and copied tiles to the
 * clipboard object. Where the session can report a lack of memory, the user is warned through the
 * view's host.
 */
#include "editor/tile_commands.h"

#include "editor/editor_view.h"
#include "editor/map_view_host.h"
#include "editor/model/clipboards.h"
#include "editor/model/flag_stamps.h"
#include "editor/model/map_data.h"
#include "editor/model/map_session.h"
#include "editor/model/tile_editor.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/services.h"
#include "platform/ui/wait_cursor.h"
#include "editor/tools/tile_tool.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor::tile_commands {

namespace {

// Returns the id of the pressed button, which callers compare with kIdYes, so closing the box in
// another way counts as a refusal. The text is read as Latin-1.
int Question(QWidget* owner, const char* text, platform::MessageButtons buttons, platform::MessageIcon icon)
{
    return platform::ShowMessage(owner, QString::fromLatin1(text), QStringLiteral("Editor"), buttons, icon);
}

void Inform(QWidget* owner, const char* text)
{
    Question(owner, text, platform::MessageButtons::kOk, platform::MessageIcon::kInformation);
}

} // namespace

void CopyTiles(CEditorView& view, MapSession& session, TileClipboard& clipboard, bool cut)
{
    if (!session.HasTileSelection())
        return;
    TileEdit edit;
    SharedTiles tiles = session.CopyTiles(cut, &edit);
    // Set before the result is checked, so after a failed copy the clipboard is handed the empty
    // result and not left with its earlier tiles.
    clipboard.Set(tiles);
    if (!tiles) {
        view.Host().Warn("Out of memory!\nCopy could not be made.");
        return;
    }
    view.Host().Refresh();
}

void PasteTiles(CEditorView& view, MapSession& session, const TileClipboard& clipboard)
{
    if (clipboard.IsEmpty())
        return;
    // The tile tools are reset before anything is placed, so that the paste does not meet a
    // half-finished operation.
    view.Tools().ResetTiles();
    const ViewGeometry& g = view.Geometry();
    const Rect area = clipboard.Area();
    // The column in the middle of the visible ones: for columns 10 to 30 it is 20.
    const int column = g.columns.first + (g.columns.end - g.columns.first) / 2;
    const int row = g.rows.first + (g.rows.end - g.rows.first) / 2;
    // Half the width is rounded down to whole tiles, which keeps the corner on a tile border. An
    // area five tiles wide pasted at column 20 moves back by two and starts at column 18.
    const int left = kTileSize * column - kTileSize * (area.Width() / 2 / kTileSize);
    const int top = kTileSize * row - kTileSize * (area.Height() / 2 / kTileSize);
    // The selection is kept slightly larger than the tiles, hence Inflated; clamping comes last,
    // so that the enlarged rectangle stays within the map.
    session.PasteTiles(clipboard.Tiles(),
                       ClampRectToMap(Inflated({left, top, left + area.Width(), top + area.Height()})));
    view.Host().Refresh();
}

void FloatSelection(CEditorView& view, MapSession& session)
{
    // Tiles that already float must not be lifted a second time.
    if (!session.TileSelected() || session.IsFloating())
        return;
    if (!session.Lift(MapSession::kFloatCopied)) {
        view.Host().Warn("Out of memory!\nTiles can not be moved.");
        return;
    }
    view.Host().Refresh();
}

void DropFloatingTiles(CEditorView& view)
{
    if (view.CurrentSession())
        tools::TileTool::DropFloat(view.Host());
}

void UndoRedo(CEditorView& view, MapSession& session, bool redo)
{
    if (!session.UndoRedo(redo))
        view.Host().Warn(redo ? "Out of memory!\nThis operation can not be undone."
                              : "Out of memory!\nThis operation can not be redone.");
    // Runs after a failure too, so the view shows whatever state the session is in.
    view.Host().Refresh();
}

// With `next` false a new search is made and its first hit shown; with `next` true the view goes
// on to the following hit of the earlier search, and nothing happens when there is none.
void FindMisalignedVision(CEditorView& view, MapSession& session, bool next)
{
    view.Tools().ResetTiles();
    if (!next) {
        bool tooMany = false;
        const bool found = session.FindMisalignedVision(tooMany);
        // Refreshed before the messages, so that the map behind them already shows the result of
        // the search.
        view.Host().Refresh();
        // Not an error: the hits that were recorded can still be stepped through, so the function
        // carries on.
        if (tooMany)
            Inform(&view,
                   "There were more misaligned tiles than this program could keep track of.\nYou will have to "
                   "run this process again after you correct all the current tiles.");
        if (!found) {
            Inform(&view, "There are no misaligned vision tiles on this map.");
            return;
        }
    } else if (!session.NextMisalignedVision()) {
        return;
    }
    const auto [column, row] = session.CurrentMisaligned();
    view.CentreOnTile(column, row);
    view.Host().Refresh();
}

void SetGrid(CEditorView& view, int width, int height, int startColumn, int startRow)
{
    if (MapSession* session = view.CurrentSession()) {
        session->Map().SetGridOptions(width, height, startColumn, startRow);
        view.RepaintAll();
    }
}

void ClearMisalignedVision(CEditorView& view, MapSession& session)
{
    platform::WaitCursor wait;
    TileRect area = kWholeMap;
    if (session.HasTileSelection()) {
        if (Question(&view,
                     "This operation will clear all vision flags on tiles that have no physics set within the selected "
                     "area.\n\nAre you sure you want to do this?",
                     platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion) != platform::kIdYes)
            return;
        // Deflated takes off the margin of the selection first; with it, the conversion to tiles
        // could take in neighbours that are not selected.
        area = PixelsToTiles(Deflated(session.Selection()));
    } else if (Question(&view,
                        "This operation will clear all vision flags on tiles that have no physics set on the entire "
                        "map.\n\nAre you sure you want to do this?",
                        platform::MessageButtons::kYesNo, platform::MessageIcon::kQuestion) != platform::kIdYes) {
        return;
    }
    view.Applied(session.ClearMisalignedVision(area));
}

void AutoUpdateFlags(CEditorView& view, MapSession& session, const MapViewHost& host)
{
    if (!host.Defaults() || !host.Catalogue())
        return;
    // Only the physics and the vision layers have flags to stamp.
    const bool physics = host.Settings().tilePhysicsDisplay;
    if (!physics && !host.Settings().tileVisionDisplay)
        return;
    // Used without a selection: object positions are 16-bit and end at 32767, so this covers every
    // position from 0 up. With a selection the area is narrowed and no question is asked.
    LevelRect area{0, 0, 32768, 32768};
    if (session.HasTileSelection()) {
        const Rect inner = Deflated(session.Selection());
        area = {inner.left, inner.top, inner.right, inner.bottom};
    } else if (Question(&view,
                        physics
                            ? "This operation will set the physics flags for every object on your map!\nDo you want to "
                              "continue?"
                            : "This operation will set the vision flags for every object on your map!\nDo you want to "
                              "continue?",
                        platform::MessageButtons::kYesNo, platform::MessageIcon::kExclamation) != platform::kIdYes) {
        return;
    }
    const std::vector<FlagStamp> stamps =
        FindFlagStamps(session.Map().Objects(), area, *host.Defaults(), *host.Catalogue());
    const TileEdit edit = session.Editor().StampFlags(stamps, physics ? TileLayer::kPhysics : TileLayer::kVision);
    // The editor was called directly, so the session has to be told of the edit as well as the
    // view.
    session.Applied(edit);
    view.Applied(edit);
}

void ClearExcessTiles(CEditorView& view, MapSession& session)
{
    if (!session.HasTileSelection())
        return;
    const Rect exact = Deflated(session.Selection());
    // Only the upper left corner of the selection is passed on, as a tile position and without the
    // margin.
    session.Editor().ClearExcessTiles(exact.left / kTileSize, exact.top / kTileSize);
    // The tile editor returns no edit here, so the map is marked as changed by hand and the view
    // gets an empty edit.
    session.MapChanged(true);
    view.Applied({});
}

void ResetLightColors(MapSession& session)
{
    session.Editor().ResetLightColors();
}

bool SetFloorPhysics(MapSession& session, int flag, int floor, bool override)
{
    // The casts keep the low 8 bits of the flag and the low 16 of the floor, so a flag of 256
    // would arrive as 0. Callers must pass values within those ranges.
    return session.Editor().SetFloorPhysics(static_cast<uint8_t>(flag), static_cast<uint16_t>(floor), override);
}

} // namespace editor::tile_commands
