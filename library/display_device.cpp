/*
 * Keeps the desktop mode and the window holding the screen as process-wide state, and makes
 * devices and surfaces. A device copies the desktop mode when it is created, so a later
 * SetDesktopMode reaches only devices made afterwards, while the exclusive holder is shared by all
 * of them.
 */
#include "library/display_device.h"

#include "library/pixel_buffer.h"
#include "library/pixel_format.h"

namespace library {

namespace {

DisplayMode g_desktop{1024, 768, kPixelFormat565};
// The window that holds the screen exclusively: one for the whole process, like the screen.
DisplayPresenter* g_exclusive = nullptr;

bool IsDrawable(int format)
{
    return format >= kPixelFormat8 && format <= kPixelFormat32;
}

} // namespace

void DisplayDevice::SetDesktopMode(const DisplayMode& mode)
{
    g_desktop = mode;
}

DisplayMode DisplayDevice::DesktopMode()
{
    return g_desktop;
}

std::shared_ptr<DisplayDevice> DisplayDevice::Create()
{
    const DisplayMode mode = g_desktop;
    if (mode.width < 1 || mode.height < 1 || !IsDrawable(mode.pixelFormat))
        return nullptr;
    return std::shared_ptr<DisplayDevice>(new DisplayDevice(mode));
}

bool DisplayDevice::SetCooperativeLevel(DisplayPresenter* window, bool exclusive)
{
    if (!exclusive) {
        // Only the holder's own request clears g_exclusive; another window asking for normal use
        // also gets true, but the holder keeps the screen.
        if (window && g_exclusive == window)
            g_exclusive = nullptr;
        return true;
    }
    // The current holder passes this test, so asking again for exclusive use succeeds and changes
    // nothing.
    if (!window || (g_exclusive && g_exclusive != window))
        return false;
    g_exclusive = window;
    return true;
}

int DisplayDevice::FormatForDepth(int bitsPerPixel) const
{
    switch (bitsPerPixel) {
    case 8: return kPixelFormat8;
    case 16: return mode_.pixelFormat == kPixelFormat555 ? kPixelFormat555 : kPixelFormat565;
    case 24: return kPixelFormat24;
    case 32: return kPixelFormat32;
    default: return 0;
    }
}

std::unique_ptr<PixelBuffer> DisplayDevice::CreateSurface(int width, int height, int pixelFormat) const
{
    if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide || !IsDrawable(pixelFormat))
        return nullptr;
    return PixelBuffer::Create(width, height, pixelFormat);
}

} // namespace library
