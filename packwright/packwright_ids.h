#pragma once
// Numbers of Packwright's resources, commands, controls and timers.

namespace packwright::pw {

// Document template, main menu and accelerators.
constexpr int kMainResource = 128;

// Commands.
constexpr int kAddFiles = 32771;
constexpr int kRemoveFiles = 32772;
constexpr int kExtractFiles = 32773;

// Dialogs.
constexpr int kAboutDialog = 100;
constexpr int kBlobListPaneDialog = 130;
constexpr int kExtractDialog = 131;
constexpr int kOverwriteDialog = 133;
constexpr int kGraphicPaneDialog = 134;
constexpr int kSoundPaneDialog = 135;
constexpr int kBlankPaneDialog = 136;

// The list pane.
constexpr int kAddButton = 1000;
constexpr int kRemoveButton = 1001;
constexpr int kExtractButton = 1002;
constexpr int kMemberList = 1004;

// The sound pane.
constexpr int kPlayButton = 1011;
constexpr int kVolumeSlider = 1012;
constexpr int kBalanceSlider = 1013;
constexpr int kPlayOnSelect = 1015;

// The graphic pane.
constexpr int kPreviewFrame = 1013;
constexpr int kDisplayGraphics = 1014;
constexpr int kDisplayOrigin = 1015;
constexpr int kStopAnimation = 1016;
constexpr int kCoordinates = 1017;
constexpr int kFrameSpin = 1019;
constexpr int kFrameEdit = 1020;
constexpr int kLightPermutation = 1021;
constexpr int kPaletteShift = 1022;
constexpr int kWhiteSwatch = 1024;
constexpr int kRedSwatch = 1025;
constexpr int kGreenSwatch = 1026;
constexpr int kBlueSwatch = 1027;
constexpr int kRedSlider = 1151;
constexpr int kGreenSlider = 1152;
constexpr int kBlueSlider = 1153;
constexpr int kLinkSliders = 1154;
constexpr int kHueEdit = 1260;
constexpr int kSaturationEdit = 1261;
constexpr int kValueEdit = 1262;
constexpr int kHueSpin = 1264;
constexpr int kSaturationSpin = 1265;
constexpr int kValueSpin = 1266;

// Timers.
constexpr int kPreviewTimer = 3000;
constexpr int kPreviewIntervalMs = 10;
constexpr int kAnimationTimer = 4000;

// Pane sizes in dialog units; the three preview panes share one.
constexpr int kListPaneWidth = 190;
constexpr int kPaneHeight = 250;
constexpr int kPreviewPaneWidth = 300;

} // namespace packwright::pw
