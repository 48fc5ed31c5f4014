#pragma once
// Numbers of Hueboard's window and controls.

namespace hueboard {

inline constexpr int kPaletteWindow = 105;

// The palette window.
inline constexpr int kFirstCell = 100; // palette entry i is cell kFirstCell + i
inline constexpr int kLastCell = 355;
inline constexpr int kLoadFile = 1000;
inline constexpr int kSaveFile = 1001;
inline constexpr int kQuickSave = 1002;
inline constexpr int kHelp = 1003;

} // namespace hueboard
