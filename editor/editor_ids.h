/*
 * Gives names to the numbers that tie dialogs, controls, toolbars, cursors, status panes and
 * commands to the code that handles them. Tool numbers and two of the cursors are aliases of the
 * constants in editor::tools, so they are changed there and not here. Commands are also gathered
 * in a table that is checked for duplicates when the program is built. The other groups have no
 * such check here.
 */
#pragma once
// The level editor's resource and command ids.
#include "editor/tools/map_tool.h"
#include "platform/ui/layout/template_table.h"

namespace editor::ids {

inline constexpr int kAboutDialog = 100;
// The main frame is loaded with this id at start-up; if that fails, the program does not start.
inline constexpr int kNoMapResource = 128;
// Identifies the document template that joins the map document, its child frame and its view.
inline constexpr int kMapResource = 129;
inline constexpr int kObjectDialog = 239;
inline constexpr int kCompileInfoDialog = 297;
// CompileInfoDialog passes this to its base as the control that shows the report, so it must match
// the control's id in that dialog's template.
inline constexpr int kCompileText = 1000;
inline constexpr int kCfsErrorDialog = 289;
inline constexpr int kCfsErrorText = 1238;
inline constexpr int kClearAreaDialog = 294;

// Object Characteristics.
inline constexpr int kObjLocation = 1122;
// The ids of this dialog are not one continuous run: most lie between 1122 and 1144, others at
// 1178, 1228 to 1230 and 4000. A test for a range of ids would miss some of them.
inline constexpr int kObjAnimationTime = 1123;
inline constexpr int kObjTranslucency = 1124;
inline constexpr int kObjSmartTranslucency = 1125;
inline constexpr int kObjSet = 1126;
inline constexpr int kObjTimeDelta = 1127;
inline constexpr int kObjExtraData = 1128;
inline constexpr int kObjPaletteShift = 1129;
inline constexpr int kObjHue = 1130;
inline constexpr int kObjDrawOrder = 1131;
inline constexpr int kObjSaturation = 1132;
inline constexpr int kObjReset = 1133;
inline constexpr int kObjSetAsDefault = 1134;
inline constexpr int kObjMaxSolid = 1135;
inline constexpr int kObjLightColor = 1136;
inline constexpr int kObjValue = 1137;
// There is no fixed distance between a field and its spin button, so one cannot be computed from
// the other: intensity is 1141 with its spin at 1140, hue 1130 with 1142, saturation 1132 with
// 1143 and value 1137 with 1144.
inline constexpr int kObjIntensitySpin = 1140;
inline constexpr int kObjIntensity = 1141;
inline constexpr int kObjHueSpin = 1142;
inline constexpr int kObjSaturationSpin = 1143;
inline constexpr int kObjValueSpin = 1144;
inline constexpr int kObjLoopDelay = 1228;
inline constexpr int kObjZHeight = 1229;
inline constexpr int kObjExtraLabel = 1230;
inline constexpr int kObjDetail = 4000;
inline constexpr int kObjDefaultFlags = 1178;

// Toolbars.
inline constexpr int kMainBar = 59392;
inline constexpr int kToolsBar = 130;
// This is the toolbar itself; kAlignmentToolBar is a separate number among the commands.
inline constexpr int kAlignBar = 255;
// The default flags canvas's cursor while the flags can be painted.
inline constexpr int kPaintCursor = 165;
// The map view's cursors over a selection and while the fill tool is current: the numbers the
// tools answer.
inline constexpr int kSelectionCursor = editor::tools::kSelectionCursor;
inline constexpr int kFillCursor = editor::tools::kFillCursor;

// Status panes.
inline constexpr int kPaneVisibleRange = 102;
// The pane numbers skip 103, so the panes cannot be walked by counting up from the first.
inline constexpr int kPaneCursorTile = 104;
inline constexpr int kPaneSelection = 105;
inline constexpr int kPaneTerrain = 106;

// Commands.
inline constexpr int kFillSelection = 32300;
// Commands are not declared in numeric order, so a free number cannot be found by looking at the
// last one; the check below catches a clash.
inline constexpr int kSnapToGrid = 32402;
inline constexpr int kEraseMap = 32505;
inline constexpr int kEditDropSelection = 32518;
inline constexpr int kFindNextObject = 32580;
inline constexpr int kFindNextCfs = 32581;
inline constexpr int kDropMainObject = 32583;
inline constexpr int kNextObjectLayer = 32586;
inline constexpr int kPreviousObjectLayer = 32587;
inline constexpr int kNextMainObject = 32588;
inline constexpr int kPreviousMainObject = 32589;
inline constexpr int kGridAlignObjects = 32601;
inline constexpr int kFloatSelection = 32519;
inline constexpr int kCompileMap = 32536;
inline constexpr int kDeleteSelection = 32584;
// Not the same command as kEditDropSelection, which is 32518: a handler registered for one does
// not answer the other.
inline constexpr int kDropSelection = 32585;
inline constexpr int kRefreshUsedObjects = 32600;
inline constexpr int kHidePalettesOnDrag = 32548;
// The five alignment commands run without a gap from 32557 to 32561. The next number, 32562, is
// kAlignmentToolBar, so a range over the alignments has to end at kAlignCenters.
inline constexpr int kAlignLeft = 32557;
inline constexpr int kAlignRight = 32558;
inline constexpr int kAlignTop = 32559;
inline constexpr int kAlignBottom = 32560;
inline constexpr int kAlignCenters = 32561;
inline constexpr int kAlignmentToolBar = 32562;
inline constexpr int kObjectFrames = 32563;
inline constexpr int kPasteBlackTiles = 32566;
inline constexpr int kCfsPalette = 32570;
inline constexpr int kToggleRadar = 32577;
inline constexpr int kRefreshRadar = 32578;
inline constexpr int kAutoUpdateFlags = 32592;
inline constexpr int kOpenLastAutoSave = 32595;
inline constexpr int kFindMisalignedVision = 32603;
inline constexpr int kFindNextMisalignedVision = 32604;
inline constexpr int kClearMisalignedVision = 32605;
inline constexpr int kClearExcessTiles = 32606;
inline constexpr int kResetLightColors = 32607;
inline constexpr int kGridDisplay = 32598;
inline constexpr int kSetTerrainPhysics = 32594;
inline constexpr int kOptions = 32576;
inline constexpr int kEditPhysicsHeights = 32596;
inline constexpr int kGridOptions = 32597;
// A command, in spite of its name: it stands in the command table, while the dialog ids are those
// at the top.
inline constexpr int kObjectSettingsDialog = 32599;
// Lists every command declared above. A new one has to be added here by hand, because a command
// left out is not compared with the others.
inline constexpr int kCommandIds[] = {kFillSelection,
                                      kSnapToGrid,
                                      kEraseMap,
                                      kEditDropSelection,
                                      kFindNextObject,
                                      kFindNextCfs,
                                      kDropMainObject,
                                      kNextObjectLayer,
                                      kPreviousObjectLayer,
                                      kNextMainObject,
                                      kPreviousMainObject,
                                      kGridAlignObjects,
                                      kFloatSelection,
                                      kCompileMap,
                                      kDeleteSelection,
                                      kDropSelection,
                                      kRefreshUsedObjects,
                                      kHidePalettesOnDrag,
                                      kAlignLeft,
                                      kAlignRight,
                                      kAlignTop,
                                      kAlignBottom,
                                      kAlignCenters,
                                      kAlignmentToolBar,
                                      kObjectFrames,
                                      kPasteBlackTiles,
                                      kCfsPalette,
                                      kToggleRadar,
                                      kRefreshRadar,
                                      kAutoUpdateFlags,
                                      kOpenLastAutoSave,
                                      kFindMisalignedVision,
                                      kFindNextMisalignedVision,
                                      kClearMisalignedVision,
                                      kClearExcessTiles,
                                      kResetLightColors,
                                      kGridDisplay,
                                      kSetTerrainPhysics,
                                      kOptions,
                                      kEditPhysicsHeights,
                                      kGridOptions,
                                      kObjectSettingsDialog};
// Stops the build when two entries of the table share a number, which would otherwise leave two
// commands indistinguishable to their handlers.
static_assert(platform::IdsDistinct(kCommandIds));

// Tools.
inline constexpr int kToolFloor = editor::tools::kToolFloor;
// Taking the values from editor::tools keeps the numbers used by the interface and those used by
// the tools from drifting apart.
inline constexpr int kToolObject = editor::tools::kToolObject;
inline constexpr int kToolPhysics = editor::tools::kToolPhysics;
inline constexpr int kToolVision = editor::tools::kToolVision;
inline constexpr int kToolTile = editor::tools::kToolTile;
inline constexpr int kToolFill = editor::tools::kToolFill;

} // namespace editor::ids
