#pragma once
// The level editor's main window: the settings shared by every open map, the toolbars and the
// status bar, the radar window, the sprite catalogue and the object defaults, and the frame's
// commands over the active map view.
#include <QFile>
#include <memory>

#include <optional>

#include "editor/editor_ids.h"
#include "editor/editor_settings.h"
#include "editor/flag_dialog_base.h"
#include "editor/map_view_host.h"
#include "editor/model/object_finder.h"
#include "editor/model/clipboards.h"
#include "editor/tools/map_tools.h"
#include "platform/ui/app/mdi_child_frame.h"
#include "platform/ui/app/mdi_frame.h"

namespace editor::model {
class MapSession;
class ObjectDefaults;
class SpriteCatalogue;
} // namespace editor::model

namespace platform {
class ToolWindow;
}
namespace editor::tools {
class CommandHost;
}

namespace editor {

class CEditorView;
class CFSPaletteWnd;
class ObjectDialog;
class RadarWnd;

class CMainFrame : public platform::MdiFrame, public MapViewHost {
    Q_OBJECT
public:
    // The log the editor starts afresh in the folder it runs in.
    static constexpr const char* kErrorLogName = "Editor Error Log.txt";

    CMainFrame();
    ~CMainFrame() override;

    EditorSettings& Settings() override { return settings_; }
    const EditorSettings& Settings() const override { return settings_; }
    editor::tools::MapTools& Tools() override { return tools_; }
    editor::model::SpriteCatalogue* Catalogue() const override { return catalogue_.get(); }
    editor::model::ObjectDefaults* Defaults() const override { return defaults_.get(); }
    RadarWnd* Radar() const override { return radar_; }
    CFSPaletteWnd* Palette() const override { return palette_; }
    // The Object Characteristics window, made with the frame and kept hidden until a view
    // shows an object in it.
    ObjectDialog* ObjectSettingsDialog() const override { return objectDialog_.get(); }
    std::optional<editor::model::ObjectFinder::Choice> ChosenSprite() const override;
    // On the screen where it stands (maximised): the view's corners, which the floating windows'
    // first places go by, are where they stay.
    bool IsShown() const override { return isVisible() && IsPlaced(); }
    std::optional<QPoint> MapAreaCorner() const override;
    // The clipboards every map shares.
    editor::model::TileClipboard& Tiles() { return tileClipboard_; }
    editor::model::ObjectClipboard& Objects() { return objectClipboard_; }
    CEditorView* ActiveMapView() const;
    // The active map view as the commands' host; null without a map.
    editor::tools::CommandHost* ActiveMap() const;
    // The editing session of the active map's document; null without a map.
    editor::model::MapSession* ActiveSession() const override;
    // A floor pattern or flag picked in the palette (`fromPalette`) goes to the active view;
    // one picked on the map is shown selected in the palette.
    void SetCurrentFloor(int floor, bool fromPalette) override;
    void SetCurrentPhysics(int flag, bool fromPalette) override;
    void SetCurrentVision(int flag, bool fromPalette) override;
    void ActiveMapModified() override;
    void DropSprite(int sprite, int row, QPoint global) override;
    int OpenViewCount() const { return paletteCount_; }

    // A palette category button: the floor, physics and vision categories switch to the tile
    // tool with their layer shown; the object tool stays itself.
    void SelectTool(int tool) override;
    // Each map view counts itself in (true) when shown and out (false) when it goes; the radar
    // window is shown with the first and hidden with the last.
    void ShowFloatingPalettes(bool show) override;

    // The "defaults" folder of the working folder.
    void LoadObjectDefaults();
    // Writes the changed defaults; a failure is reported once.
    bool SaveObjectDefaults();

    void OnCompileMap();
    // The heights of the active map, for the flag dialogs.
    FlagMapAccess MapAccess();
    // "Set objects default flags" for an object sprite and row, over `parent`.
    void EditObjectDefaults(int sprite, int row, QWidget* parent) override;
    // Special/Set Terrain Physics...: the physics of the active view's current floor pattern.
    void SetTerrainPhysics() override;

protected:
    bool OnCreate(const platform::CreateContext* context) override;
    void PostNcDestroy() override;

private:
    // Shows the radar and the palette without taking the activation.
    void ShowFloatingWindows();
    void AddCommands();
    platform::ToolWindow* PaletteWindow() const;
    platform::ToolWindow* RadarWindow() const;
    // The Layout menu and the object commands of the Special menu.
    void AddObjectCommands();
    void MakeObjectDialog();
    void MakePalette();
    void SetCurrentValue(int value, bool fromPalette, void (CFSPaletteWnd::*select)(int),
                         void (editor::model::MapSession::*store)(uint16_t));
    // Closes the error log, saves the defaults and writes the settings, once.
    void CleanUp();
    void Toggle(bool& setting, bool repaint);
    void AddEditCommands();
    // Grid options, preferences, erasing the map and the physics dialogs.
    void AddDialogCommands();
    void OnGridOptions();
    void OnOptions();
    void CopyOrCut(bool cut);
    // Makes another tool current; the active map's selection ends when the old tool held it.
    void SwitchTool(int tool);
    void ToggleFillTool();
    // Turns on the display switch of a palette category's layer and off the others'.
    void ShowLayer(int tool);

    EditorSettings settings_;
    editor::tools::MapTools tools_;
    QFile errorLog_;
    std::unique_ptr<editor::model::SpriteCatalogue> catalogue_;
    std::unique_ptr<editor::model::ObjectDefaults> defaults_;
    RadarWnd* radar_ = nullptr;
    CFSPaletteWnd* palette_ = nullptr;
    std::unique_ptr<ObjectDialog> objectDialog_;
    editor::model::TileClipboard tileClipboard_;
    editor::model::ObjectClipboard objectClipboard_;
    // The tool the fill tool's toggle goes back to, shared by every map.
    int fillReturnTool_ = ids::kToolFloor;
    int paletteCount_ = 0;
    bool noObjectSprites_ = false;
    bool cleanedUp_ = false;
};

} // namespace editor
