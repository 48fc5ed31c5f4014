#pragma once
// A display that takes the whole screen through its window: the window covers the screen in the
// display's mode, and Present flips the back buffer to the front (or, with a single buffer,
// copies it there).
#include "library/display.h"

#include <vector>

namespace library {

class DisplayPresenter;

class FullScreenDisplay : public Display {
public:
    // A system-memory back buffer forces single-buffer mode; everything is drawn in memory, so
    // `emulation` changes nothing.
    FullScreenDisplay(DisplayPresenter* window, int width, int height, int bitsPerPixel, bool emulation,
                      bool singleBuffer, bool systemMemoryBackBuffer, bool tripleBuffer,
                      std::shared_ptr<DisplayDevice> device);
    ~FullScreenDisplay() override;

    // `wait` is kept for callers: a flip here is a swap of buffers and never waits.
    void Present(int wait) override;
    // The window shows its system menu while it is minimised or the display has no front.
    void SyncWindow() override;
    void ClientToDisplay(int& x, int& y) override;
    void ScreenToDisplay(int& x, int& y) override;
    Rect ScreenRect() override;
    Surface* FrontSurface() override;
    void AttachPalette() override;
    int IsPaletted() override;
    int BufferMode() override;

    // Changes the mode; the surfaces are made again, blank.
    virtual void SetMode(int width, int height, int bitsPerPixel);

private:
    void ReleaseSurfaces();

    DisplayPresenter* window_ = nullptr;
    Rect keptWindowRect_{};
    bool singleBuffer_ = false;
    bool tripleBuffer_ = false;
    bool exclusive_ = false;
    bool fullScreen_ = false;
    std::unique_ptr<PixelBuffer> picture_;
    PresentedSurface front_;
    // The back buffers in flipping order: the first is the drawing surface.
    std::vector<std::unique_ptr<PixelBuffer>> backBuffers_;
};

} // namespace library
