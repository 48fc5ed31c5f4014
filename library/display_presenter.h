#pragma once
// What a display needs of the window it shows in. A display widget implements it; a
// MemoryPresenter keeps the picture in memory for tests and for programs without a screen.
//
// The library keeps the picture itself (the display's primary) and hands every change of it to
// the presenter through Show: a presented frame, drawing on the front surface, a palette change
// of an 8-bit picture, a page flip. The presenter copies what it is shown and keeps it until the
// next Show, so it can repaint without asking the library.
#include "library/rect.h"

namespace library {

class PixelBuffer;

class DisplayPresenter {
public:
    virtual ~DisplayPresenter() = default;

    // The client area in screen coordinates (left and top: where the client area's corner sits
    // on the screen); empty while the window is minimised.
    virtual Rect ClientRect() = 0;

    // Shows `rect` of `picture`; the rest of the picture shown before stays as it was. A window
    // picture covers the client area from its top-left corner (while the client area is empty it
    // is 500 x 300); a full-screen picture covers the screen in the mode last entered. The
    // picture is 16-bit 5-6-5 or 5-5-5 in a window; a full-screen mode can also be 8-bit (the
    // buffer carries the palette), 24- or 32-bit. `rect` lies inside the picture.
    virtual void Show(const PixelBuffer& picture, const Rect& rect) = 0;
    // Shows `rect` of `source` at (x, y) of the picture, for pictures kept elsewhere (wrapped round
    // their edges); `source` has the picture's size and format.
    virtual void ShowAt(const PixelBuffer& source, const Rect& rect, int x, int y) = 0;
    // What is shown moves by (dx, dy), as a window's contents scroll; what moves in keeps its
    // old pixels until something is shown there.
    virtual void Scroll(int dx, int dy) = 0;

    // The window's frame in screen coordinates, kept and put back by full-screen displays.
    virtual Rect WindowRect() = 0;
    virtual void MoveWindow(const Rect& rect) = 0;
    virtual bool IsMinimized() = 0;
    // Shows or hides the window's system menu (and with it the frame's buttons).
    virtual void SetSystemMenu(bool shown) = 0;

    // Makes the window cover the screen and show pictures of width x height at that depth (8, 16,
    // 24 or 32 bits per pixel); false when it cannot show that mode.
    virtual bool EnterFullScreen(int width, int height, int bitsPerPixel) = 0;
    // Back to an ordinary window on the desktop.
    virtual void LeaveFullScreen() = 0;
};

} // namespace library
