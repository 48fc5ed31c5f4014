/*
 * Loads the editor's settings from the application's profile and stores them back under the same
 * keys. Read() replaces each field, passing a default for a key that is absent, limits sizes and
 * colours, and makes the three layer flags exclude one another. It takes the tool id as stored,
 * which is why CheckTool() has to follow as a separate step. StartingTool() then derives the
 * palette category from the flags and the tool.
 */
#include "editor/editor_settings.h"

#include <algorithm>

#include "editor/editor_ids.h"
#include "platform/ui/app/application.h"

namespace editor {

namespace {

const QString kSection = QStringLiteral("Settings");
// The order is that of the rectangle arrays: left, top, right, bottom. Read() and Write() pair key
// and element by index, so a key moved here would swap edges without any error.
const char* const kViewerKeys[4] = {"CFSViewerLeft", "CFSViewerTop", "CFSViewerRight", "CFSViewerBottom"};
const char* const kRadarKeys[4] = {"RadarWndLeft", "RadarWndTop", "RadarWndRight", "RadarWndBottom"};
const char* const kBackKeys[3] = {"FlagsRedBackColor", "FlagsGrnBackColor", "FlagsBluBackColor"};
const char* const kGridKeys[3] = {"FlagsRedGridColor", "FlagsGrnGridColor", "FlagsBluGridColor"};

int ReadInt(const platform::Application& app, const char* key, int value)
{
    return app.GetProfileInt(kSection, QString::fromLatin1(key), value);
}

// Flags are kept as integers. The default goes in as 1 or 0, and any stored value other than 0
// reads as true, so a stored 5 is true and Write() saves it as 1.
bool ReadFlag(const platform::Application& app, const char* key, bool value)
{
    return ReadInt(app, key, value ? 1 : 0) != 0;
}

// A stored 10 becomes 40 and a stored 500 becomes 128, so a damaged profile cannot bring in a
// dimension of zero.
int Dimension(int value)
{
    return std::clamp(value, 40, 128);
}

} // namespace

void EditorSettings::Read(const platform::Application& app)
{
    hidePalettesOnDrag = ReadFlag(app, "HidePalettesOnDrag", true);
    showObjectSettingsDialog = ReadFlag(app, "ShowObjectSettingsDialog", true);
    pasteBlackTiles = ReadFlag(app, "PasteBlackTiles", false);
    tilePhysicsDisplay = ReadFlag(app, "TilePhysicsDisplay", false);
    tileVisionDisplay = ReadFlag(app, "TileVisionDisplay", false);
    tileFloorDisplay = ReadFlag(app, "TileFloorDisplay", false);
    objectFrameDisplay = ReadFlag(app, "ObjectFrameDisplay", false);
    snapToGrid = ReadFlag(app, "SnapToGrid", true);
    drawLightGrid = ReadFlag(app, "DrawLightGrid", false);
    currentTool = ReadInt(app, "CurrentTool", ids::kToolFloor);
    floorDimensions = Dimension(ReadInt(app, "FloorDimensions", 40));
    objectDimensions = Dimension(ReadInt(app, "ObjectDimensions", 40));
    physicsDimensions = Dimension(ReadInt(app, "PhysicsDimensions", 40));
    visionDimensions = Dimension(ReadInt(app, "VisionDimensions", 40));
    for (int i = 0; i < 4; ++i)
        viewerRect[i] = ReadInt(app, kViewerKeys[i], 0);
    for (int i = 0; i < 4; ++i)
        radarRect[i] = ReadInt(app, kRadarKeys[i], 0);
    // Limits the radar window to 2048 in width and height, measured from its own left and top:
    // with left 100 and right 3000, right becomes 2148. This has to follow the loop, since it
    // needs the edges already read.
    radarRect[2] = std::min(radarRect[2], radarRect[0] + 2048);
    radarRect[3] = std::min(radarRect[3], radarRect[1] + 2048);
    for (int i = 0; i < 3; ++i)
        flagsBackColor[i] = std::clamp(ReadInt(app, kBackKeys[i], 128), 0, 255);
    for (int i = 0; i < 3; ++i)
        flagsGridColor[i] = std::clamp(ReadInt(app, kGridKeys[i], 200), 0, 255);
    flagsDrawGrid = ReadFlag(app, "FlagsDrawGrid", true);
    flagsLinkSliders = ReadFlag(app, "FlagsLinkSliders", true);
    autoSavePathName = app.GetProfileString(kSection, QStringLiteral("AutoSavePathName"), QString());
    autoSaveTime = ReadInt(app, "AutoSaveTime", 300);
    gridDisplay = ReadFlag(app, "GridDisplay", false);
    gridStartXTile = ReadInt(app, "GridStartXTile", 0);
    gridStartYTile = ReadInt(app, "GridStartYTile", 0);
    gridWidth = ReadInt(app, "GridWidth", 30);
    gridHeight = ReadInt(app, "GridHeight", 21);

    // One layer is edited at a time: physics over floor over vision.
    if (tilePhysicsDisplay) {
        tileVisionDisplay = false;
        tileFloorDisplay = false;
    }
    if (tileFloorDisplay)
        tileVisionDisplay = false;
}

void EditorSettings::CheckTool()
{
    if (currentTool < ids::kToolFloor || currentTool > ids::kToolTile)
        currentTool = ids::kToolFloor;
}

int EditorSettings::StartingTool() const
{
    // The flags are tested in a different order than in Read(). After Read() this makes no
    // difference, because it leaves at most one of them set. A layer that is shown wins over
    // currentTool.
    if (tilePhysicsDisplay)
        return ids::kToolPhysics;
    if (tileVisionDisplay)
        return ids::kToolVision;
    if (tileFloorDisplay)
        return ids::kToolFloor;
    // Any other tool (the tile tool without a layer shown, an id of no category) opens on the
    // floors, whose tool is the tile tool.
    for (const int pane : {ids::kToolObject, ids::kToolPhysics, ids::kToolVision})
        if (currentTool == pane)
            return pane;
    return ids::kToolFloor;
}

bool EditorSettings::Write(platform::Application& app) const
{
    // Results are gathered with &=, which does not short-circuit, so after a failed write the
    // remaining keys are still written and the method returns false at the end.
    bool ok = true;
    auto flag = [&](const char* key, bool value) {
        ok &= app.WriteProfileInt(kSection, QString::fromLatin1(key), value ? 1 : 0);
    };
    auto number = [&](const char* key, int value) {
        ok &= app.WriteProfileInt(kSection, QString::fromLatin1(key), value);
    };
    flag("HidePalettesOnDrag", hidePalettesOnDrag);
    flag("ShowObjectSettingsDialog", showObjectSettingsDialog);
    flag("ObjectFrameDisplay", objectFrameDisplay);
    flag("PasteBlackTiles", pasteBlackTiles);
    flag("TilePhysicsDisplay", tilePhysicsDisplay);
    flag("TileVisionDisplay", tileVisionDisplay);
    flag("TileFloorDisplay", tileFloorDisplay);
    flag("DrawLightGrid", drawLightGrid);
    // The fill tool is replaced only in the value written; currentTool itself is left as it is.
    number("CurrentTool", currentTool == ids::kToolFill ? ids::kToolFloor : currentTool);
    flag("SnapToGrid", snapToGrid);
    number("FloorDimensions", floorDimensions);
    number("ObjectDimensions", objectDimensions);
    number("PhysicsDimensions", physicsDimensions);
    number("VisionDimensions", visionDimensions);
    for (int i = 0; i < 4; ++i)
        number(kViewerKeys[i], viewerRect[i]);
    for (int i = 0; i < 4; ++i)
        number(kRadarKeys[i], radarRect[i]);
    for (int i = 0; i < 3; ++i)
        number(kBackKeys[i], flagsBackColor[i]);
    for (int i = 0; i < 3; ++i)
        number(kGridKeys[i], flagsGridColor[i]);
    flag("FlagsDrawGrid", flagsDrawGrid);
    flag("FlagsLinkSliders", flagsLinkSliders);
    number("AutoSaveTime", autoSaveTime);
    ok &= app.WriteProfileString(kSection, QStringLiteral("AutoSavePathName"), autoSavePathName);
    flag("GridDisplay", gridDisplay);
    number("GridStartXTile", gridStartXTile);
    number("GridStartYTile", gridStartYTile);
    number("GridWidth", gridWidth);
    number("GridHeight", gridHeight);
    return ok;
}

} // namespace editor
