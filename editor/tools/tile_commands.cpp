/*
 * Runs the tile commands on the host's session: copy, paste, float and undo, and the checks and
 * flag changes over a selection or the whole map. A command that needs a selection or a yes
 * settles that first, then the session or its editor changes the tiles, and the host refreshes. An
 * edit made on the editor directly has to be reported to the session before that refresh. The last
 * two functions take the session alone, so refreshing is left to their caller.
 */
#include "editor/tools/tile_commands.h"

#include "editor/model/clipboards.h"
#include "editor/model/flag_stamps.h"
#include "editor/model/map_data.h"
#include "editor/model/map_session.h"
#include "editor/model/tile_editor.h"
#include "editor/tools/command_host.h"
#include "editor/tools/map_tools.h"
#include "editor/tools/tile_tool.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor::tile_commands {

namespace {

// The wait cursor for as long as it lives.
class Waiting {
public:
    explicit Waiting(CommandHost& host) : host_(host) { host_.Wait(true); }
    ~Waiting() { host_.Wait(false); }
    // A copy would switch the wait cursor off a second time.
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    CommandHost& host_;
};

} // namespace

void CopyTiles(CommandHost& host, TileClipboard& clipboard, bool cut)
{
    MapSession& session = host.Session();
    if (!session.HasTileSelection())
        return;
    TileEdit edit;
    SharedTiles tiles = session.CopyTiles(cut, &edit);
    clipboard.Set(tiles);
    if (!tiles) {
        host.Warn("Out of memory!\nCopy could not be made.");
        return;
    }
    host.Refresh();
}

void PasteTiles(CommandHost& host, const TileClipboard& clipboard)
{
    if (clipboard.IsEmpty())
        return;
    host.Tools().ResetTiles();
    const TileRect shown = host.VisibleTiles();
    const Rect area = clipboard.Area();
    const int column = shown.left + (shown.right - shown.left) / 2;
    const int row = shown.top + (shown.bottom - shown.top) / 2;
    // Half the area is cut to whole tiles to keep the float on the grid. In a view from column 100
    // to 140 the middle is 120; an area 48 pixels wide gives 48 / 2 / 16 = 1, so it starts at
    // column 119.
    const int left = kTileSize * column - kTileSize * (area.Width() / 2 / kTileSize);
    const int top = kTileSize * row - kTileSize * (area.Height() / 2 / kTileSize);
    // The session holds its selection inflated, which is why the readers here call Deflated first.
    host.Session().PasteTiles(clipboard.Tiles(),
                              ClampRectToMap(Inflated({left, top, left + area.Width(), top + area.Height()})));
    host.Refresh();
}

void FloatSelection(CommandHost& host)
{
    MapSession& session = host.Session();
    if (!session.TileSelected() || session.IsFloating())
        return;
    if (!session.Lift(MapSession::kFloatCopied)) {
        host.Warn("Out of memory!\nTiles can not be moved.");
        return;
    }
    host.Refresh();
}

void DropFloatingTiles(CommandHost& host)
{
    tools::TileTool::DropFloat(host);
}

void UndoRedo(CommandHost& host, bool redo)
{
    // The message names the opposite step: what could not be stored is the way back.
    if (!host.Session().UndoRedo(redo))
        host.Warn(redo ? "Out of memory!\nThis operation can not be undone."
                       : "Out of memory!\nThis operation can not be redone.");
    host.Refresh();
}

void FindMisalignedVision(CommandHost& host, bool next)
{
    MapSession& session = host.Session();
    host.Tools().ResetTiles();
    if (!next) {
        bool tooMany = false;
        const bool found = session.FindMisalignedVision(tooMany);
        host.Refresh();
        // Not an end: the first of the tiles that were kept track of is still shown below.
        if (tooMany)
            host.Inform("There were more misaligned tiles than this program could keep track of.\nYou will have to "
                        "run this process again after you correct all the current tiles.");
        if (!found) {
            host.Inform("There are no misaligned vision tiles on this map.");
            return;
        }
    } else if (!session.NextMisalignedVision()) {
        // No further tile: ends without a message and leaves the view where it is.
        return;
    }
    const auto [column, row] = session.CurrentMisaligned();
    host.CentreOnTile(column, row);
    host.Refresh();
}

