#pragma once
// What displays share, as they shared one graphics device object: the desktop's mode, the
// screen's exclusive use by one full-screen window at a time, and the making of surfaces.
// Everything is drawn in memory here, so there is nothing to emulate and no video memory.
#include <memory>

namespace library {

class DisplayPresenter;
class PixelBuffer;

struct DisplayMode {
    int width = 0;
    int height = 0;
    int pixelFormat = 0; // Surface::PixelFormat codes
};

class DisplayDevice {
public:
    // Surfaces are at most this many pixels wide and high.
    static constexpr int kMaxSurfaceSide = 16384;

    // The desktop the displays open on, set by the program from its screen; until then 1024 x 768
    // in 5-6-5. A size of 0 says that there is no screen.
    static void SetDesktopMode(const DisplayMode& mode);
    static DisplayMode DesktopMode();

    // A device on the desktop as it is now; null when the desktop has no mode to draw in.
    static std::shared_ptr<DisplayDevice> Create();

    // The desktop's mode when the device was made: what windowed displays draw in.
    const DisplayMode& Mode() const { return mode_; }

    // Normal use never fails. Exclusive use needs a window and fails while another window holds
    // the screen; normal use by the holder gives the screen back.
    bool SetCooperativeLevel(DisplayPresenter* window, bool exclusive);

    // The pixel format of a full-screen mode of that depth (16 bits: the desktop's 16-bit layout,
    // else 5-6-5); 0 for depths without a mode.
    int FormatForDepth(int bitsPerPixel) const;

    // A blank surface; null when a side is below 1 or above the limit, or memory runs out.
    std::unique_ptr<PixelBuffer> CreateSurface(int width, int height, int pixelFormat) const;

private:
    explicit DisplayDevice(const DisplayMode& mode) : mode_(mode) {}

    DisplayMode mode_;
};

} // namespace library
