#pragma once
// A presenter without a screen: it keeps what it is shown in memory. Tests set up the window it
// stands for and read the picture back; programs without a screen draw through it.
#include "library/display_presenter.h"
#include "library/pixel_buffer.h"

#include <memory>
#include <vector>

namespace library {

class MemoryPresenter : public DisplayPresenter {
public:
    // A window whose client area is `client` in screen coordinates; its frame is the client area
    // grown by 4 pixels on every side.
    explicit MemoryPresenter(const Rect& client = Rect{0, 0, 640, 480});

    // The window as a program would change it.
    void SetClientRect(const Rect& client) { client_ = client; }
    void SetMinimized(bool minimized) { minimized_ = minimized; }
    // Whether EnterFullScreen succeeds.
    void SetAcceptsFullScreen(bool accepts) { acceptsFullScreen_ = accepts; }

    // What it was shown: the picture (null before the first Show) and each rectangle shown on it.
    const PixelBuffer* Picture() const { return picture_.get(); }
    const std::vector<Rect>& Shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }

    bool SystemMenu() const { return systemMenu_; }
    bool IsFullScreen() const { return fullScreen_; }
    int FullScreenWidth() const { return modeWidth_; }
    int FullScreenHeight() const { return modeHeight_; }
    int FullScreenBits() const { return modeBits_; }

    Rect ClientRect() override;
    void Show(const PixelBuffer& picture, const Rect& rect) override;
    void ShowAt(const PixelBuffer& source, const Rect& rect, int x, int y) override;
    void Scroll(int dx, int dy) override;
    Rect WindowRect() override { return window_; }
    void MoveWindow(const Rect& rect) override;
    bool IsMinimized() override { return minimized_; }
    void SetSystemMenu(bool shown) override { systemMenu_ = shown; }
    bool EnterFullScreen(int width, int height, int bitsPerPixel) override;
    void LeaveFullScreen() override { fullScreen_ = false; }

private:
    Rect client_;
    Rect window_;
    bool minimized_ = false;
    bool systemMenu_ = true;
    bool acceptsFullScreen_ = true;
    bool fullScreen_ = false;
    int modeWidth_ = 0;
    int modeHeight_ = 0;
    int modeBits_ = 0;
    std::unique_ptr<PixelBuffer> picture_;
    std::vector<Rect> shown_;
};

} // namespace library
