#pragma once
// A display that switches between a window and the whole screen: it holds a WindowDisplay
// (width 0) or a FullScreenDisplay on a device of its own, and drawing on it draws into the
// current display's back buffer.
#include "library/display.h"

namespace library {

class DisplayPresenter;

class SwitchDisplay : public Display {
public:
    // `width` 0: windowed. `emulation` changes nothing here (everything is drawn in memory).
    SwitchDisplay(DisplayPresenter* window, int width, int height, int bitsPerPixel, bool emulation, bool singleBuffer,
                  bool systemMemory, bool tripleBuffer, bool stripStyle);
    ~SwitchDisplay() override;

    // Windowed to windowed changes nothing; full-screen to full-screen changes the mode; any
    // other change replaces the current display.
    virtual void SetMode(int width, int height, int bitsPerPixel);
    Display* Current() const { return current_.get(); }

    // Forwarded to the current display (nothing, or 0, without one).
    void Present(int wait) override;
    void SyncWindow() override;
    void ClientToDisplay(int& x, int& y) override;
    void ScreenToDisplay(int& x, int& y) override;
    Rect ScreenRect() override;
    Surface* FrontSurface() override;
    void AttachPalette() override;
    void CreatePalette(std::span<const PaletteColor, 256> entries) override;
    void LoadPalette(const ResourceModule* module, int resourceId, const std::string& path) override;
    void GetPaletteEntries(std::span<PaletteColor, 256> out) override;
    void BrightnessTable(std::span<uint8_t, 256> out, int perMille) override;
    int IsPaletted() override;
    int BufferMode() override;
    bool Restore() override;

private:
    // Takes the current display's primary, palette, size, colour key, drawing surface and clip.
    void SyncFromCurrent();

    std::unique_ptr<Display> current_;
    DisplayPresenter* window_ = nullptr;
    int modeWidth_ = 0;
    int modeHeight_ = 0;
    int bitsPerPixel_ = 0;
    bool emulation_ = false;
    bool singleBuffer_ = false;
    bool systemMemory_ = false;
    bool tripleBuffer_ = false;
    bool stripStyle_ = false;
};

} // namespace library
