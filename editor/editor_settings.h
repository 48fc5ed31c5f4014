#pragma once
// The level editor's settings, kept in the profile section "Settings": read when the main frame
// is made (brought into range there) and written back when it goes.
#include <QString>

namespace platform {
class Application;
}

namespace editor {

struct EditorSettings {
    bool hidePalettesOnDrag = true;
    bool showObjectSettingsDialog = true;
    bool pasteBlackTiles = false;
    bool tilePhysicsDisplay = false;
    bool tileVisionDisplay = false;
    bool tileFloorDisplay = false;
    bool objectFrameDisplay = false;
    bool snapToGrid = true;
    bool drawLightGrid = false;
    int currentTool = 5000;
    int floorDimensions = 40;
    int objectDimensions = 40;
    int physicsDimensions = 40;
    int visionDimensions = 40;
    // Screen rectangles as left, top, right, bottom; all zero: not placed yet.
    int viewerRect[4] = {0, 0, 0, 0};
    int radarRect[4] = {0, 0, 0, 0};
    int flagsBackColor[3] = {128, 128, 128};
    int flagsGridColor[3] = {200, 200, 200};
    bool flagsDrawGrid = true;
    bool flagsLinkSliders = true;
    QString autoSavePathName;
    int autoSaveTime = 300;
    bool gridDisplay = false;
    int gridStartXTile = 0;
    int gridStartYTile = 0;
    int gridWidth = 30;
    int gridHeight = 21;

    // Reads every key and brings the values into range (the tool id is checked separately,
    // once the window exists).
    void Read(const platform::Application& app);
    // A tool id outside 5000 to 6000 becomes 5000.
    void CheckTool();
    // The palette's first category: that of the layer shown, otherwise the current tool's,
    // otherwise the floors.
    int StartingTool() const;
    // Writes every key; the fill tool is stored as the floor category.
    bool Write(platform::Application& app) const;
};

} // namespace editor
