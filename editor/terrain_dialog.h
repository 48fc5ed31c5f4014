#pragma once
// "Change Terrain Setting": the terrain type (0-15) of one floor pattern.
#include "platform/ui/dialogs/dialog.h"

namespace editor {

class TerrainDialog : public platform::Dialog {
public:
    static constexpr int kId = 280;
    static constexpr int kText = 1195;
    static constexpr int kTerrain = 1194;

    TerrainDialog();

    // Set before DoModal; `terrain` is read after IDOK.
    int floor = 0;
    int terrain = -1;

protected:
    void OnInitDialog() override;
};

} // namespace editor
