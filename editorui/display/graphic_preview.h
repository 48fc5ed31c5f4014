#pragma once
// The live sprite preview of the graphics pages and panes: a sprite animated over a background
// colour in a preview frame of a dialog, with an optional origin cross, a read-out of the mouse
// against the origin, three background sliders that can move together, light swatches that
// recolour the library's shading ramps, and the check boxes that switch it all.
//
// The preview works on controls of its dialog named by id (Controls; the defaults are the
// graphics page's) and reads what it draws from them: the slider positions and the texts of the
// light permutation, palette offset, hue, saturation, value, animation time and frame boxes.
// The display settings are the host's (a main frame's): the preview keeps a copy, taken again by
// ApplyDisplaySettings, and writes every change the user makes straight into the host's.
//
//     preview_ = std::make_unique<GraphicPreview>(*this, host->DisplaySettings(),
//                                                 [this] { return CurrentSprite(); });
//     void OnInitDialog() override { ...; preview_->Attach(); }
//     void OnMouseMove(const QPoint& p) override { preview_->OnMouseMove(p); }
//     ... preview_->SetRunning(true) when shown, false when hidden or left.
//
// While running, timer `timerId` ticks every 10 ms and redraws only when the frame to show, the
// background or a drawing input changed. The timer runs only while the preview frame is visible
// and the program is active: hiding the frame (the page or its sheet) or deactivating the program
// stops it, showing and reactivating resume it.
//
// Once attached, the preview holds a reference on the library's shade tables (InitShadeTables
// for the desktop's format), so that sprites with light indices always find them.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "editorui/display/graphic_display_settings.h"
#include "platform/ui/controls/display_widget.h"

namespace library {
class Sprite;
}

namespace platform {
class Dialog;
} // namespace platform

namespace editorui::display {

class GraphicPreview {
public:
    // Control ids; 0 = the dialog has no such control (a pane without swatches gives 0s, one
    // without an animation-time box leaves `animationTime` 0).
    struct Controls {
        int preview = 1124; // the frame the picture fills
        int readout = 1017; // "Relative Coordinates ( x, y )"
        int lightPermutation = 1007;
        int paletteOffset = 1008;
        int hue = 1260;
        int saturation = 1261;
        int value = 1262;
        int hueSpin = 1264;        // 0 to 100
        int saturationSpin = 1265; // -100 to 100
        int valueSpin = 1266;      // -100 to 100
        int animationTime = 0;     // 0 or an empty box: the sprite's own time
        int frameEdit = 1020;
        int frameSpin = 1019;
        int displayGraphic = 1014;
        int stopAnimation = 1016;
        int displayOrigin = 1015;
        int linkSliders = 1154;
        int red = 1151;
        int green = 1152;
        int blue = 1153;
        int swatches[4] = {1024, 1025, 1026, 1027}; // white, red, green, blue light
        int timerId = 3000;
        // The origin sits half the first frame's height below the cell centre (the bottom centre
        // of a frame drawn centred) rather than at the cell centre.
        bool originAtFrameBase = false;
    };
    using SpriteSource = std::function<library::Sprite*()>;

    // Registers the control handlers with the dialog; `settings` and the dialog outlive the
    // preview. `sprite` answers the sprite to show, or null.
    GraphicPreview(platform::Dialog& dialog, GraphicDisplaySettings& settings, SpriteSource sprite);
    GraphicPreview(platform::Dialog& dialog, GraphicDisplaySettings& settings, SpriteSource sprite,
                   const Controls& controls);
    ~GraphicPreview();
    GraphicPreview(const GraphicPreview&) = delete;
    GraphicPreview& operator=(const GraphicPreview&) = delete;

    // Once the dialog's window is built: the hue, saturation and value spins at their ranges and
    // at 0, the picture put into the preview frame, the display settings applied.
    void Attach();

    // Settings from the host into the preview and its controls: sliders, check boxes and their
    // enabling, swatches, and the frame spin's range (0 to frame count - 1, or 0 to 100 without
    // a sprite) at 0.
    void ApplyDisplaySettings();

    // Draws now: forced, or only when something visible changed since the last drawing.
    void Draw(bool force);
    // The next drawing is forced.
    void Invalidate() { lastFrame_ = -1; }

    // Runs the preview (a forced drawing at the next tick) or stops it.
    void SetRunning(bool on);
    // Whether the preview was asked to run, and whether its timer runs now.
    bool IsRunning() const { return wanted_; }
    bool IsTicking() const;

    // Runs after the drawing of every tick.
    void SetTickHook(std::function<void()> hook) { tickHook_ = std::move(hook); }

    // A mouse move over the dialog, in its window's coordinates.
    void OnMouseMove(const QPoint& windowPoint);

    // The frame shown at `centiseconds` of a sprite of `frameCount` frames: `period` is the whole
    // cycle (0: the sprite's own `spriteTime`); a period shorter than the frame count shows each
    // frame for 3 centiseconds. 0 for a sprite without frames.
    static int AnimationFrame(uint32_t centiseconds, int frameCount, int period, int spriteTime);
    // Draw flags: normal sprite mode, centred, the light permutation as shading level (bounded to
    // the 96 levels) and the palette offset in its nine bits.
    static uint32_t DrawFlags(int lightPermutation, int paletteOffset);

    const GraphicDisplaySettings& Settings() const { return settings_; }
    platform::DisplayWidget* Picture() const { return picture_; }

private:
    void Register();
    void UpdateTimer();
    void OnSlider(int id, int position);
    // The check box's state into the flag, here and in the host's settings.
    void TakeCheck(int id, int GraphicDisplaySettings::*flag);
    void OnDisplayGraphic();
    void OnStopAnimation();
    void OnDisplayOrigin();
    void OnLinkSliders();
    void OnSwatch(int index);
    void EnableSwitches();
    void ShowSwatches();
    int OriginY(const library::Sprite* sprite, int height) const;
    int BoxInt(int id) const;

    platform::Dialog& dialog_;
    GraphicDisplaySettings& shared_;
    GraphicDisplaySettings settings_;
    SpriteSource sprite_;
    std::function<void()> tickHook_;
    Controls ids_;
    QPointer<platform::DisplayWidget> picture_;
    QPointer<QObject> watch_; // tells of the picture's showing and hiding
    QObject lifetime_;        // ends the activation subscription with the preview
    bool wanted_ = false;
    bool shadeTables_ = false;
    int lastFrame_ = -1;
    int lastLight_ = 0;
    int lastPalette_ = 0;
    int32_t lastTint_ = 0;
};

} // namespace editorui::display
