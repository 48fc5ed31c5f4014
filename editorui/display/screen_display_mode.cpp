/*
 * Qt reports the size in device-independent pixels, so a 3840 by 2160 screen at scale 2 gives 1920
 * by 1080.
 */
#include "editorui/display/screen_display_mode.h"

#include <QScreen>

#include "library/pixel_format.h"

using namespace library;

namespace editorui::display {

DisplayMode ScreenDisplayMode(const QScreen* screen)
{
    if (!screen)
        return DisplayMode{0, 0, kPixelFormat565};
    const QSize size = screen->geometry().size();
    return DisplayMode{size.width(), size.height(), kPixelFormat565};
}

} // namespace editorui::display
