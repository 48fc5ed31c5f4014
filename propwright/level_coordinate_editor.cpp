/*
 * Carries a page's coordinate request to the editor and brings the answer back.
 * EditLevelCoordinates loads the scene, picks a sprite and a window size, packs them into a
 * CoordinateRequest and copies the result into the caller's CoordinateEdit. The request points at
 * the local scene and size, so both must outlive the EditCoordinates call.
 * InstallLevelCoordinateEditor has to run before a page can find this editor.
 */
#include "propwright/level_coordinate_editor.h"

#include "editorui/slot_page_host.h"
#include "levels/level_scene.h"
#include "platform/ui/services/file_path.h"
#include "propwright/coord/edit_coordinates.h"
#include "propwright/coordinate_editing.h"
#include "propwright/lio_page_host.h"
#include "propwright/main_frame.h"
#include "propwright/placement/marker_sprites.h"

using namespace library;
using namespace levels;
using namespace editorui;
using namespace propwright::placement;
using namespace propwright::coord;

namespace propwright {

bool EditLevelCoordinates(CoordinateEdit& edit)
{
    SlotPageHost* pageHost = edit.host ? edit.host->PageSlotHost() : nullptr;
    const std::string blobDirectory = pageHost ? pageHost->BlobDirectory() : std::string();
    LevelScene scene(platform::ToFilePath(edit.levelPath), std::filesystem::path(blobDirectory));
    if (!scene.Loaded()) {
        return false;
    }
    // Without a slot host each lookup answers null, so the object itself then falls back to the
    // marker below.
    const auto lookup = [pageHost, blobDirectory](const GraphicRef& graphic) -> Sprite* {
        return pageHost ? pageHost->GetSprite(blobDirectory, graphic.blobName, graphic.graphicName) : nullptr;
    };
    MarkerSprites markers;
    Sprite* sprite = edit.marker ? nullptr : lookup(edit.graphic);
    if (!sprite) {
        sprite = markers.Get(kMarkerFallback);
    }
    // Only a CMainFrame remembers the window size; with another host, or none, the editor starts
    // at 200 by 200 and the size is dropped afterwards.
    auto* frame = dynamic_cast<CMainFrame*>(pageHost);
    QSize size = frame ? QSize(frame->CoordDlgWidth(), frame->CoordDlgHeight()) : QSize(200, 200);

    CoordinateRequest request;
    request.scene = &scene;
    request.set = edit.set;
    request.sprite = sprite;
    request.graphic = edit.graphic;
    request.objectId = edit.id;
    request.x = edit.x;
    request.y = edit.y;
    request.width = edit.width;
    request.height = edit.height;
    request.lookup = lookup;
    request.windowSize = &size;
    const CoordinateResult result = EditCoordinates(request, edit.owner);
    if (frame) {
        frame->SetCoordDlgSize(size.width(), size.height());
    }
    edit.x = result.x;
    edit.y = result.y;
    edit.width = result.width;
    edit.height = result.height;
    return true;
}

void InstallLevelCoordinateEditor()
{
    InstallCoordinateEditor(EditLevelCoordinates);
}

} // namespace propwright
