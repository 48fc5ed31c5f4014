/*
 * Shows drawing in a window, or at the desktop's size, by way of surfaces in memory. SyncWindow
 * measures the client area and calls Remake when the size has changed or a surface is missing.
 * Remake allocates the buffers and points the drawing surface at the back buffer, or at the
 * picture when there is none. Presenting then copies the one into the other, and has nothing to do
 * in the second case.
 */
#include "library/window_display.h"

#include "library/display_device.h"
#include "library/display_presenter.h"
#include "library/pixel_buffer.h"

#include <algorithm>

namespace library {

namespace {

// The size a display takes while its window's client area is empty (minimised).
constexpr int kEmptyClientWidth = 500;
constexpr int kEmptyClientHeight = 300;

} // namespace

// The menu flag is kept only together with a window, so the uses of window_ that it guards need no
// null test of their own.
WindowDisplay::WindowDisplay(DisplayPresenter* window, bool, bool, bool noBackBuffer, bool stripSystemMenu,
                             std::shared_ptr<DisplayDevice> device)
    : window_(window)
    , noBackBuffer_(noBackBuffer)
    , stripSystemMenu_(stripSystemMenu && window)
{
    // Set before the device is taken, so that it holds even when the constructor returns early.
    primary_ = &pictureSurface_;
    if (!TakeDevice(std::move(device)))
        return;
    pictureSurface_.SetPresenter(window_);
    SyncWindow();
    if (stripSystemMenu_)
        window_->SetSystemMenu(false);
}

WindowDisplay::~WindowDisplay()
{
    if (stripSystemMenu_)
        window_->SetSystemMenu(true);
}

void WindowDisplay::SyncWindow()
{
    if (!device_)
        return;
    const int oldWidth = width_, oldHeight = height_;
    // The picture is clipped to the client area; an empty one (minimised) clips nothing.
    Rect client;
    if (window_) {
        clientRect_ = window_->ClientRect();
        // Subtracts in 64 bits, so far-apart edges cannot overflow, and turns a reversed side into
        // 0: from 100 to 40 gives 0.
        const auto side = [](int32_t from, int32_t to) {
            return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from, 0, INT32_MAX));
        };
        client = Rect{0, 0, side(clientRect_.left, clientRect_.right), side(clientRect_.top, clientRect_.bottom)};
        width_ = client.IsEmpty() ? kEmptyClientWidth : client.right;
        height_ = client.IsEmpty() ? kEmptyClientHeight : client.bottom;
    } else {
        width_ = device_->Mode().width;
        height_ = device_->Mode().height;
        clientRect_ = client = Rect{0, 0, width_, height_};
    }
    // A back buffer that could not be made stays null, so the next call tries again even at an
    // unchanged size.
    const bool haveSurfaces = picture_ && (noBackBuffer_ || backBuffer_);
    if ((width_ != oldWidth || height_ != oldHeight || !haveSurfaces) && !Remake())
        return;
    pictureSurface_.SetClipRect(client.IsEmpty() ? Rect{} : client);
}

bool WindowDisplay::Remake()
{
    const int format = device_->Mode().pixelFormat;
    // The drawing surface was given a raw pointer to one of these buffers, so this comes before
    // they are freed.
    DropDrawingSurface();
    if (!noBackBuffer_) {
        backBuffer_.reset();
        backBuffer_ = device_->CreateSurface(width_, height_, format);
        if (!backBuffer_) {
            ShowDisplayError(kBackBufferMessage);
            return false;
        }
    }
    if (!picture_ || picture_->Width() != width_ || picture_->Height() != height_) {
        auto picture = device_->CreateSurface(width_, height_, format);
        if (!picture) {
            ShowDisplayError(kPrimaryMessage);
            backBuffer_.reset();
            return false;
        }
        // The surface moves to the new picture before the assignment below frees the old one.
        pictureSurface_.SetPicture(picture.get());
        picture_ = std::move(picture);
    }
    if (noBackBuffer_) {
        SetBuffer(picture_.get());
        SetPresenter(window_);
    } else {
        SetBuffer(backBuffer_.get());
        SetClip(0, 0, -1, -1);
    }
    // The new memory takes the palette the old had.
    AttachPalette();
    return true;
}

void WindowDisplay::Present(int)
{
    PresentWith(0);
}

void WindowDisplay::PresentKeyed()
{
    Surface::SetColorKey(keyLow_, keyHigh_);
    PresentWith(1);
}

void WindowDisplay::PresentWith(uint32_t flags)
{
    // Without a back buffer the drawing is already in the picture.
    if (noBackBuffer_ || !buffer_ || !picture_)
        return;
    DrawOnto(nullptr, pictureSurface_, 0, 0, flags, nullptr);
}

void WindowDisplay::ClientToDisplay(int&, int&)
{
}

void WindowDisplay::ScreenToDisplay(int& x, int& y)
{
    if (!window_)
        return;
    // Asks the window instead of using clientRect_, so a move since the last SyncWindow counts.
    // With the client area's left edge at 200, x 250 becomes 50.
    const Rect client = window_->ClientRect();
    x = SaturatingAdd(x, -int64_t{client.left});
    y = SaturatingAdd(y, -int64_t{client.top});
}

Rect WindowDisplay::ScreenRect()
{
    return clientRect_;
}

Surface* WindowDisplay::FrontSurface()
{
    return &pictureSurface_;
}

Surface* WindowDisplay::PrimarySurface()
{
    return &pictureSurface_;
}

int WindowDisplay::IsPaletted()
{
    return 0;
}

int WindowDisplay::BufferMode()
{
    return 0;
}

} // namespace library
