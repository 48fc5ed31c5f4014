#pragma once
// Lists and messages shared by Spriteforge's dialogs.
#include <QString>
#include <QStringList>

namespace spriteforge {

inline const QStringList kBlitModes{"Normal", "Alpha 25%", "Alpha 33%", "Alpha 50%", "Alpha 66%", "Alpha 75%"};
inline const QStringList kSortTransforms{"Normal",          "Diagonal Left \\", "Diagonal Right /",
                                         "Horizontal Thin", "Vertical Thin",    "Indeterminate"};
inline const QStringList kRowMeanings{"Nothing", "Rotation-Points", "Height-Points"};

// The message box of every failure: the text, titled "Error", with OK.
void ShowError(const QString& text);

} // namespace spriteforge
