#pragma once
// Numbers of Cellweaver's dialog and controls.

namespace cellweaver {

inline constexpr int kSettingsDialog = 101;

// The settings dialog.
inline constexpr int kStartIndex = 1000;
inline constexpr int kMaxFrames = 1001;
inline constexpr int kColumns = 1002;

} // namespace cellweaver
