/*
 * Holds the editor's user interface data as constexpr tables and hands them out as one
 * ResourceSet. Menu bars and key tables are joined from shared platform fragments and the editor's
 * own, once for the state without a map and once for the map window. The tables are tied together
 * by command id: the help text, menu item, shortcut and picture of a command sit in different
 * tables under the same id. The first call of EditorResources() registers the embedded Qt
 * resources and then builds the set from the tables.
 */
#include "editor/editor_resources.h"

#include <QtGlobal>

#include "editor/editor_ids.h"
#include "editor/editor_templates.h"
#include "platform/ui/services/command_ids.h"
#include "platform/ui/app/standard_menus.h"

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitEditorQrc()
{
    // The argument is the base name of the .qrc file, so the two change together. The explicit
    // call matters when this code is linked from a static library, where the linker can drop a
    // resource initialiser that nothing refers to.
    Q_INIT_RESOURCE(editor);
}

namespace editor {

namespace {

using namespace platform;
using namespace platform::dlg;
using namespace platform::menu;
namespace cmd = platform::cmd;

constexpr auto kHelp = HelpMenu("&About Editor...");

// A newline divides the fields of a text. For a command, the long description comes first and a
// short name after it, as in "Erases all tiles from the map." and "Erase Map"; an entry with no
// newline has the description alone. The kMapResource text begins with a newline, so its first
// field is empty and the later ones keep their positions. The pane entries are samples with wide
// numbers, shaped like the texts of CEditorView::CursorTileText() and TerrainText().
constexpr StringEntry kStrings[] = {
    {cmd::kAppTitleString, "Editor"},
    {cmd::kGenericNameString, "Level Editor"},
    {cmd::kCommentString, "Edit and compile the levels of Kestrion"},
    {cmd::kMimeGlobWeightString, "10"},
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
    {ids::kOptions, "Set / View program options.\nProgram options."},
    {ids::kCompileMap, "Compiles map files.\nCompile Level"},
    {ids::kHidePalettesOnDrag, "When dragging a floating object the tileset and object windows are hidden."},
    {ids::kAlignLeft, "Align left edges of selected objects.\nAlign Left Edges"},
    {ids::kAlignRight, "Align right edges of selected objects.\nAlign Right Edges"},
    {ids::kAlignTop, "Align top edges of selected objects.\nAlign Top Edges"},
    {ids::kAlignBottom, "Align bottom edges of selected objects.\nAlign Bottom Edges"},
    {ids::kAlignCenters, "Align centers of selected objects.\nAlign Centers"},
    {ids::kGridAlignObjects, "Grid aligns every object on the map that matches any of the currently selected objects."},
    {ids::kFindNextObject, "Find next object that matches the current object."},
    {ids::kFindNextCfs, "Find next object in the current CFS file."},
    {ids::kNextObjectLayer, "Select next object layer."},
    {ids::kPreviousObjectLayer, "Select previous object layer."},
    {ids::kNextMainObject, "Cycle main alignment object forward."},
    {ids::kPreviousMainObject, "Cycle main alignment object backward."},
    {ids::kDropMainObject, "Drop the main alignment object in a group."},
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
    {ids::kFloatSelection, "Floats the current selection.\nFloat Selection"},
    {ids::kEditDropSelection, "Places tiles in a floating selection onto the map.\nDrop Selection"},
    {ids::kClearExcessTiles, "Clears all tiles of objects, floors, physics and vision settings."},
    {ids::kDeleteSelection, "Delete current selection."},
    {ids::kDropSelection, "Drop current selection."},
    {ids::kRefreshUsedObjects, "Update the \"Used Objects\" category on the CFS Palette window."},
    {ids::kFindMisalignedVision, "Locates all tiles on the map that have vision settings with no physics settings."},
    {ids::kFindNextMisalignedVision, "Find the next tile on the map with vision and no physics setting"},
    {ids::kClearMisalignedVision, "Clears all misaligned vision tiles on the map."},
    {ids::kSetTerrainPhysics, "Sets the physics for the currently selected floor pattern."},
};

// An array of one, so that Join() can take it. It opens and closes no popup itself; its place in
// the Join() call puts it in the File menu.
constexpr MenuEntry kAutoSaveItem[] = {Item(ids::kOpenLastAutoSave, "Open Last AutoSave File...")};

// The closing EndPopup is needed because kHelp is joined straight after this table and would
// otherwise land inside View.
constexpr MenuEntry kNoMapOwn[] = {
    Popup("&View"),
    Item(cmd::kViewToolBar, "&Main Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    Item(ids::kToolsBar, "&Tools Toolbar"),
    EndPopup(),
};

// The order of the arguments is the order on screen, so items for the File menu must come between
// kFilePopup and kFileMenuTail.
constexpr auto kNoMapMenu = Join(kFilePopup, kFileNewOpen, kAutoSaveItem, kFileMenuTail, kNoMapOwn, kHelp);

constexpr MenuEntry kCloseItem[] = {Item(cmd::kFileClose, "&Close")};
// The separator leads the item, so it sets the command off from the save items that kMapMenu puts
// before it.
constexpr MenuEntry kCompileItem[] = {Separator(), Item(ids::kCompileMap, "Compile Map")};

// Popups nest: within View, the first EndPopup closes Toolbars and the later one closes View, so a
// missing one would push the following menus a level down. The text after a tab only shows the
// shortcut. The key itself works through the accelerator tables: "Redo" shows Ctrl+Y, and
// kMapOwnKeys has the Ctrl+Y entry for kEditRedo. A changed shortcut is changed in both places.
constexpr MenuEntry kMapOwn[] = {
    Popup("&Edit"),
    Item(cmd::kEditUndo, "&Undo\tCtrl+Z"),
    Item(cmd::kEditRedo, "Redo\tCtrl+Y"),
    Separator(),
    Item(cmd::kEditCut, "Cu&t\tCtrl+X"),
    Item(cmd::kEditCopy, "&Copy\tCtrl+C"),
    Item(cmd::kEditPaste, "&Paste\tCtrl+V"),
    Separator(),
    Item(ids::kPasteBlackTiles, "Paste black tiles?"),
    Separator(),
    Item(ids::kEditPhysicsHeights, "Edit Physics Heights..."),
    Item(ids::kFloatSelection, "Float Selection"),
    Item(ids::kEditDropSelection, "Drop Selection\tEsc"),
    Item(ids::kFillSelection, "&Fill Selection\tCtrl+F"),
    Separator(),
    Item(ids::kClearExcessTiles, "Clear Excess Map Tiles..."),
    Item(ids::kEraseMap, "Erase Map"),
    Separator(),
    Item(ids::kOptions, "Options..."),
    Item(ids::kGridOptions, "Grid Options..."),
    EndPopup(),
    Popup("&View"),
    Popup("&Toolbars"),
    Item(cmd::kViewToolBar, "&Main Toolbar"),
    Item(ids::kToolsBar, "&Tools Toolbar"),
    Item(ids::kAlignmentToolBar, "&Alignment Toolbar"),
    Item(cmd::kViewStatusBar, "&Status Bar"),
    EndPopup(),
    Item(ids::kCfsPalette, "CFS Palette"),
    Separator(),
    Item(ids::kGridDisplay, "Grid"),
    Item(ids::kObjectFrames, "&Object Frames"),
    Item(ids::kObjectSettingsDialog, "Object Settings Dialog"),
    Separator(),
    Item(ids::kHidePalettesOnDrag, "&Hide Palletes On Drag"),
    Item(ids::kRefreshUsedObjects, "Refresh Used Objects"),
    EndPopup(),
    Popup("&Layout"),
    Item(ids::kAlignLeft, "Align &Left Edges"),
    Item(ids::kAlignRight, "Align &Right Edges"),
    Item(ids::kAlignTop, "Align &Top Edges"),
    Item(ids::kAlignBottom, "Align &Bottom Edges"),
    Separator(),
    Item(ids::kGridAlignObjects, "Grid Align Object(s)"),
    EndPopup(),
    Popup("&Special"),
    Item(ids::kFindNextObject, "Find Next Object\tHome"),
    Item(ids::kFindNextCfs, "Find Next CFS\tShift+Home"),
    Separator(),
    Item(ids::kNextObjectLayer, "Next Object Layer\tSpace"),
    Item(ids::kPreviousObjectLayer, "Previous Object Layer\tShift+Space"),
    Separator(),
    Item(ids::kNextMainObject, "Next Main Object\tTab"),
    Item(ids::kPreviousMainObject, "Previous Main Object\tShift+Tab"),
    Item(ids::kDropMainObject, "Drop Main Object\tEnd"),
    Separator(),
    Item(ids::kDeleteSelection, "Delete Selection\tDel"),
    Item(ids::kDropSelection, "Drop Selection\tEsc"),
    Separator(),
    Item(ids::kSetTerrainPhysics, "Set Terrain Physics..."),
    Separator(),
    Item(ids::kFindMisalignedVision, "Find Misaligned Vision\tCtrl+M"),
    Item(ids::kFindNextMisalignedVision, "Find Next Misaligned Vision\tCtrl+Shift+M"),
    Separator(),
    Item(ids::kClearMisalignedVision, "Clear Misaligned Vision..."),
    Separator(),
    Item(ids::kResetLightColors, "Reset Default Light Colors"),
    EndPopup(),
    Popup("&Window"),
    Item(cmd::kWindowCascade, "&Cascade"),
    Item(cmd::kWindowTileHorizontal, "&Tile Horizontally"),
    Item(cmd::kWindowTileVertical, "Tile &Vertically"),
    EndPopup(),
};

constexpr auto kMapMenu = Join(kFilePopup, kFileNewOpen, kAutoSaveItem, kCloseItem, kFileSaveItems, kCompileItem,
                               kFileMenuTail, kMapOwn, kHelp);

// The same two ids also key kStrings and kAccelerators, so one id stands for the text, menu bar
// and keys that belong together.
constexpr MenuResource kMenus[] = {{ids::kNoMapResource, kNoMapMenu}, {ids::kMapResource, kMapMenu}};

// One command may have several keys: Ctrl+Z and Alt+Backspace both undo, and F fills alone, with
// Ctrl or with Shift, each as its own entry. Shift+Tab is listed with Key_Backtab because Qt
// reports that key instead of Key_Tab while Shift is held.
constexpr AccelEntry kMapOwnKeys[] = {
    Accel(Qt::CTRL | Qt::Key_Z, cmd::kEditUndo),
    Accel(Qt::ALT | Qt::Key_Backspace, cmd::kEditUndo),
    Accel(Qt::CTRL | Qt::Key_Y, cmd::kEditRedo),
    Accel(Qt::Key_Backspace, cmd::kEditCut),
    Accel(Qt::Key_F, ids::kFillSelection),
    Accel(Qt::CTRL | Qt::Key_F, ids::kFillSelection),
    Accel(Qt::SHIFT | Qt::Key_F, ids::kFillSelection),
    Accel(Qt::Key_Delete, ids::kDeleteSelection),
    Accel(Qt::Key_Escape, ids::kDropSelection),
    Accel(Qt::Key_Home, ids::kFindNextObject),
    Accel(Qt::SHIFT | Qt::Key_Home, ids::kFindNextCfs),
    Accel(Qt::Key_Space, ids::kNextObjectLayer),
    Accel(Qt::SHIFT | Qt::Key_Space, ids::kPreviousObjectLayer),
    Accel(Qt::Key_Tab, ids::kNextMainObject),
    Accel(Qt::SHIFT | Qt::Key_Backtab, ids::kPreviousMainObject),
    Accel(Qt::Key_End, ids::kDropMainObject),
    Accel(Qt::CTRL | Qt::Key_M, ids::kFindMisalignedVision),
    Accel(Qt::CTRL | Qt::SHIFT | Qt::Key_M, ids::kFindNextMisalignedVision),
};
// Takes in kFileKeys, the whole table used without a map, so those shortcuts keep working once a
// map is open.
constexpr auto kMapKeys = Join(kFileKeys, kClipboardKeys, kMapOwnKeys);

constexpr AccelResource kAccelerators[] = {{ids::kNoMapResource, kFileKeys}, {ids::kMapResource, kMapKeys}};

// Paths starting with ":/" are looked up in the embedded Qt resources, so they resolve only after
// InitEditorQrc() has run. The cursors alone give two more numbers, the hot spot within the
// picture, which must be adjusted if a cursor is redrawn.
constexpr ImageResource kImages[] = {
    {platform::kProgramIcon, ":/editor/icons/quillmarsh-editor.svg"},
    {platform::kDocumentIcon, ":/editor/icons/application-x-quillmarsh-editor-document.svg"},
    {ids::kPaintCursor, ":/editor/paint_cursor.xpm", 0, 31},
    {ids::kSelectionCursor, ":/editor/selection_cursor.xpm", 15, 15},
    {ids::kFillCursor, ":/editor/fill_cursor.xpm", 4, 29},
};

// Five of these commands have no item in kMapOwn: snap to grid, the two radar commands, the flag
// update and the centre alignment. For them the picture and the text in kStrings are what explains
// the command.
constexpr ButtonIcon kButtons[] = {
    {ids::kFillSelection, "", ":/editor/icons/fill-selection.svg"},
    {ids::kSnapToGrid, "", ":/editor/icons/snap-to-grid.svg"},
    {ids::kGridDisplay, "", ":/editor/icons/grid-display.svg"},
    {ids::kCfsPalette, "", ":/editor/icons/sprite-palette.svg"},
    {ids::kToggleRadar, "", ":/editor/icons/toggle-radar.svg"},
    {ids::kRefreshRadar, "", ":/editor/icons/refresh-radar.svg"},
    {ids::kAutoUpdateFlags, "", ":/editor/icons/auto-update-flags.svg"},
    {ids::kAlignLeft, "", ":/editor/icons/align-left.svg"},
    {ids::kAlignRight, "", ":/editor/icons/align-right.svg"},
    {ids::kAlignTop, "", ":/editor/icons/align-top.svg"},
    {ids::kAlignBottom, "", ":/editor/icons/align-bottom.svg"},
    {ids::kAlignCenters, "", ":/editor/icons/align-centers.svg"},
};

} // namespace

const ResourceSet& EditorResources()
{
    // The comma expression runs InitEditorQrc() and yields true for the static to hold, so the
    // registration happens once, even if threads meet here. It stands before the set so that the
    // picture paths work by the time a caller receives them.
    static const bool registered = (InitEditorQrc(), true);
    (void)registered;
    // The arguments are matched by position. The empty braces hold the sixth place, and without
    // them kButtons would slip into it.
    static const ResourceSet set{kStrings, templates::kDialogs, kMenus, kAccelerators, kImages, {}, kButtons};
    return set;
}

} // namespace editor
