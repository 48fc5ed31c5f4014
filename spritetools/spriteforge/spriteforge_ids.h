#pragma once
// Dialog and control ids of Spriteforge.
namespace spriteforge::ids {

constexpr int kCompileDialog = 101;
constexpr int kHeaderDialog = 102;

// The compile dialog.
constexpr int kFrameWidth = 1000;
constexpr int kFrameHeight = 1001;
constexpr int kFrameCount = 1002;
constexpr int kAnimationTime = 1006;
constexpr int kExtraData = 1007;
constexpr int kLights = 1008;
constexpr int kShadows = 1009;
constexpr int kFirstFlag = 1010; // 1010 to 1016: flag bits 0x01 to 0x40
constexpr int kLastFlag = 1016;
constexpr int kSortAdjust = 1018;
constexpr int kRawFlag = 1032;
constexpr int kSheetSize = 1033;
constexpr int kName = 1034;
constexpr int kBlitMode = 1037;
constexpr int kRowMeaning = 1038;
constexpr int kSortTransform = 1039;
constexpr int kPaletteStart = 1042;
constexpr int kPaletteLength = 1043;
constexpr int kInfo = 1045;

// The header editor.
constexpr int kEdAnimationTime = 1006;
constexpr int kEdSortAdjust = 1003;
constexpr int kEdName = 1034;
constexpr int kEdBlitMode = 1037;
constexpr int kEdRowMeaning = 1038;
constexpr int kEdSortTransform = 1042;
constexpr int kEdPaletteStart = 1007;
constexpr int kEdPaletteLength = 1008;
constexpr int kEdInfo = 1044;
constexpr int kEdFrame = 1018;
constexpr int kEdFrameSpin = 1016;
constexpr int kEdShowPalette = 1031;
constexpr int kEdBackground = 1030;
constexpr int kEdPrevious = 1039;
constexpr int kEdNext = 1040;
constexpr int kEdDecompile = 1019;
constexpr int kEdPreview = 1020;
constexpr int kEdPath = 1021;
constexpr int kEdFrames = 1022;
constexpr int kEdRowsColumns = 1023;
constexpr int kEdFrameSize = 1024;
constexpr int kEdMaxSolid = 1025;
constexpr int kEdEmpty = 1026;
constexpr int kEdMouse = 1041;

// Header editor results besides OK and Cancel.
constexpr int kPreviousFile = 2;
constexpr int kNextFile = 3;

} // namespace spriteforge::ids
