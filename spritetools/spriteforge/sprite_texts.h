#pragma once
// Lists and messages shared by Spriteforge's dialogs.
#include <QString>
#include <span>
#include <string>

#include "platform/ui/dialogs/dialog.h"

namespace spriteforge {

// The fixed lines of the blit mode, sort transformation and row meaning drop-downs.
inline constexpr const char* kBlitModes[] = {"Normal", "Alpha 25%", "Alpha 33%", "Alpha 50%", "Alpha 66%", "Alpha 75%"};
inline constexpr const char* kSortTransforms[] = {"Normal",          "Diagonal Left \\", "Diagonal Right /",
                                                  "Horizontal Thin", "Vertical Thin",    "Indeterminate"};
inline constexpr const char* kRowMeanings[] = {"Nothing", "Rotation-Points", "Height-Points"};

// Puts a drop-down's fixed lines into it, in order.
void FillCombo(platform::Dialog& dialog, int id, std::span<const char* const> lines);

// The message box of every failure: the text, titled "Error", with OK.
void ShowError(const QString& text);
// A note about work that went on: the same box with the warning icon.
void ShowWarning(const QString& text);
// A refused save of `path`, naming it and the reason, captioned with the program's title.
void ShowSaveRefused(const std::string& path, const std::string& reason);

} // namespace spriteforge
