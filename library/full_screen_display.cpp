/*
 * Runs a display that owns the screen: the constructor takes a device, claims exclusive use and
 * calls SetMode, which builds the front picture and the back buffers. Drawing goes to the first
 * back buffer, and Present swaps or copies it into picture_, which front_ shows through the
 * window. The destructor undoes these steps, surfaces first and the window's old place last.
 */
#include "library/full_screen_display.h"

#include "library/display_device.h"
#include "library/display_presenter.h"
#include "library/pixel_buffer.h"

#include <utility>

namespace library {

FullScreenDisplay::FullScreenDisplay(DisplayPresenter* window, int width, int height, int bitsPerPixel, bool,
                                     bool singleBuffer, bool systemMemoryBackBuffer, bool tripleBuffer,
                                     std::shared_ptr<DisplayDevice> device)
    : window_(window)
    , singleBuffer_(singleBuffer || systemMemoryBackBuffer)
    , tripleBuffer_(tripleBuffer)
{
    // Lets the base class's AttachPalette reach the front picture.
    primary_ = &front_;
    if (window_)
        keptWindowRect_ = window_->WindowRect();
    if (!TakeDevice(std::move(device)))
        return;
    if (!device_->SetCooperativeLevel(window_, true)) {
        ShowDisplayError(kCooperativeLevelMessage);
        device_.reset();
        return;
    }
    exclusive_ = true;
    SetMode(width, height, bitsPerPixel);
    FillRect(0, nullptr);
    Present(1);
    // After a flip the drawing surface holds what was the front, so it is filled as well.
    FillRect(0, nullptr);
}

FullScreenDisplay::~FullScreenDisplay()
{
    ReleaseSurfaces();
    palette_.reset();
    // fullScreen_ is set only after the window entered a mode and exclusive_ only once a device
    // was held, so both pointers are valid under their flags.
    if (fullScreen_)
        window_->LeaveFullScreen();
    if (exclusive_)
        device_->SetCooperativeLevel(window_, false);
    device_.reset();
    if (window_) {
        window_->SetSystemMenu(true);
        window_->MoveWindow(keptWindowRect_);
    }
}

void FullScreenDisplay::ReleaseSurfaces()
{
    // The drawing surface and front_ only point at buffers owned by backBuffers_ and picture_, so
    // those pointers are cleared before the owners let go.
    DropDrawingSurface();
    backBuffers_.clear();
    front_.SetPicture(nullptr);
    front_.SetPresenter(nullptr);
    picture_.reset();
}

void FullScreenDisplay::SetMode(int width, int height, int bitsPerPixel)
{
    // A null window fails the exclusive request, which drops the device, so window_ can be used
    // without a test below this point.
    if (!device_)
        return;
    // Released before the new mode is tried: if that fails, the display has no buffers and Present
    // does nothing.
    ReleaseSurfaces();
    const int format = device_->FormatForDepth(bitsPerPixel);
    if (format == 0 || width < 1 || height < 1 || !window_->EnterFullScreen(width, height, bitsPerPixel)) {
        ShowDisplayError(kResolutionMessage);
        return;
    }
    fullScreen_ = true;
    picture_ = device_->CreateSurface(width, height, format);
    if (!picture_) {
        ShowDisplayError(singleBuffer_ ? kSolitaryPrimaryMessage : kPrimaryMessage);
        return;
    }
    const int backCount = singleBuffer_ || !tripleBuffer_ ? 1 : 2;
    for (int i = 0; i < backCount; ++i) {
        auto back = device_->CreateSurface(width, height, format);
        if (!back) {
            ShowDisplayError(singleBuffer_ ? kBackBufferMessage : kPrimaryMessage);
            ReleaseSurfaces();
            return;
        }
        backBuffers_.push_back(std::move(back));
    }
    SetBuffer(backBuffers_.front().get());
    front_.SetPicture(picture_.get());
    front_.SetPresenter(window_);
    front_.SetClip(0, 0, -1, -1);
    SyncWindow();
    SetClip(0, 0, -1, -1);
}

void FullScreenDisplay::Present(int)
{
    if (!buffer_ || !picture_)
        return;
    if (singleBuffer_) {
        DrawOnto(nullptr, front_, 0, 0, 0, nullptr);
        return;
    }
    // The flip: the back buffer becomes the front, the front goes to the end of the chain.
    std::swap(*picture_, *backBuffers_.front());
    // Moves the old front to the end. With front P and back buffers A and B, the first swap gives
    // A and P, B; this loop makes that B, P. Contents are exchanged, not the objects, so the
    // drawing surface and front_ keep pointing at the right places.
    for (size_t i = 1; i < backBuffers_.size(); ++i)
        std::swap(*backBuffers_[i - 1], *backBuffers_[i]);
    front_.ShowAll();
}

void FullScreenDisplay::SyncWindow()
{
    if (window_)
        window_->SetSystemMenu(window_->IsMinimized() || !picture_);
}

void FullScreenDisplay::ClientToDisplay(int& x, int& y)
{
    if (!window_)
        return;
    const Rect client = window_->ClientRect();
    // The display starts at the screen's origin, so adding the client corner is the whole
    // conversion, and ScreenToDisplay has nothing to change.
    x = SaturatingAdd(x, client.left);
    y = SaturatingAdd(y, client.top);
}

void FullScreenDisplay::ScreenToDisplay(int&, int&)
{
}

Rect FullScreenDisplay::ScreenRect()
{
    return Rect{0, 0, width_, height_};
}

Surface* FullScreenDisplay::FrontSurface()
{
    return &front_;
}

void FullScreenDisplay::AttachPalette()
{
    Display::AttachPalette();
    // Every buffer of the flipping chain comes to the front in turn.
    if (!device_ || !palette_ || !buffer_)
        return;
    // Starts at 1 because the first back buffer is the drawing surface, which the base class has
    // just served.
    for (size_t i = 1; i < backBuffers_.size(); ++i)
        backBuffers_[i]->SetPalette(buffer_->Palette());
}

int FullScreenDisplay::IsPaletted()
{
    return buffer_ && buffer_->BytesPerPixel() == 1 ? 1 : 0;
}

int FullScreenDisplay::BufferMode()
{
    return singleBuffer_ ? 0 : tripleBuffer_ ? 2 : 1;
}

} // namespace library
