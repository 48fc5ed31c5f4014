/*
 * Numbers the two dialogs and their controls, linking the templates to the code that handles them.
 * The two groups of control ids overlap: 1007 is the extra data field in the compile dialog and
 * the palette start in the header editor. An id therefore has a meaning only together with its
 * dialog.
 */
#pragma once
// Dialog and control ids of Spriteforge.
namespace spriteforge::ids {

// Identifies an entry of templates::kDialogs, which TemplateFor searches by this number.
inline constexpr int kCompileDialog = 101;
inline constexpr int kHeaderDialog = 102;

// The compile dialog.
inline constexpr int kFrameWidth = 1000;
inline constexpr int kFrameHeight = 1001;
inline constexpr int kFrameCount = 1002;
inline constexpr int kAnimationTime = 1006;
inline constexpr int kExtraData = 1007;
inline constexpr int kLights = 1008;
inline constexpr int kShadows = 1009;
// The bit is 1 << (id - 1010), so 1013 stands for 0x08. The run must stay unbroken, and the
// template writes these ids as plain numbers.
inline constexpr int kFirstFlag = 1010; // 1010 to 1016: flag bits 0x01 to 0x40
inline constexpr int kLastFlag = 1016;
inline constexpr int kSortAdjust = 1018;
inline constexpr int kRawFlag = 1032;
inline constexpr int kSheetSize = 1033;
inline constexpr int kName = 1034;
inline constexpr int kBlitMode = 1037;
inline constexpr int kRowMeaning = 1038;
inline constexpr int kSortTransform = 1039;
inline constexpr int kPaletteStart = 1042;
inline constexpr int kPaletteLength = 1043;
inline constexpr int kInfo = 1045;

// The header editor.
inline constexpr int kEdAnimationTime = 1006;
inline constexpr int kEdSortAdjust = 1003;
inline constexpr int kEdName = 1034;
inline constexpr int kEdBlitMode = 1037;
inline constexpr int kEdRowMeaning = 1038;
// In the compile dialog 1042 is the palette start, and its sort transformation, 1039, is the
// Previous button here.
inline constexpr int kEdSortTransform = 1042;
inline constexpr int kEdPaletteStart = 1007;
inline constexpr int kEdPaletteLength = 1008;
inline constexpr int kEdInfo = 1044;
inline constexpr int kEdFrame = 1018;
inline constexpr int kEdFrameSpin = 1016;
inline constexpr int kEdShowPalette = 1031;
inline constexpr int kEdBackground = 1030;
// This is the button's id; the code the editor reports to the application is kPreviousFile.
inline constexpr int kEdPrevious = 1039;
inline constexpr int kEdNext = 1040;
inline constexpr int kEdDecompile = 1019;
inline constexpr int kEdPreview = 1020;
inline constexpr int kEdPath = 1021;
inline constexpr int kEdFrames = 1022;
inline constexpr int kEdRowsColumns = 1023;
inline constexpr int kEdFrameSize = 1024;
inline constexpr int kEdMaxSolid = 1025;
inline constexpr int kEdEmpty = 1026;
inline constexpr int kEdMouse = 1041;

// Header editor results besides OK and Cancel.
inline constexpr int kPreviousFile = 2;
// SpriteforgeApp::EditSprite compares the editor's result with these two codes and goes back to
// the file choice for other values.
inline constexpr int kNextFile = 3;

} // namespace spriteforge::ids
