#pragma once
// The level editor's resource and command ids.
namespace editor::ids {

constexpr int kAboutDialog = 100;
constexpr int kNoMapResource = 128;
constexpr int kMapResource = 129;
constexpr int kObjectDialog = 239;
constexpr int kCompileInfoDialog = 297;
constexpr int kCompileText = 1000;
constexpr int kCfsErrorDialog = 289;
constexpr int kCfsErrorText = 1238;
constexpr int kClearAreaDialog = 294;

// Object Characteristics.
constexpr int kObjLocation = 1122;
constexpr int kObjAnimationTime = 1123;
constexpr int kObjTranslucency = 1124;
constexpr int kObjSmartTranslucency = 1125;
constexpr int kObjSet = 1126;
constexpr int kObjTimeDelta = 1127;
constexpr int kObjExtraData = 1128;
constexpr int kObjPaletteShift = 1129;
constexpr int kObjHue = 1130;
constexpr int kObjDrawOrder = 1131;
constexpr int kObjSaturation = 1132;
constexpr int kObjReset = 1133;
constexpr int kObjSetAsDefault = 1134;
constexpr int kObjMaxSolid = 1135;
constexpr int kObjLightColor = 1136;
constexpr int kObjValue = 1137;
constexpr int kObjIntensitySpin = 1140;
constexpr int kObjIntensity = 1141;
constexpr int kObjHueSpin = 1142;
constexpr int kObjSaturationSpin = 1143;
constexpr int kObjValueSpin = 1144;
constexpr int kObjLoopDelay = 1228;
constexpr int kObjZHeight = 1229;
constexpr int kObjExtraLabel = 1230;
constexpr int kObjDetail = 4000;
constexpr int kObjDefaultFlags = 1178;

// Toolbars.
constexpr int kMainBar = 59392;
constexpr int kToolsBar = 130;
constexpr int kAlignBar = 255;
// The default flags canvas's cursor while the flags can be painted.
constexpr int kPaintCursor = 165;
// The map view's cursors over a selection and while the fill tool is current.
constexpr int kSelectionCursor = 193;
constexpr int kFillCursor = 289;

// Status panes.
constexpr int kPaneVisibleRange = 102;
constexpr int kPaneCursorTile = 104;
constexpr int kPaneSelection = 105;
constexpr int kPaneTerrain = 106;

// Commands.
constexpr int kFillSelection = 32300;
constexpr int kSnapToGrid = 32402;
constexpr int kEraseMap = 32505;
constexpr int kEditDropSelection = 32518;
constexpr int kFindNextObject = 32580;
constexpr int kFindNextCfs = 32581;
constexpr int kDropMainObject = 32583;
constexpr int kNextObjectLayer = 32586;
constexpr int kPreviousObjectLayer = 32587;
constexpr int kNextMainObject = 32588;
constexpr int kPreviousMainObject = 32589;
constexpr int kGridAlignObjects = 32601;
constexpr int kFloatSelection = 32519;
constexpr int kCompileMap = 32536;
constexpr int kDeleteSelection = 32584;
constexpr int kDropSelection = 32585;
constexpr int kRefreshUsedObjects = 32600;
constexpr int kHidePalettesOnDrag = 32548;
constexpr int kAlignLeft = 32557;
constexpr int kAlignRight = 32558;
constexpr int kAlignTop = 32559;
constexpr int kAlignBottom = 32560;
constexpr int kAlignCenters = 32561;
constexpr int kAlignmentToolBar = 32562;
constexpr int kObjectFrames = 32563;
constexpr int kPasteBlackTiles = 32566;
constexpr int kCfsPalette = 32570;
constexpr int kToggleRadar = 32577;
constexpr int kRefreshRadar = 32578;
constexpr int kAutoUpdateFlags = 32592;
constexpr int kOpenLastAutoSave = 32595;
constexpr int kFindMisalignedVision = 32603;
constexpr int kFindNextMisalignedVision = 32604;
constexpr int kClearMisalignedVision = 32605;
constexpr int kClearExcessTiles = 32606;
constexpr int kResetLightColors = 32607;
constexpr int kGridDisplay = 32598;
constexpr int kSetTerrainPhysics = 32594;
constexpr int kOptions = 32576;
constexpr int kEditPhysicsHeights = 32596;
constexpr int kGridOptions = 32597;
constexpr int kObjectSettingsDialog = 32599;

// Tools.
constexpr int kToolFloor = 5000;
constexpr int kToolObject = 5002;
constexpr int kToolPhysics = 5003;
constexpr int kToolVision = 5004;
constexpr int kToolTile = 6000;
constexpr int kToolFill = 32300;

} // namespace editor::ids
