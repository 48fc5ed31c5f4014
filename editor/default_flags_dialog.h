#pragma once
// "Set objects default flags": the physics and vision flags an object brings with it, painted
// cell by cell on a picture of the object with flags picked from the two palettes. The flags
// are edited in place in the object's defaults, so there is nothing to cancel; the colours, the
// grid and the slider link go back to the editor's settings when the dialog goes.
#include <array>

#include "editor/flag_dialog_base.h"

namespace editor::model {
class ObjectDefaults;
class SpriteCatalogue;
} // namespace editor::model

namespace editor {

class FlagCanvas;
struct EditorSettings;

// Where the dialog finds the object's sprite, its defaults and the settings it starts from.
struct DefaultFlagsSources {
    const editor::model::SpriteCatalogue* catalogue = nullptr;
    editor::model::ObjectDefaults* defaults = nullptr;
    EditorSettings* settings = nullptr;
};

class DefaultFlagsDialog : public FlagDialogBase {
public:
    static constexpr int kId = 279;
    static constexpr int kRed = 1151;
    static constexpr int kGreen = 1152;
    static constexpr int kBlue = 1153;
    static constexpr int kLinkSliders = 1154;
    static constexpr int kDrawCaption = 1180;
    static constexpr int kColors = 1183;
    static constexpr int kSetBackColor = 1188;
    static constexpr int kSetGridColor = 1189;
    static constexpr int kDrawGrid = 1190;
    static constexpr int kShowPhysics = 1191;
    static constexpr int kShowVision = 1192;
    static constexpr int kDrawOverlay = 1193;
    static constexpr int kPaletteCaption = 1219;
    static constexpr int kCanvas = 1300;
    static constexpr int kPhysicsPalette = 1301;
    static constexpr int kVisionPalette = 1302;

    DefaultFlagsDialog(int spriteIndex, int row, DefaultFlagsSources sources, FlagMapAccess map);
    // Writes the link, grid and colour settings back.
    ~DefaultFlagsDialog() override;

    void OnPhysicsFlagSelected(int flag) override;
    void OnVisionFlagSelected(int flag) override;

    FlagCanvas* Canvas() const;

protected:
    void OnInitDialog() override;

private:
    using Colour = std::array<int, 3>;

    void OnSlider(int moved);
    // The sliders edit the background colour, or the grid colour with `grid`; `caption` names
    // it over them.
    void EditColour(bool grid, bool caption = true);
    void OnDrawGrid();
    void ShowPalette(bool physics);

    int spriteIndex_;
    int row_;
    DefaultFlagsSources sources_;
    bool linkSliders_ = true;
    bool drawGrid_ = true;
    Colour back_{128, 128, 128};
    Colour grid_{200, 200, 200};
    bool editingGrid_ = false;
    bool physicsShown_ = true;
};

} // namespace editor
