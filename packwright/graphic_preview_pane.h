#pragma once
// The preview of a sprite member: animated over the background colour with the display
// settings of the main frame, recoloured as the boxes and light swatches say. Nothing it
// changes reaches the archive.
#include "editorui/display/graphic_display_settings.h"
#include "platform/ui/dialogs/dialog.h"

#include <cstdio>
#include <memory>

namespace editorui::display {
class GraphicPreview;
}
namespace library {
class Sprite;
}

namespace packwright {

class GraphicPreviewPane : public platform::Dialog {
public:
    GraphicPreviewPane();
    ~GraphicPreviewPane() override;

    // The main frame's settings, copied when the window is made and written on every change;
    // set before the window is made. Without them the pane keeps settings of its own.
    void SetDisplaySettings(editorui::display::GraphicDisplaySettings* settings) { settings_ = settings; }

    // Replaces the sprite with the one `file` is positioned at and starts animating it.
    void LoadSprite(std::FILE* file);
    // Stops the animation timer; with `on` forgets the last frame and starts it again.
    void SetAnimationTimer(bool on);

    library::Sprite* LoadedSprite() const { return sprite_.get(); }
    editorui::display::GraphicPreview* Preview() const { return preview_.get(); }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnMouseMove(const QPoint& point) override;

private:
    // The boxes the pane starts from and each new sprite resets: every shift 0.
    void ResetShifts();

    editorui::display::GraphicDisplaySettings ownSettings_;
    editorui::display::GraphicDisplaySettings* settings_ = nullptr;
    std::unique_ptr<library::Sprite> sprite_;
    std::unique_ptr<editorui::display::GraphicPreview> preview_;
    int lightPermutation_ = 0;
    int paletteShift_ = 0;
};

} // namespace packwright