void SetGrid(CommandHost& host, int width, int height, int startColumn, int startRow)
{
    host.Session().Map().SetGridOptions(width, height, startColumn, startRow);
    host.RepaintAll();
}

void Applied(CommandHost& host, const TileEdit& edit)
{
    host.Refresh();
    // The map changed but no undo step was kept; an edit that changed nothing gives no warning.
    if (edit.modified && !edit.stored)
        host.Warn("Out of memory!\nThis operation can not be undone");
}

void ClearMisalignedVision(CommandHost& host)
{
    MapSession& session = host.Session();
    // Lives across the question, and its destructor ends the wait on a refusal too.
    Waiting wait(host);
    TileRect area = kWholeMap;
    if (session.HasTileSelection()) {
        if (!host.Ask("This operation will clear all vision flags on tiles that have no physics set within the "
                      "selected area.\n\nAre you sure you want to do this?",
                      CommandHost::Icon::kQuestion))
            return;
        area = PixelsToTiles(Deflated(session.Selection()));
    } else if (!host.Ask("This operation will clear all vision flags on tiles that have no physics set on the entire "
                         "map.\n\nAre you sure you want to do this?",
                         CommandHost::Icon::kQuestion)) {
        return;
    }
    Applied(host, session.ClearMisalignedVision(area));
}

void AutoUpdateFlags(CommandHost& host)
{
    MapSession& session = host.Session();
    SpriteCatalogue* catalogue = session.Map().Catalogue();
    // Only the physics and the vision layers have flags to stamp.
    const TileLayer layer = host.EditedLayer();
    // Both pointers are dereferenced further down, so they are checked before anything is asked.
    if (!host.Defaults() || !catalogue || layer == TileLayer::kFloor)
        return;
    // In map pixels; stands for the whole map unless a selection replaces it, and then no question
    // is asked.
    LevelRect area{0, 0, 32768, 32768};
    if (session.HasTileSelection()) {
        const Rect inner = Deflated(session.Selection());
        area = {inner.left, inner.top, inner.right, inner.bottom};
    } else if (!host.Ask(layer == TileLayer::kPhysics
                             ? "This operation will set the physics flags for every object on your map!\nDo you "
                               "want to continue?"
                             : "This operation will set the vision flags for every object on your map!\nDo you want "
                               "to continue?",
                         CommandHost::Icon::kExclamation)) {
        return;
    }
    // Objects picked up into the object selection are lifted off the map, so they are not among
    // those searched here.
    const std::vector<FlagStamp> stamps = FindFlagStamps(session.Map().Objects(), area, *host.Defaults(), *catalogue);
    const TileEdit edit = session.Editor().StampFlags(stamps, layer);
    // The session has to know of the edit before Applied refreshes, as a host's Refresh may take
    // the changes from it.
    session.Applied(edit);
    Applied(host, edit);
}

void ClearExcessTiles(CommandHost& host)
{
    MapSession& session = host.Session();
    if (!session.HasTileSelection())
        return;
    const Rect exact = Deflated(session.Selection());
    session.Editor().ClearExcessTiles(exact.left / kTileSize, exact.top / kTileSize);
    // No TileEdit is taken from the editor here, so the change is marked by hand and an empty edit
    // serves for the refresh.
    session.MapChanged(true);
    Applied(host, {});
}

void ResetLightColors(MapSession& session)
{
    session.Editor().ResetLightColors();
}

bool SetFloorPhysics(MapSession& session, int flag, int floor, bool override)
{
    // The casts keep the low 8 and 16 bits, so a flag of 256 would arrive as 0.
    return session.Editor().SetFloorPhysics(static_cast<uint8_t>(flag), static_cast<uint16_t>(floor), override);
}

} // namespace editor::tile_commands
