#include "editor/editor_resources.h"

#include <QtGlobal>

#include "editor/editor_ids.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitEditorQrc()
{
    Q_INIT_RESOURCE(editor);
}

namespace editor {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr auto kHelp = HelpMenu("&About Editor...");

constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Editor"},
    {ids::kNoMapResource, "Editor"},
    {ids::kMapResource, "\nMap\nEditor\nEditor Files(*.map)\n.map\nEditor.Document\nEditor Document"},
    {ids::kPaneVisibleRange, "   999, 999 --> 1024, 1024 "},
    {ids::kPaneCursorTile, "   1024, 1024 "},
    {ids::kPaneSelection, "   999, 999 --> 1024, 1024 "},
    {ids::kPaneTerrain, "Terrain Type = 99999999"},
    {ids::kToolsBar, "Show or Hide the Tools toolbar\nToggle Tools ToolBar"},
    {ids::kFillSelection, "Fill selection with current tile.\nFill"},
    {ids::kSnapToGrid, "Toggles grid snapping for object placement.\nToggle SnapTo Grid"},
    {ids::kEraseMap, "Erases all tiles from the map.\nErase Map"},
    {ids::kCompileMap, "Compiles map files.\nCompile Level"},
    {ids::kHidePalettesOnDrag, "When dragging a floating object the tileset and object windows are hidden."},
    {ids::kAlignLeft, "Align left edges of selected objects.\nAlign Left Edges"},
    {ids::kAlignRight, "Align right edges of selected objects.\nAlign Right Edges"},
    {ids::kAlignTop, "Align top edges of selected objects.\nAlign Top Edges"},
    {ids::kAlignBottom, "Align bottom edges of selected objects.\nAlign Bottom Edges"},
    {ids::kAlignCenters, "Align centers of selected objects.\nAlign Centers"},
    {ids::kAlignmentToolBar, "Show or Hide the Alignment toolbar\nToggle Alignment ToolBar"},
    {ids::kObjectFrames, "View Object Frames.\nView Object Frames"},
    {ids::kPasteBlackTiles, "Are all black tiles included in paste operations?"},
    {ids::kCfsPalette, "Show/hide CFS palette window.\nToggle CFS palette window."},
    {ids::kToggleRadar, "Show/Hide Radar Window.\nToggle Radar Window"},
    {ids::kRefreshRadar, "Refresh the radar window.\nRefresh Radar."},
    {ids::kAutoUpdateFlags, "Auto-update physics/vision flags with default values.\nAuto-update flags"},
    {ids::kGridDisplay, "Toggle on/off the grid.\nView Grid"},
    {ids::kObjectSettingsDialog,
     "This will turn on/off the objects settings dialog. You will have to display it by "
     "right clicking on an object."},
    {cmd::kEditCut, "Clears a selection of all Tiles\nCut"},
};

constexpr ControlSpec kAboutControls[] = {
    Label("").At(40, 10, 119, 8),
    DefButton(1, "OK").At(176, 6, 50, 14),
};

constexpr ControlSpec kCompileControls[] = {
    RichEdit(ids::kCompileText, "", kMultiLine | kReadOnly | kVScroll).At(7, 7, 306, 180),
    DefButton(1, "OK").At(135, 193, 50, 14),
};

constexpr DialogTemplate kDialogs[] = {
    {ids::kAboutDialog, "About Kestrion Editor", 235, 40, kPopup | kCaption | kSysMenu | kModalFrame | kCentered,
     kAboutControls},
    {ids::kCompileInfoDialog, "Compilation Information", 320, 214,
     kPopup | kCaption | kSysMenu | kModalFrame | kCentered, kCompileControls},
};

constexpr MenuEntry kAutoSaveItem[] = {Item(ids::kOpenLastAutoSave, "Open Last AutoSave File...")};

constexpr MenuEntry kNoMapOwn[] = {
    Popup("&View"),
    Item(cmd::kViewToolBar, "&Main Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    Item(ids::kToolsBar, "&Tools Toolbar"),
    EndPopup(),
};

constexpr auto kNoMapMenu = Join(kFilePopup, kFileNewOpen, kAutoSaveItem, kFileMenuTail, kNoMapOwn, kHelp);

constexpr MenuEntry kCloseItem[] = {Item(cmd::kFileClose, "&Close")};
constexpr MenuEntry kCompileItem[] = {Separator(), Item(ids::kCompileMap, "Compile Map")};

constexpr MenuEntry kMapOwn[] = {
    Popup("&Edit"),
    Item(ids::kPasteBlackTiles, "Paste black tiles?"),
    EndPopup(),
    Popup("&View"),
    Popup("&Toolbars"),
    Item(cmd::kViewToolBar, "&Main Toolbar"),
    Item(ids::kToolsBar, "&Tools Toolbar"),
    Item(ids::kAlignmentToolBar, "&Alignment Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    EndPopup(),
    Separator(),
    Item(ids::kGridDisplay, "Grid"),
    Item(ids::kObjectFrames, "&Object Frames"),
    Item(ids::kObjectSettingsDialog, "Object Settings Dialog"),
    Separator(),
    Item(ids::kHidePalettesOnDrag, "&Hide Palletes On Drag"),
    EndPopup(),
    Popup("&Window"),
    Item(cmd::kWindowCascade, "&Cascade"),
    Item(cmd::kWindowTileHorizontal, "&Tile Horizontally"),
    Item(cmd::kWindowTileVertical, "Tile &Vertically"),
    EndPopup(),
};

constexpr auto kMapMenu = Join(kFilePopup, kFileNewOpen, kAutoSaveItem, kCloseItem, kFileSaveItems, kCompileItem,
                               kFileMenuTail, kMapOwn, kHelp);

constexpr MenuResource kMenus[] = {{ids::kNoMapResource, kNoMapMenu}, {ids::kMapResource, kMapMenu}};

constexpr AccelResource kAccelerators[] = {{ids::kNoMapResource, kFileKeys}, {ids::kMapResource, kFileKeys}};

constexpr ImageResource kImages[] = {
    {ids::kNoMapResource, ":/editor/main_bar.bmp"},
    {ids::kToolsImage, ":/editor/tools_bar.bmp"},
    {ids::kAlignImage, ":/editor/align_bar.bmp"},
};

} // namespace

const ResourceSet& EditorResources()
{
    static const bool registered = (InitEditorQrc(), true);
    (void)registered;
    static const ResourceSet set{kStrings, kDialogs, kMenus, kAccelerators, kImages, {}};
    return set;
}

} // namespace editor
