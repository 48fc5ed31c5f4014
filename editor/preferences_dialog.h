#pragma once
// "Preferences": the auto-save interval and the cell sizes of the palette's four panes.
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class PreferencesDialog : public platform::Dialog {
public:
    static constexpr int kId = 267;
    static constexpr int kAutoSaveTime = 1205;
    static constexpr int kFloorDimensions = 1120;
    static constexpr int kObjectDimensions = 1122;
    static constexpr int kPhysicsDimensions = 1123;
    static constexpr int kVisionDimensions = 1124;

    PreferencesDialog();

    // Set before DoModal, read after IDOK.
    int autoSaveTime = 300;
    int floorDimensions = 40;
    int objectDimensions = 40;
    int physicsDimensions = 40;
    int visionDimensions = 40;
};

} // namespace editor
