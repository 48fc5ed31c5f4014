#pragma once
// The preview of a sprite member: animated over the background colour with the display
// settings of the main frame, recoloured as the boxes and light swatches say. Nothing it
// changes reaches the archive.
#include "platform/ui/dialog.h"

#include <cstdio>
#include <memory>

class Sprite;
struct GraphicDisplaySettings;

class GraphicPreviewPane : public platform::Dialog {
public:
    GraphicPreviewPane();
    ~GraphicPreviewPane() override;

    // The main frame's settings, copied when the window is made and written on every change.
    void SetDisplaySettings(GraphicDisplaySettings* settings) { settings_ = settings; }

    // Replaces the sprite with the one `file` is positioned at and starts animating it.
    void LoadSprite(std::FILE* file);
    // Stops the animation timer; with `on` forgets the last frame and starts it again.
    void SetAnimationTimer(bool on);

    Sprite* LoadedSprite() const { return sprite_.get(); }

protected:
    void OnInitDialog() override;
    void OnShowWindow(bool show) override;

private:
    GraphicDisplaySettings* settings_ = nullptr;
    std::unique_ptr<Sprite> sprite_;
};
