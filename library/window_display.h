#pragma once
// The display of a window: drawing goes into a back buffer the size of the client area (500 x
// 300 while that is empty), and Present copies it into the window's picture, which the
// window's presenter shows. Without a back buffer the display draws into the picture itself.
//
// The primary here is the window's own picture, in client coordinates: the front surface and
// the primary surface are that picture, and drawing on them shows at once.
#include "library/display.h"

namespace library {

class DisplayPresenter;

class WindowDisplay : public Display {
public:
    // `window` may be null: the display then takes the desktop's size. Everything is drawn in
    // memory, so `emulation` and `systemMemoryBackBuffer` change nothing.
    WindowDisplay(DisplayPresenter* window, bool emulation, bool systemMemoryBackBuffer, bool noBackBuffer,
                  bool stripSystemMenu, std::shared_ptr<DisplayDevice> device);
    ~WindowDisplay() override;

    // Copies the whole back buffer into the picture at the client area's corner.
    void Present(int wait) override;
    // Takes the client area again; re-makes the back buffer and the picture only when the
    // display's size changed.
    void SyncWindow() override;
    void ClientToDisplay(int& x, int& y) override;
    void ScreenToDisplay(int& x, int& y) override;
    // The client area in screen coordinates as of the last SyncWindow.
    Rect ScreenRect() override;
    Surface* FrontSurface() override;
    int IsPaletted() override;
    int BufferMode() override;

    Surface* PrimarySurface();
    // The window it shows in; null for the desktop.
    DisplayPresenter* Window() const { return window_; }
    // Present without the pixels of the display's colour key.
    void PresentKeyed();

private:
    // Makes the back buffer and the picture at the display's size; false after the message.
    bool Remake();
    void PresentWith(uint32_t flags);

    DisplayPresenter* window_ = nullptr;
    bool noBackBuffer_ = false;
    bool stripSystemMenu_ = false;
    Rect clientRect_{};
    std::unique_ptr<PixelBuffer> picture_;
    PresentedSurface pictureSurface_;
    std::unique_ptr<PixelBuffer> backBuffer_;
};

} // namespace library
