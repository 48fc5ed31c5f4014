/*
 * Holds the numbers that tie the tables to the code: a command id names the same action in the
 * menu and the string table, and a control id lets a pane find in its window what its template
 * placed there. Control ids are scoped by template, so one number may serve in two panes. The pane
 * sizes sit here too, where the templates can share them.
 */
#pragma once
// Numbers of Packwright's resources, commands, controls and timers.
#include "platform/ui/layout/template_table.h"

namespace packwright::pw {

// Document template, main menu and accelerators.
inline constexpr int kMainResource = 128;

// Commands.
inline constexpr int kAddFiles = 32771;
inline constexpr int kRemoveFiles = 32772;
inline constexpr int kExtractFiles = 32773;
// The check below sees only what is listed here, so a new command has to be added to this array as
// well.
inline constexpr int kCommandIds[] = {kAddFiles, kRemoveFiles, kExtractFiles};
static_assert(platform::IdsDistinct(kCommandIds));

// Dialogs.
inline constexpr int kAboutDialog = 100;
inline constexpr int kBlobListPaneDialog = 130;
inline constexpr int kExtractDialog = 131;
inline constexpr int kOverwriteDialog = 133;
inline constexpr int kGraphicPaneDialog = 134;
inline constexpr int kSoundPaneDialog = 135;
inline constexpr int kBlankPaneDialog = 136;

// The list pane.
inline constexpr int kAddButton = 1000;
inline constexpr int kRemoveButton = 1001;
inline constexpr int kExtractButton = 1002;
inline constexpr int kMemberList = 1004;

// The sound pane.
inline constexpr int kPlayButton = 1011;
inline constexpr int kVolumeSlider = 1012;
// The graphic pane uses 1013 for its preview frame, and 1015 is shared in the same way. Each pane
// looks up controls in its own window, so the two never meet.
inline constexpr int kBalanceSlider = 1013;
inline constexpr int kPlayOnSelect = 1015;

// The graphic pane.
inline constexpr int kPreviewFrame = 1013;
inline constexpr int kDisplayGraphics = 1014;
inline constexpr int kDisplayOrigin = 1015;
inline constexpr int kStopAnimation = 1016;
inline constexpr int kCoordinates = 1017;
inline constexpr int kFrameSpin = 1019;
inline constexpr int kFrameEdit = 1020;
inline constexpr int kLightPermutation = 1021;
inline constexpr int kPaletteShift = 1022;
inline constexpr int kWhiteSwatch = 1024;
inline constexpr int kRedSwatch = 1025;
inline constexpr int kGreenSwatch = 1026;
inline constexpr int kBlueSwatch = 1027;
inline constexpr int kRedSlider = 1151;
inline constexpr int kGreenSlider = 1152;
inline constexpr int kBlueSlider = 1153;
inline constexpr int kLinkSliders = 1154;
inline constexpr int kHueEdit = 1260;
inline constexpr int kSaturationEdit = 1261;
inline constexpr int kValueEdit = 1262;
inline constexpr int kHueSpin = 1264;
inline constexpr int kSaturationSpin = 1265;
inline constexpr int kValueSpin = 1266;

// Timers.
inline constexpr int kPreviewTimer = 3000;
inline constexpr int kPreviewIntervalMs = 10;
inline constexpr int kAnimationTimer = 4000;

// Pane sizes in dialog units; the three preview panes share one.
inline constexpr int kListPaneWidth = 190;
// The lowest list pane button ends at 234 + 14 = 248.
inline constexpr int kPaneHeight = 250;
// The widest row of the graphic pane ends at 220 + 75 = 295, five units short of this.
inline constexpr int kPreviewPaneWidth = 300;

} // namespace packwright::pw
