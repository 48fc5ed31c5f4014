#pragma once
// A display: the surface a program draws a frame into and then presents in a window or on the
// whole screen. Its own surface is the drawing surface (the back buffer), so every drawing
// operation draws into it. The picture the presenter shows is the primary. The palette
// operations serve 8-bit displays.
#include "library/presented_surface.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace library {

class DisplayDevice;
class ResourceModule;

// One colour of a display palette.
struct PaletteColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;

    bool operator==(const PaletteColor&) const = default;
};

// The entry is never matched to another entry of the same colour.
constexpr uint8_t kPaletteNoCollapse = 0x04;

class Display : public PresentedSurface {
public:
    ~Display() override;

    // Shows the drawn frame; `wait` asks a flipping display to wait for the flip.
    virtual void Present(int wait) = 0;
    // Follows the window (size, position, style).
    virtual void SyncWindow() = 0;
    // A point in the window's client area, or on the screen, to display coordinates.
    virtual void ClientToDisplay(int& x, int& y) = 0;
    virtual void ScreenToDisplay(int& x, int& y) = 0;
    // The display's rectangle in screen coordinates.
    virtual Rect ScreenRect() = 0;
    // The visible picture as a surface: drawing on it shows without a present.
    virtual Surface* FrontSurface() = 0;

    // Sets the palette on the primary and on the drawing surface.
    virtual void AttachPalette();
    // Replaces the palette with these entries and attaches it.
    virtual void CreatePalette(std::span<const PaletteColor, 256> entries);
    // A palette from a 3-3-2 colour cube whose first entries come from a BMP colour table: the
    // file at `path` when it exists, else the bitmap resource `resourceId` of `module`. Without
    // a path and without a module no palette is made.
    virtual void LoadPalette(const ResourceModule* module, int resourceId, const std::string& path);
    // The 256 entries, all zero without a palette.
    virtual void GetPaletteEntries(std::span<PaletteColor, 256> out);
    // A remap table for a brightness in per mille: on 8-bit displays palette index to the index
    // nearest the brightened colour; on 24- and 32-bit displays channel value to channel value.
    // 16-bit displays leave it alone.
    virtual void BrightnessTable(std::span<uint8_t, 256> out, int perMille);
    // Nonzero for an 8-bit display.
    virtual int IsPaletted() = 0;
    // 0 single buffer, 1 double, 2 triple.
    virtual int BufferMode() = 0;

    DisplayDevice* Device() const { return device_.get(); }

protected:
    Display() = default;

    // Takes the shared device, or makes one; false (after the message) when none can be made.
    bool TakeDevice(std::shared_ptr<DisplayDevice> shared);
    // Drops the drawing surface; the display keeps its size.
    void DropDrawingSurface() { buffer_ = nullptr; }

    std::shared_ptr<DisplayDevice> device_;
    PresentedSurface* primary_ = nullptr;
    std::optional<std::array<PaletteColor, 256>> palette_;

    friend class SwitchDisplay;
};

// The set-up failures, each shown in a message box titled "Error".
inline constexpr const char* kNoDeviceMessage = "Could not create DirectDraw object";
inline constexpr const char* kCooperativeLevelMessage = "Could not set cooperative level.";
inline constexpr const char* kPrimaryMessage = "Could not allocate primary surface.  Try reinstalling the latest "
                                               "version of DirectX or picking a lower resolution.";
inline constexpr const char* kBackBufferMessage = "Could not allocate back buffer surface.  Try reinstalling the "
                                                  "latest version of DirectX or picking a lower resolution.";
inline constexpr const char* kSolitaryPrimaryMessage = "Could not allocate solitary primary surface.  Try reinstalling "
                                                       "the latest version of DirectX or picking a lower resolution.";
inline constexpr const char* kResolutionMessage = "Could not switch to necessary resolution.";

void ShowDisplayError(const char* text);

} // namespace library
