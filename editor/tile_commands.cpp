#include "editor/tile_commands.h"

#include "editor/editor_view.h"
#include "editor/map_view_host.h"
#include "editor/model/flag_stamps.h"
#include "editor/model/map_data.h"
#include "editor/model/map_session.h"
#include "editor/model/tile_editor.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/services.h"
#include "platform/ui/wait_cursor.h"

using namespace library;
using namespace levels;
using namespace editor::model;

namespace editor::tile_commands {

namespace {

int Question(QWidget* owner, const char* text, platform::MessageButtons buttons, platform::MessageIcon icon)
{
    return platform::ShowMessage(owner, QString::fromLatin1(text), QStringLiteral("Editor"), buttons, icon);
}

} // namespace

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
    session.Applied(edit);
    view.Applied(edit);
}

void ClearExcessTiles(CEditorView& view, MapSession& session)
{
    if (!session.HasTileSelection())
        return;
    const Rect exact = Deflated(session.Selection());
    session.Editor().ClearExcessTiles(exact.left / kTileSize, exact.top / kTileSize);
    session.MapChanged(true);
    view.Applied({});
}

void ResetLightColors(MapSession& session)
{
    session.Editor().ResetLightColors();
}

bool SetFloorPhysics(MapSession& session, int flag, int floor, bool override)
{
    return session.Editor().SetFloorPhysics(static_cast<uint8_t>(flag), static_cast<uint16_t>(floor), override);
}

} // namespace editor::tile_commands
