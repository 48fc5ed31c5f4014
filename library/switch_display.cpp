/*
 * Passes display calls on to a current display and keeps copies of that display's drawing state in
 * its own base-class fields, so that inherited drawing reaches the same pixels. SetMode decides
 * whether the current display is kept, changed or replaced. The copies go stale when the current
 * display changes its memory or size, so SetMode, SyncWindow and Restore end by taking them again
 * through SyncFromCurrent.
 */
#include "library/switch_display.h"

#include "library/display_device.h"
#include "library/full_screen_display.h"
#include "library/window_display.h"

namespace library {

SwitchDisplay::SwitchDisplay(DisplayPresenter* window, int width, int height, int bitsPerPixel, bool emulation,
                             bool singleBuffer, bool systemMemory, bool tripleBuffer, bool stripStyle)
    : window_(window)
    , modeWidth_(width)
    , modeHeight_(height)
    , bitsPerPixel_(bitsPerPixel)
    , emulation_(emulation)
    , singleBuffer_(singleBuffer)
    , systemMemory_(systemMemory)
    , tripleBuffer_(tripleBuffer)
    , stripStyle_(stripStyle)
{
    // The device comes first because SetMode hands device_ to the display it makes. With current_
    // still null, SetMode cannot take its early exits and creates a display even though modeWidth_
    // already equals width.
    TakeDevice(nullptr);
    SetMode(width, height, bitsPerPixel);
}

SwitchDisplay::~SwitchDisplay()
{
    // The drawing surface belongs to the current display.
    DropDrawingSurface();
    current_.reset();
}

void SwitchDisplay::SetMode(int width, int height, int bitsPerPixel)
{
    // Height and depth are ignored here, and the stored mode stays as it was.
    if (current_ && modeWidth_ == 0 && width == 0)
        return;
    // The cast relies on a nonzero modeWidth_ meaning that current_ is a FullScreenDisplay, so the
    // two must change together. Going from 800 to 1024 wide keeps the object; going from 800 to 0
    // falls through and replaces it.
    if (current_ && modeWidth_ != 0 && width != 0) {
        static_cast<FullScreenDisplay&>(*current_).SetMode(width, height, bitsPerPixel);
        modeWidth_ = width;
        modeHeight_ = height;
        bitsPerPixel_ = bitsPerPixel;
        SyncFromCurrent();
        return;
    }
    // The borrowed surface and primary are let go before the display they came from is destroyed.
    // The old display is gone before the new one is constructed on the same device.
    DropDrawingSurface();
    primary_ = nullptr;
    current_.reset();
    modeWidth_ = width;
    modeHeight_ = height;
    bitsPerPixel_ = bitsPerPixel;
    if (width != 0)
        current_ = std::make_unique<FullScreenDisplay>(window_, width, height, bitsPerPixel, emulation_, singleBuffer_,
                                                       systemMemory_, tripleBuffer_, device_);
    else
        current_ = std::make_unique<WindowDisplay>(window_, emulation_, systemMemory_, false, stripStyle_, device_);
    SyncFromCurrent();
}

void SwitchDisplay::SyncFromCurrent()
{
    if (!current_) {
        primary_ = nullptr;
        palette_.reset();
        DropDrawingSurface();
        return;
    }
    // These assignments overwrite whatever clip, colour key and size were held here, so the
    // current display's values win at each sync.
    primary_ = current_->primary_;
    palette_ = current_->palette_;
    buffer_ = current_->Buffer();
    width_ = current_->Width();
    height_ = current_->Height();
    keyLow_ = current_->ColorKeyLow();
    keyHigh_ = current_->ColorKeyHigh();
    clip_ = current_->GetClipRect();
}

void SwitchDisplay::Present(int wait)
{
    if (current_)
        current_->Present(wait);
}

void SwitchDisplay::SyncWindow()
{
    if (current_)
        current_->SyncWindow();
    SyncFromCurrent();
}

bool SwitchDisplay::Restore()
{
    // False without a display. The copies are refreshed whatever the answer.
    const bool restored = current_ && current_->Restore();
    SyncFromCurrent();
    return restored;
}

// Without a display the coordinates stay unchanged.
void SwitchDisplay::ClientToDisplay(int& x, int& y)
{
    if (current_)
        current_->ClientToDisplay(x, y);
}

void SwitchDisplay::ScreenToDisplay(int& x, int& y)
{
    if (current_)
        current_->ScreenToDisplay(x, y);
}

Rect SwitchDisplay::ScreenRect()
{
    return current_ ? current_->ScreenRect() : Rect{};
}

Surface* SwitchDisplay::FrontSurface()
{
    return current_ ? current_->FrontSurface() : nullptr;
}

void SwitchDisplay::AttachPalette()
{
    if (current_)
        current_->AttachPalette();
}

void SwitchDisplay::CreatePalette(std::span<const PaletteColor, 256> entries)
{
    if (current_)
        current_->CreatePalette(entries);
}

void SwitchDisplay::LoadPalette(const ResourceModule* module, int resourceId, const std::string& path)
{
    if (current_)
        current_->LoadPalette(module, resourceId, path);
}

// Without a display nothing is written to out, so the caller's contents remain.
void SwitchDisplay::GetPaletteEntries(std::span<PaletteColor, 256> out)
{
    if (current_)
        current_->GetPaletteEntries(out);
}

void SwitchDisplay::BrightnessTable(std::span<uint8_t, 256> out, int perMille)
{
    if (current_)
        current_->BrightnessTable(out, perMille);
}

int SwitchDisplay::IsPaletted()
{
    return current_ ? current_->IsPaletted() : 0;
}

int SwitchDisplay::BufferMode()
{
    return current_ ? current_->BufferMode() : 0;
}

} // namespace library
